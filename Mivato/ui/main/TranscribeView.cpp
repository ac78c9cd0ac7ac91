/*
 * Builds the Transcribe screen as one scrolling column and binds it to a TranscribeScreenModel
 * that it owns. User actions go from the widgets to the model, and changes come back on two
 * separate paths: stateChanged leads to showState, and the observer's jobsChanged to showJobs.
 * Each of them redraws its whole part from the model's current state instead of applying a
 * difference. Both also run once at the end of the constructor, so every widget they touch must be
 * built before that.
 */
#include "ui/main/TranscribeView.h"

#include "base/Localized.h"
#include "common/MCPYouTubeAvailability.h"
#include "queue/TranscriptionJob.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/main/JobTranscriptExport.h"
#include "ui/main/TranscribeDropZone.h"
#include "ui/main/TranscribeQueueList.h"
#include "ui/main/TranscribeWatchedFolderCard.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mivato {
namespace {
// A rounded border around the frameless link field, in the theme's colours.
class LinkFieldFrame : public QWidget {
public:
    explicit LinkFieldFrame(QWidget* parent)
        : QWidget(parent)
        , field(new QLineEdit(this))
    {
        field->setFrame(false);
        field->setFont(kitFont(13));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 5, 10, 5);
        layout->addWidget(field);
        // Focus given to the frame lands in the line edit, so callers need not reach inside for
        // it.
        setFocusProxy(field);
    }

    QLineEdit* field;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Colours are looked up at paint time, so a changed theme shows with the next repaint and
        // needs no connection of its own.
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, MivatoTheme::textPrimary().in(this));
        palette.setColor(QPalette::PlaceholderText, MivatoTheme::textTertiary().in(this));
        palette.setColor(QPalette::Highlight, MivatoTheme::blue().in(this));
        // Setting a palette asks for another repaint, so it is done only when a colour differs;
        // without the test, painting could keep triggering itself.
        if (palette != field->palette())
            field->setPalette(palette);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres a line of width 1 on the outermost pixels. For a frame 200
        // wide the path runs from 0.5 to 199.5, and the pen covers 0 to 1 and 199 to 200 in full
        // instead of being cut at the edge.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath shape = ContinuousShape::roundedRect(frame, 8);
        painter.fillPath(shape, MivatoTheme::controlFill().in(this));
        const bool focused = field->hasFocus();
        painter.setPen(
            QPen(focused ? MivatoTheme::blue().in(this) : MivatoTheme::stroke().in(this), focused ? 1.5 : 1));
        painter.drawPath(shape);
    }
};
} // namespace

QString TranscribeView::linkPlaceholder()
{
    return QStringLiteral("https://www.youtube.com/watch?v=…");
}

TranscribeRowControls::LanguageControlFactory TranscribeView::defaultLanguageControl()
{
    // Captures nothing, so the factory does not depend on the life of any view.
    return [](std::optional<ASRLanguage> language, std::vector<ASRLanguage> languages,
               std::function<void(std::optional<ASRLanguage>)> onChange, QWidget* parent) -> QWidget* {
        return new LanguagePickerView(std::move(language), std::move(languages), true, std::move(onChange), parent);
    };
}

TranscribeRowControls::ExportControlFactory TranscribeView::exportMenuControl(
    std::shared_ptr<FileTranscriptStoring> store, std::shared_ptr<FileDialogs> dialogs)
{
    // Both shared pointers are captured by value: the store and the dialogs live at least as long
    // as the factory does.
    return [store, dialogs](const TranscriptionJob& job, QWidget* parent) -> QWidget* {
        // The button is made before its closures can name it: they reach it
        // through this pointer, and from it the screen it is shown on.
        auto button = std::make_shared<QPointer<QWidget>>();
        auto report = [button](std::optional<QString> message) {
            // Climbs from the button through its parents at the time of the message, so it finds
            // the screen the button is on by then. If the button has been destroyed, or no
            // TranscribeView is above it, the message is dropped.
            for (QWidget* widget = *button; widget; widget = widget->parentWidget())
                if (auto* screen = qobject_cast<TranscribeView*>(widget)) {
                    screen->model().setExportMessage(message);
                    return;
                }
        };
        // The shared pointer is filled only after this returns; a message sent while the control
        // is still being made would find it empty and go nowhere.
        QWidget* made = JobTranscriptExport::exportMenu(job,
            { .store = store, .dialogs = dialogs, .dialogParent = parent, .onMessage = std::move(report) }, parent);
        *button = made;
        return made;
    };
}

TranscribeView::TranscribeView(TranscribeScreenModel::Inputs inputs, TranscribeRowControls controls, QWidget* parent)
    : QWidget(parent)
    , model_(new TranscribeScreenModel(std::move(inputs), this))
{
    // Only the language control has a default. A missing export factory is passed on as it is, and
    // done rows then show no export control.
    if (!controls.languageControl)
        controls.languageControl = defaultLanguageControl();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFocusPolicy(Qt::NoFocus);
    makeSlimScrollBar(scroll_->verticalScrollBar());
    scroll_->setFrameShape(QFrame::NoFrame);
    // The column takes the viewport's width, so long messages wrap instead of running sideways;
    // that is why the horizontal bar can stay off.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll_);

    // Made without a parent: setWidget below gives it to the scroll area, which then owns it and
    // everything inside. Its layout has to be set before that call, or the content would not
    // become visible.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(14);
    layout->addWidget(makeLabel(Localized::string("Transcribe"), { .size = 26, .weight = QFont::Bold }, column));

    // Decided once, from the installed models given at construction; the notice neither appears
    // nor goes away later.
    if (model_->installedModels().isEmpty())
        buildNoModelNotice(column);

    dropZone_ = new TranscribeDropZone(column);
    connect(dropZone_, &TranscribeDropZone::dropped, model_, &TranscribeScreenModel::handleDrop);
    connect(dropZone_, &TranscribeDropZone::targetedChanged, model_, &TranscribeScreenModel::setTargeted);
    connect(dropZone_, &TranscribeDropZone::chooseFilesRequested, this, [this] { model_->chooseFiles(this); });
    layout->addWidget(dropZone_);

    // Without this card showState has no link widgets to fill; it tests linkField_ for that and
    // skips the whole group.
    if (MCPYouTubeAvailability::isAvailable)
        buildLinkCard(column);

    // Given a function and not a state, so the card can ask again whenever it refreshes, and the
    // model then checks the file system anew.
    folderCard_ = new TranscribeWatchedFolderCard([this] { return model_->watchedFolderState(); }, column);
    connect(folderCard_, &TranscribeWatchedFolderCard::chooseFolderRequested, this,
        [this] { model_->chooseWatchedFolder(this); });
    connect(folderCard_, &TranscribeWatchedFolderCard::disableRequested, model_,
        &TranscribeScreenModel::disableWatchedFolder);
    layout->addWidget(folderCard_);

    const LabelStyle errorStyle { .size = 12, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true };
    rejection_ = static_cast<ThemedLabel*>(makeLabel({}, errorStyle, column));
    layout->addWidget(rejection_);
    export_ = static_cast<ThemedLabel*>(makeLabel({}, errorStyle, column));
    layout->addWidget(export_);

    queueHeader_ = new QWidget(column);
    auto* header = new QHBoxLayout(queueHeader_);
    header->setContentsMargins(0, 4, 0, 0);
    header->addStretch();
    clearFinished_ = new GlassCapsuleButton(
        Localized::string("Clear finished"), GlassCapsuleButton::Emphasis::quiet, queueHeader_);
    clearFinished_->setToolTip(Localized::string("Remove all finished, failed, and cancelled rows from the list"));
    connect(clearFinished_, &QAbstractButton::clicked, model_, &TranscribeScreenModel::clearFinished);
    header->addWidget(clearFinished_);
    layout->addWidget(queueHeader_);

    // The rows reach the queue through the model, which keeps the test for a missing queue in one
    // place. The closures hold this view, and the list that keeps them is inside it.
    TranscribeQueueRow::Actions actions {
        .cancel = [this](QUuid id) { model_->cancel(id); },
        .remove = [this](QUuid id) { model_->remove(id); },
        .copyLink = [this](const QString& link) { model_->copyLink(link); },
        .setLanguage = [this](QUuid id, std::optional<ASRLanguage> language) { model_->setLanguage(id, language); },
    };
    list_ = new TranscribeQueueList(std::move(actions), std::move(controls), column);
    list_->setTabAnchor(clearFinished_);
    layout->addWidget(list_, 0, Qt::AlignTop);
    layout->addStretch(1);

    // setWidget itself switches the background fill on, so the fill has to be switched off after
    // this call; earlier it would have no effect.
    scroll_->setWidget(column);
    // The scroll area makes its content opaque; the screen shows the window's background.
    column->setAutoFillBackground(false);
    // The visible part of the list changes in two ways: by scrolling, caught here, and by a new
    // viewport size, caught in eventFilter. Both have to tell the list.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, list_, &TranscribeQueueList::revealVisibleRows);
    scroll_->viewport()->installEventFilter(this);

    connect(model_, &TranscribeScreenModel::stateChanged, this, &TranscribeView::showState);
    connect(&model_->observer(), &TranscribeQueueObserver::jobsChanged, this, &TranscribeView::showJobs);
    // The model may already hold a stored folder, and the queue may already hold jobs, for which
    // no signal will come, so both parts are drawn once by hand.
    showState();
    showJobs();
}

void TranscribeView::buildNoModelNotice(QWidget* column)
{
    noModel_ = new MivatoBlock(column);
    auto* layout = new QVBoxLayout(noModel_);
    layout->setSpacing(8);
    layout->addWidget(makeLabel(Localized::string("No speech model installed"),
        { .size = 13, .weight = QFont::DemiBold, .tone = MivatoTheme::SemanticTone::warning }, noModel_));
    layout->addWidget(makeLabel(Localized::string("Files and links are transcribed with the model you picked as "
                                                  "active — the same one dictation uses. Install a model in Models "
                                                  "library, then come back here to queue files and links."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, noModel_));
    goToModels_ = new GlassCapsuleButton(
        Localized::string("Go to Models Library"), GlassCapsuleButton::Emphasis::prominent, noModel_);
    connect(goToModels_, &QAbstractButton::clicked, model_, &TranscribeScreenModel::goToModelsLibrary);
    layout->addWidget(goToModels_, 0, Qt::AlignLeading);
    // Appends to the column's layout, which must exist already. The place on the screen follows
    // from when the constructor calls this: after the title and before the drop zone.
    column->layout()->addWidget(noModel_);
}

void TranscribeView::buildLinkCard(QWidget* column)
{
    linkCard_ = new MivatoBlock(column);
    auto* layout = new QVBoxLayout(linkCard_);
    layout->setSpacing(8);
    layout->addWidget(
        makeLabel(Localized::string("Or paste a YouTube link"), { .size = 13, .weight = QFont::DemiBold }, linkCard_));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* fieldFrame = new LinkFieldFrame(linkCard_);
    // The view keeps the inner line edit for text and signals, while the frame around it is what
    // goes into the layout.
    linkField_ = fieldFrame->field;
    linkField_->setPlaceholderText(linkPlaceholder());
    linkField_->setAccessibleName(Localized::string("Or paste a YouTube link"));
    // The border shows the focus.
    connect(qApp, &QApplication::focusChanged, fieldFrame, [fieldFrame] { fieldFrame->update(); });
    // textEdited reports the user's edits only, so the setText in showState does not come back to
    // the model as new input.
    connect(linkField_, &QLineEdit::textEdited, model_, &TranscribeScreenModel::setLinkText);
    // Return submits even while the button is disabled, so a blank field can reach submitLink; the
    // model's own check has to deal with it.
    connect(linkField_, &QLineEdit::returnPressed, model_, &TranscribeScreenModel::submitLink);
    row->addWidget(fieldFrame, 1);
    add_ = new GlassCapsuleButton(Localized::string("Add"), GlassCapsuleButton::Emphasis::prominent, linkCard_);
    connect(add_, &QAbstractButton::clicked, model_, &TranscribeScreenModel::submitLink);
    row->addWidget(add_);
    layout->addLayout(row);
    linkError_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::danger, .wordWrap = true }, linkCard_));
    layout->addWidget(linkError_);
    column->layout()->addWidget(linkCard_);
}

void TranscribeView::showState()
{
    dropZone_->setHighlighted(model_->isTargeted());
    if (linkField_) {
        // setText moves the cursor to the end, so it is called only when the texts differ. Typing
        // an x into the middle of "abcd" gives "abxcd" in the field and in the model, and the
        // cursor stays put; after a link is queued the model holds an empty text, and the field is
        // cleared.
        if (linkField_->text() != model_->linkText())
            linkField_->setText(model_->linkText());
        // A field with only blanks trims to nothing and leaves the button disabled.
        add_->setEnabled(model_->canSubmitLink());
        linkError_->setText(model_->linkErrorMessage().value_or(QString()));
        linkError_->setVisible(model_->linkErrorMessage().has_value());
    }
    folderCard_->refresh();
    // A label without a message is hidden, not merely emptied, so the column keeps no gap for it.
    rejection_->setText(model_->rejectionMessage().value_or(QString()));
    rejection_->setVisible(model_->rejectionMessage().has_value());
    export_->setText(model_->exportMessage().value_or(QString()));
    export_->setVisible(model_->exportMessage().has_value());
}

void TranscribeView::showJobs()
{
    const QList<TranscriptionJob>& jobs = model_->observer().jobs();
    // The header holds nothing but the clear button, so it appears with the first finished job and
    // goes when the count is back to 0.
    queueHeader_->setVisible(finishedJobCount(jobs) >= 1);
    list_->setVisible(!jobs.isEmpty());
    // The languages are looked up again with every change of the jobs, so the rows get those of
    // the model that is active at that moment.
    list_->setJobs(jobs, model_->activeModelLanguages());
}

void TranscribeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs at every show, not just the first. Pending files that were taken are gone from the
    // model's list, so a later show only asks for link titles again.
    model_->screenShown();
}

bool TranscribeView::eventFilter(QObject* watched, QEvent* event)
{
    // A taller viewport can uncover rows without moving the scroll bar, so valueChanged alone
    // would miss them. The event is only observed here; it still goes on to the viewport.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        list_->revealVisibleRows();
    return QWidget::eventFilter(watched, event);
}

// These accessors are defined here because turning a ThemedLabel into its QLabel base needs the
// full class, which this file includes.
QLabel* TranscribeView::linkErrorLabel() const
{
    return linkError_;
}

QLabel* TranscribeView::rejectionLabel() const
{
    return rejection_;
}

QLabel* TranscribeView::exportLabel() const
{
    return export_;
}
} // namespace mivato
