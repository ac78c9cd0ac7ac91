/*
 * Shows one recording in widgets that the constructor builds once and that are refilled
 * afterwards. A new value enters through setRecording, which keeps it and hands the previous one
 * to showRecording; that refreshes the header and the progress bar, and has the turns rebuilt only
 * if the lines differ. Turns are built only while the row is unfolded and has lines. Clicks, Space
 * and the controls change nothing here: they call the matching callback with the recording's
 * identifier, and the owner answers through setExpanded or setRecording.
 */
#include "ui/main/RecordingRow.h"

#include "base/Localized.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/GradientProgressBar.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/main/RecordingsViewLogic.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace mivato {
namespace {
// A minimum in pixels: labels that fit in it leave the texts of all turns starting at the same x,
// a wider one pushes its own text to the right.
constexpr int speakerWidth = 52;

// The speaker in the colour of its track, plain text.
class SpeakerLabel : public QLabel {
public:
    SpeakerLabel(const QString& text, const ThemeColor& color, QWidget* parent)
        : QLabel(text, parent)
        , color_(color)
    {
        setTextFormat(Qt::PlainText);
        setFont(kitFont(11, QFont::DemiBold));
    }

protected:
    // The colour is resolved at each paint, so it follows whatever color_ gives for this widget at
    // that moment. Setting a palette asks for another paint, so it is set only when it differs;
    // without the comparison every paint would cause the next one.
    void paintEvent(QPaintEvent* event) override
    {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, color_.in(this));
        if (colours != palette())
            setPalette(colours);
        QLabel::paintEvent(event);
    }

private:
    ThemeColor color_;
};

QString startText(const CallRecording& recording)
{
    return RecordingsViewLogic::startDateText(recording, Localized::currentLanguage());
}
} // namespace

RecordingRow::RecordingRow(const CallRecording& recording, Actions actions, QWidget* parent)
    : MivatoBlock(parent)
    , recording_(recording)
    , actions_(std::move(actions))
{
    // Without a focus policy the row could not take the keyboard focus, and Space would never
    // reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(14, 14, 14, 14);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    date_ = makeLabel({}, { .size = 13, .weight = QFont::DemiBold }, this);
    state_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    titles->addWidget(date_);
    titles->addWidget(state_);
    header->addLayout(titles, 1);
    header->addSpacing(8);
    duration_ = makeLabel({}, { .size = 11, .tone = MivatoTheme::SemanticTone::tertiary, .monospaced = true }, this);
    header->addWidget(duration_, 0, Qt::AlignTop);

    // The entries read recording_.id when they are chosen, not now, so they stay right after
    // setRecording. The format is captured by value because the loop variable is gone by then.
    // Each callback is tested first, since calling an empty std::function throws.
    std::vector<GlassMenuEntry> entries;
    for (const TranscriptExportLogic::Format format : TranscriptExportLogic::allFormats)
        entries.push_back(
            GlassMenuEntry::item(TranscriptExportLogic::displayName(format), std::nullopt, [this, format] {
                if (actions_.onSave)
                    actions_.onSave(recording_.id, format);
            }));
    entries.push_back(GlassMenuEntry::separator());
    entries.push_back(GlassMenuEntry::item(Localized::string("Copy Text"), QStringLiteral("doc.on.doc"), [this] {
        if (actions_.onCopy)
            actions_.onCopy(recording_.id);
    }));
    entries.push_back(GlassMenuEntry::item(Localized::string("Show in File Manager"), QStringLiteral("folder"), [this] {
        if (actions_.onReveal)
            actions_.onReveal(recording_.id);
    }));
    entries.push_back(GlassMenuEntry::separator());
    entries.push_back(
        GlassMenuEntry::item(Localized::string("Transcribe Again"), QStringLiteral("arrow.clockwise"), [this] {
            if (actions_.onRetranscribe)
                actions_.onRetranscribe(recording_.id);
        }));
    menu_ = new GlassIconMenuButton(QStringLiteral("square.and.arrow.up"), std::move(entries), this);
    menu_->setToolTip(
        Localized::string("Save the transcript, copy it, show the audio in the file manager, or transcribe again"));
    delete_ = new GlassIconActionButton(
        QStringLiteral("trash"), MivatoTheme::danger(),
        [this] {
            if (actions_.onDelete)
                actions_.onDelete(recording_.id);
        },
        this);
    delete_->setToolTip(Localized::string(
        "Delete this recording — the transcript and both audio tracks are removed from this computer"));
    header->addWidget(menu_, 0, Qt::AlignTop);
    header->addWidget(delete_, 0, Qt::AlignTop);
    column->addLayout(header);

    progress_ = new GradientProgressBar(this);
    column->addWidget(progress_);

    // The turns have a container of their own, so folding hides one widget and the column closes
    // up.
    transcript_ = new QWidget(this);
    transcriptLayout_ = new QVBoxLayout(transcript_);
    transcriptLayout_->setContentsMargins(0, 0, 0, 0);
    transcriptLayout_->setSpacing(6);
    column->addWidget(transcript_);

    // Null stands for no earlier value, so every part is filled. This has to come last, as it uses
    // the labels, buttons, bar and transcript container made above.
    showRecording(nullptr);
}

void RecordingRow::setRecording(const CallRecording& recording)
{
    if (recording == recording_)
        return;
    // The new value must be in place before the refresh, which reads recording_; the old one stays
    // alive on the stack for the comparisons.
    const CallRecording previous = std::exchange(recording_, recording);
    showRecording(&previous);
}

// Called by the owner with the wanted state; it does not call onToggle back. An unchanged value
// returns early, so it is cheap to call on rows that keep their state.
void RecordingRow::setExpanded(bool expanded)
{
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    rebuildTranscript();
}

// Fills the widgets from recording_. `previous` is used only to tell what changed and is null on
// the first fill.
void RecordingRow::showRecording(const CallRecording* previous)
{
    const QString start = startText(recording_);
    date_->setText(start);
    const QString status = RecordingsViewLogic::stateText(recording_.state);
    state_->setText(status);
    // The row takes the focus as a whole, so its name joins both labels, and it is set again here
    // because the status changes.
    setAccessibleName(start + QStringLiteral(", ") + status);
    duration_->setText(RecordingsViewLogic::formatElapsedTime(recording_.duration));
    const bool hasActions = RecordingsViewLogic::hasActions(recording_.state);
    menu_->setVisible(hasActions);
    delete_->setVisible(hasActions);
    menu_->setAccessibleName(Localized::string("Actions for the recording from %@", { start }));
    delete_->setAccessibleName(Localized::string("Delete the recording from %@", { start }));
    const bool transcribing = recording_.state.kind == CallRecordingState::Kind::transcribing;
    progress_->setVisible(transcribing);
    // While transcription goes on, a step from 0.3 to 0.4 only calls setValue. A row that enters
    // the state at 0.4, or is created in it, also gets its shown fraction set to 0.4.
    if (transcribing) {
        progress_->setValue(recording_.state.progress);
        // A block that appears mid-transcription shows where it is at once.
        if (!previous || previous->state.kind != CallRecordingState::Kind::transcribing)
            progress_->setShownFraction(recording_.state.progress);
    }
    // Progress alone leaves the lines equal. Rebuilding then would replace the labels and lose any
    // text the user has selected in them.
    if (!previous || previous->lines != recording_.lines)
        rebuildTranscript();
}

// Removes all turns and, if the row is unfolded and has lines, builds one per line in their order.
// Runs on folding, unfolding and changed lines.
void RecordingRow::rebuildTranscript()
{
    // takeAt hands over the layout item but not its widget, which still belongs to transcript_, so
    // each has to be disposed of separately.
    while (QLayoutItem* item = transcriptLayout_->takeAt(0)) {
        // A click on a turn may be what folds the block: the turn goes once
        // that event is done with it.
        if (QWidget* widget = item->widget()) {
            // Hidden at once, because until the deferred deletion the old turn is still a child of
            // transcript_ and shownTranscript would otherwise list it.
            widget->hide();
            widget->deleteLater();
        }
        delete item->layout();
        delete item;
    }
    const bool shown = expanded_ && !recording_.lines.empty();
    // An empty container left visible would still cost the column its spacing of 10.
    transcript_->setVisible(shown);
    if (!shown)
        return;
    for (const CallTranscriptLine& line : recording_.lines) {
        auto* turn = new QWidget(transcript_);
        auto* layout = new QHBoxLayout(turn);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto* speaker = new SpeakerLabel(CallRecording::speakerLabel(line.track),
            line.track == RecordingTrack::microphone ? MivatoTheme::violet() : MivatoTheme::blue(), turn);
        // shownTranscript finds the two labels by these object names, so they must match there.
        speaker->setObjectName(QStringLiteral("speaker"));
        speaker->setMinimumWidth(speakerWidth);
        speaker->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        auto* text = makeLabel(line.text, { .size = 12, .wordWrap = true }, turn);
        text->setObjectName(QStringLiteral("text"));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(speaker, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        transcriptLayout_->addWidget(turn);
        // A new child counts as hidden until it is shown, and shownTranscript skips hidden turns,
        // so the show is not left to the layout.
        turn->show();
    }
}

// Reads the text back from the labels rather than from recording_, so it tells what the row really
// displays.
QStringList RecordingRow::shownTranscript() const
{
    QStringList shown;
    // Visibility is asked relative to the row, so the answer does not depend on the row or its
    // window being on screen.
    if (!transcript_->isVisibleTo(this))
        return shown;
    // Children come in the order they were created, which is the order of the lines.
    for (QWidget* turn : transcript_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (turn->isHidden())
            continue;
        const auto* speaker = turn->findChild<QLabel*>(QStringLiteral("speaker"));
        const auto* text = turn->findChild<QLabel*>(QStringLiteral("text"));
        if (speaker && text)
            shown.append(speaker->text() + QStringLiteral(": ") + text->text());
    }
    return shown;
}

// The toggle happens on release and only inside the row: pressing on a row 600 wide and letting go
// at x = 620 goes to the base class instead.
void RecordingRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (actions_.onToggle)
            actions_.onToggle(recording_.id);
        event->accept();
        return;
    }
    MivatoBlock::mouseReleaseEvent(event);
}

void RecordingRow::keyPressEvent(QKeyEvent* event)
{
    // Space with a modifier, such as Ctrl+Space, is left to the base class.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (actions_.onToggle)
            actions_.onToggle(recording_.id);
        event->accept();
        return;
    }
    MivatoBlock::keyPressEvent(event);
}
} // namespace mivato
