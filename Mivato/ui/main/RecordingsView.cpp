/*
 * Keeps a column of rows in step with the coordinator. Its two signals run showNotice and
 * showRecordings, which read the current notice and list afresh. rows_ keeps each row by
 * identifier across refreshes, and shownOrder_ remembers the order in the layout, so that it is
 * redone only when the order differs. expanded_ names at most one unfolded row. Row actions come
 * back by identifier: unfolding is settled here, saving and copying read the row's own recording,
 * and the others go to the coordinator. Without a coordinator the screen shows its empty state.
 */
#include "ui/main/RecordingsView.h"

#include "base/Localized.h"
#include "calls/CallRecordingCoordinator.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ScreenPage.h"
#include "ui/main/JobTranscriptExport.h"
#include "ui/main/RecordingRow.h"
#include "ui/main/RecordingsViewLogic.h"
#include "ui/main/SidebarSection.h"
#include "ui/main/SymbolGlyph.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <set>

namespace mivato {
RecordingsView::RecordingsView(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    page_ = new ScreenPage(title(SidebarSection::recordings), this);
    outer->addWidget(page_);

    auto* content = new QWidget(page_->widget());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    page_->column()->addWidget(content);
    page_->column()->addStretch(1);

    notice_ = new MivatoBlock(content);
    notice_->setContentsMargins(12, 12, 12, 12);
    auto* noticeRow = new QHBoxLayout(notice_);
    noticeRow->setContentsMargins(0, 0, 0, 0);
    noticeRow->setSpacing(8);
    noticeRow->addWidget(
        new SymbolGlyph(QStringLiteral("exclamationmark.triangle"), MivatoTheme::warning(), 12, notice_), 0,
        Qt::AlignTop);
    noticeText_ = makeLabel({}, { .size = 12, .wordWrap = true }, notice_);
    noticeRow->addWidget(noticeText_, 1, Qt::AlignTop);
    openSettings_ = new GhostButton(Localized::string("Open Settings"), GhostButton::Emphasis::prominent, notice_);
    connect(openSettings_, &QAbstractButton::clicked, this, [this] {
        if (inputs_.openSoundSettings)
            inputs_.openSoundSettings();
    });
    noticeRow->addWidget(openSettings_, 0, Qt::AlignTop);
    // The button does not hide the banner itself. It clears the coordinator's notice, and the
    // banner's visibility is left to showNotice. The coordinator is tested at the click because
    // the QPointer becomes null if it is destroyed first.
    closeNotice_ = new GlassIconActionButton(
        QStringLiteral("xmark"), std::nullopt,
        [this] {
            if (inputs_.coordinator)
                inputs_.coordinator->setNotice(std::nullopt);
        },
        notice_);
    closeNotice_->setAccessibleName(Localized::string("Close"));
    noticeRow->addWidget(closeNotice_, 0, Qt::AlignTop);
    column->addWidget(notice_);

    auto* hint = new QWidget(content);
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(2, 0, 2, 0);
    hintRow->setSpacing(8);
    hintRow->addWidget(
        new SymbolGlyph(QStringLiteral("headphones"), MivatoTheme::textTertiary(), 11, hint), 0, Qt::AlignTop);
    hintRow->addWidget(makeLabel(Localized::string("For the cleanest transcript, use headphones. Through speakers "
                                                   "your microphone also hears the other side, and Mivato has to "
                                                   "subtract that echo from your own track."),
                           { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, hint),
        1);
    column->addWidget(hint);

    empty_ = new MivatoBlock(content);
    empty_->setContentsMargins(16, 16, 16, 16);
    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->setSpacing(6);
    emptyColumn->addWidget(
        makeLabel(Localized::string("No recordings yet"), { .size = 13, .weight = QFont::DemiBold }, empty_));
    emptyColumn->addWidget(makeLabel(Localized::string("Assign a shortcut in Configuration › Keyboard Shortcuts, then "
                                                       "press it during a call. Mivato records what you hear and what "
                                                       "you say, and transcribes it here."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, empty_));
    column->addWidget(empty_);

    // The rows sit in a widget of their own, so the list can be hidden as a whole in favour of the
    // empty block.
    list_ = new QWidget(content);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(12);
    column->addWidget(list_);

    if (inputs_.coordinator) {
        connect(inputs_.coordinator, &CallRecordingCoordinator::noticeChanged, this, &RecordingsView::showNotice);
        connect(
            inputs_.coordinator, &CallRecordingCoordinator::recordingsChanged, this, &RecordingsView::showRecordings);
    }
    // The signals tell only of later changes, so the present state is read once here. Both calls
    // cope with a missing coordinator.
    showNotice();
    showRecordings();
}

QString RecordingsView::audioGoneText()
{
    return CallRecordingCoordinator::audioGoneText();
}

// Walks the layout instead of rows_, because the map is sorted by identifier and not by place on
// the screen.
QList<RecordingRow*> RecordingsView::rows() const
{
    QList<RecordingRow*> shown;
    for (int i = 0; i < listLayout_->count(); ++i)
        if (auto* row = qobject_cast<RecordingRow*>(listLayout_->itemAt(i)->widget()))
            shown.append(row);
    return shown;
}

void RecordingsView::showNotice()
{
    const std::optional<QString> notice
        = inputs_.coordinator ? inputs_.coordinator->notice() : std::optional<QString>();
    notice_->setVisible(notice.has_value());
    noticeText_->setText(notice.value_or(QString()));
    // The kind of notice is told by its full text, so any other wording, or no notice, leaves the
    // button hidden.
    const bool systemAudio = notice == CallRecordingCoordinator::systemAudioSilentText();
    // The button needs a callback to run and a desktop that says it has settings. canOpenSettings
    // is asked again at each notice change, and only for this notice.
    openSettings_->setVisible(
        systemAudio && inputs_.openSoundSettings && inputs_.canOpenSettings && inputs_.canOpenSettings());
}

// Makes a row as a child of list_, not yet in the layout; showRecordings places it. The callbacks
// capture this view, which owns the row through list_.
RecordingRow* RecordingsView::makeRow(const CallRecording& recording)
{
    auto* row = new RecordingRow(recording,
        { .onToggle = [this](QUuid id) { toggle(id); },
            .onSave = [this](QUuid id, TranscriptExportLogic::Format format) { save(id, format); },
            .onCopy = [this](QUuid id) { copy(id); },
            .onReveal = [this](QUuid id) { reveal(id); },
            .onRetranscribe = [this](QUuid id) { retranscribe(id); },
            .onDelete = [this](QUuid id) { remove(id); } },
        list_);
    // expanded_ is not cleared when a row goes, so a recording that leaves the list and comes back
    // is unfolded again.
    row->setExpanded(expanded_ == recording.id);
    return row;
}

// Brings the rows in line with the coordinator's list in three steps: drop rows whose recording is
// gone, update or create the others, then redo the layout if the order changed.
void RecordingsView::showRecordings()
{
    // A lasting empty list for the reference to bind to when there is no coordinator.
    static const std::vector<CallRecording> none;
    const std::vector<CallRecording>& listed = inputs_.coordinator ? inputs_.coordinator->recordings() : none;
    // These are positions in `listed`, not recordings: 2, 0, 1 puts listed[2] at the top.
    const std::vector<std::size_t> order = RecordingsViewLogic::displayOrder(listed);
    empty_->setVisible(listed.empty());
    list_->setVisible(!listed.empty());

    std::set<QUuid> present;
    for (const CallRecording& recording : listed)
        present.insert(recording.id);
    // erase returns the next entry, so the iterator is advanced by hand only when a row is kept.
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        listLayout_->removeWidget(it->second);
        it->second->hide();
        // The row's own delete button may have led here, with its handler still running, so the
        // row is destroyed later. Its entry leaves rows_ at once, so nothing looks it up again.
        it->second->deleteLater();
        it = rows_.erase(it);
    }
    // Progress arrives often: a row that stays is updated in place, and the
    // layout is touched only when the order changed.
    std::vector<QUuid> shown;
    shown.reserve(order.size());
    for (const std::size_t position : order) {
        const CallRecording& recording = listed[position];
        shown.push_back(recording.id);
        // A known row keeps its widget, and with it its folding and any text selection while the
        // lines stay the same.
        if (auto found = rows_.find(recording.id); found != rows_.end())
            found->second->setRecording(recording);
        else
            rows_.emplace(recording.id, makeRow(recording));
    }
    // With A, B shown, progress on A gives A, B again and the layout is left alone; a new C in
    // front gives C, A, B and it is refilled. A removed row also changes the order.
    if (shown != shownOrder_) {
        // Only the layout items are deleted; the rows remain children of list_ and are added again
        // below.
        while (QLayoutItem* item = listLayout_->takeAt(0))
            delete item;
        for (const QUuid& id : shown) {
            RecordingRow* row = rows_.at(id);
            listLayout_->addWidget(row);
            // New rows start hidden; for rows already on screen this does nothing.
            row->show();
        }
        shownOrder_ = std::move(shown);
    }
}

// Every row is told its state, but setExpanded returns early where nothing changes. If expanded_
// moves from A to B, A folds, B unfolds and the rest do no work.
void RecordingsView::toggle(const QUuid& id)
{
    expanded_ = RecordingsViewLogic::toggledExpansion(expanded_, id);
    for (const auto& [rowID, row] : rows_)
        row->setExpanded(expanded_ == rowID);
}

// Saves what the row holds now. An identifier without a row is ignored.
void RecordingsView::save(const QUuid& id, TranscriptExportLogic::Format format)
{
    const auto found = rows_.find(id);
    if (found == rows_.end())
        return;
    const CallRecording& recording = found->second->recording();
    FileDialogs& dialogs = inputs_.dialogs ? *inputs_.dialogs : *FileDialogs::system();
    // The dialog and the write end later, when this view may be gone, so the reply holds a
    // QPointer and checks it before touching anything.
    const QPointer<RecordingsView> self(this);
    // The name and the text are made before the dialog opens, so an update of the recording in the
    // meantime does not alter what is written.
    JobTranscriptExport::saveWithDialog(dialogs, this, RecordingsViewLogic::suggestedFileName(recording, format),
        format, RecordingsViewLogic::fileText(recording, format), [self](std::optional<QString> failure) {
            if (!self || !self->inputs_.coordinator)
                return;
            CallRecordingCoordinator& coordinator = *self->inputs_.coordinator;
            if (failure) {
                // Remembered next to the notice, so that a later successful save can recognise the
                // message as this screen's own.
                self->saveFailure_ = failure;
                coordinator.setNotice(failure);
                return;
            }
            // Only a notice of ours goes: a live warning about the call stays.
            if (self->saveFailure_ && coordinator.notice() == self->saveFailure_)
                coordinator.setNotice(std::nullopt);
            // Forgotten in either case: the message has just been cleared, or something else had
            // already taken its place in the banner.
            self->saveFailure_.reset();
        });
}

// Takes the text from the row's recording, so it is what the row last received. An unknown
// identifier leaves the clipboard as it was.
void RecordingsView::copy(const QUuid& id)
{
    const auto found = rows_.find(id);
    if (found != rows_.end())
        QGuiApplication::clipboard()->setText(found->second->recording().transcriptText());
}

// The coordinator is asked for the folder at each click, since the audio can disappear while the
// row is still listed. Without a folder the user gets a notice; that does not depend on
// revealFolder being set.
void RecordingsView::reveal(const QUuid& id)
{
    if (!inputs_.coordinator)
        return;
    const std::optional<QString> folder = inputs_.coordinator->folderURL(id);
    if (!folder) {
        inputs_.coordinator->setNotice(audioGoneText());
        return;
    }
    if (inputs_.revealFolder)
        inputs_.revealFolder(*folder);
}

void RecordingsView::retranscribe(const QUuid& id)
{
    if (inputs_.coordinator)
        inputs_.coordinator->retranscribe(id);
}

// The row is not touched here. It goes when recordingsChanged brings a list without this
// identifier.
void RecordingsView::remove(const QUuid& id)
{
    if (inputs_.coordinator)
        inputs_.coordinator->deleteRecording(id);
}
} // namespace mivato
