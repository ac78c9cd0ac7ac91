/*
 * Builds the translation page: a key banner, the language pickers, the model card and the prompt
 * card. Each change the user makes goes straight to the preferences and then to settingsChanged,
 * if that action is set. Two coroutines supply what is not known at once: readKeyPresence, started
 * by the constructor, decides on the banner, and loadCatalog, started by the first show, fetches
 * the models for the title and the picker and then reads the key again. Both hold the view through
 * a QPointer, since it may be destroyed while they wait.
 */
#include "ui/settings/TranslationView.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/Localized.h"
#include "text/translation/TranslationLogic.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/KitSwitch.h"
#include "ui/kit/KitTextField.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/LanguagePickerView.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/ScreenPage.h"
#include "ui/kit/SearchListPopover.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/kit/SymbolImage.h"
#include "ui/kit/SymbolTextLabel.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

// The chosen model's name and a chevron on a soft rounded fill; opens the picker.
class ModelButton : public QAbstractButton {
public:
    explicit ModelButton(QWidget* parent = nullptr)
        : QAbstractButton(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    // The text height plus 7 px above and below it; the fixed vertical policy holds the button to
    // this height.
    QSize sizeHint() const override { return { 240, QFontMetrics(kitFont(12)).height() + 14 }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = colorSchemeOf(this);
        painter.fillPath(ContinuousShape::roundedRect(QRectF(rect()), 8),
            MivatoTheme::controlFill().in(scheme, isDown() ? 0.8 : 0.5));
        if (hasFocus()) {
            painter.setPen(QPen(MivatoTheme::blue().in(scheme), 1.5));
            // The pen is 1.5 px wide and centred on its path, so insetting the path by half of
            // that keeps the whole ring inside the widget, where it isn't clipped.
            painter.drawPath(ContinuousShape::roundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8));
        }
        // Laid out from the right edge. At a width of 240 the chevron spans 222 to 230, and the
        // title runs from 10 to 216, which leaves a gap of 6 px between them; longer names are
        // elided to those 206 px.
        const QRectF chevron(width() - 10 - 8, (height() - 8) / 2.0, 8, 8);
        SymbolImage::paint(
            painter, chevron, QStringLiteral("chevron.up.chevron.down"), MivatoTheme::textSecondary().in(scheme));
        painter.setFont(kitFont(12));
        painter.setPen(MivatoTheme::textPrimary().in(scheme));
        const QRectF title(10, 0, chevron.left() - 6 - 10, height());
        painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
            QFontMetricsF(painter.font()).elidedText(text(), Qt::ElideRight, title.width()));
    }
};

// The prompt editor's soft rounded fill, with the editor 8 px inside it.
class PromptFrame : public QWidget {
public:
    // Adding the editor to the layout makes this frame its parent, so the editor is destroyed
    // together with the frame.
    explicit PromptFrame(QPlainTextEdit* editor)
        : editor_(editor)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->addWidget(editor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = colorSchemeOf(this);
        QPalette colours = editor_->palette();
        // A transparent base lets the fill painted below show through the editor.
        colours.setColor(QPalette::Base, Qt::transparent);
        colours.setColor(QPalette::Text, MivatoTheme::textPrimary().in(scheme));
        colours.setColor(QPalette::Highlight, MivatoTheme::blue().in(scheme));
        // The colours are taken at paint time so that they follow the current scheme. Setting the
        // palette schedules further updates, so doing it on every paint, even without a
        // difference, could keep the repaints going.
        if (colours != editor_->palette())
            editor_->setPalette(colours);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousShape::roundedRect(QRectF(rect()), 8), MivatoTheme::controlFill().in(scheme, 0.5));
    }

private:
    QPlainTextEdit* editor_;
};

QLabel* cardTitle(const QString& text)
{
    return makeLabel(text, { .size = 13, .weight = QFont::DemiBold });
}

// Returns the block and hands its column back through rows. The constructor reuses one variable
// for all cards, so a card's rows must be added before the next call replaces the pointer. The
// block has no parent until it is put into the page's column.
MivatoBlock* card(QVBoxLayout*& rows)
{
    auto* block = new MivatoBlock;
    // The padding sits on the block itself; the layout's own margins are zeroed below so that the
    // two don't add up.
    block->setContentsMargins(16, 16, 16, 16);
    rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    return block;
}

std::vector<ASRLanguage> catalogueLanguages()
{
    std::vector<ASRLanguage> languages;
    for (const ASRLanguageCatalogue::Entry& entry : ASRLanguageCatalogue::whisperTable())
        languages.push_back(entry.language);
    return languages;
}

// An absent code stays absent rather than becoming a language with an empty code.
std::optional<ASRLanguage> languageOf(const std::optional<QString>& code)
{
    return code ? std::optional<ASRLanguage>(ASRLanguage { *code }) : std::nullopt;
}
} // namespace

TranslationView::TranslationView(
    TranslationSections::TranslationActions actions, PreferenceStore& preferences, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
    , preferences_(preferences)
    , model_(preferences_.translationModel())
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new ScreenPage(Localized::string("Translation"), this);
    outer->addWidget(page);

    bannerCard_ = new MivatoBlock;
    bannerCard_->setContentsMargins(12, 12, 12, 12);
    auto* bannerLayout = new QVBoxLayout(bannerCard_);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    banner_ = new SymbolTextLabel(QStringLiteral("key.slash"), QString(), { .size = 12, .weight = QFont::Medium });
    bannerLayout->addWidget(banner_);
    // Nothing is known about the key yet. The explicit hide also keeps the card hidden when the
    // page around it is shown, until refreshBanner decides.
    bannerCard_->hide();
    page->column()->addWidget(bannerCard_);

    QVBoxLayout* rows = nullptr;
    MivatoBlock* languages = card(rows);
    rows->addWidget(cardTitle(Localized::string("Languages")));
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(16);
    const auto captioned = [](const QString& caption, QWidget* picker) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(makeLabel(caption, { .size = 11, .tone = Tone::secondary }));
        // The alignment keeps the picker at its own width instead of stretching it across the
        // column.
        column->addWidget(picker, 0, Qt::AlignLeft);
        return column;
    };
    const std::vector<ASRLanguage> offered = catalogueLanguages();
    source_ = new LanguagePickerView(languageOf(preferences_.translationSourceLanguage()), offered, true,
        [this](std::optional<ASRLanguage> language) { chooseSource(language); });
    target_ = new LanguagePickerView(ASRLanguage { preferences_.translationTargetLanguage() }, offered, false,
        [this](std::optional<ASRLanguage> language) { chooseTarget(language); });
    pickers->addLayout(captioned(Localized::string("Source"), source_));
    auto* arrow = new SymbolTextLabel(
        QStringLiteral("arrow.right"), QString(), { .size = 11, .weight = QFont::DemiBold, .tone = Tone::tertiary });
    pickers->addWidget(arrow, 0, Qt::AlignVCenter);
    pickers->addLayout(captioned(Localized::string("Target"), target_));
    pickers->addStretch(1);
    rows->addLayout(pickers);
    page->column()->addWidget(languages);

    MivatoBlock* modelCard = card(rows);
    rows->addWidget(cardTitle(Localized::string("Model")));
    modelButton_ = new ModelButton;
    modelButton_->setAccessibleName(Localized::string("Translation model"));
    connect(modelButton_, &QAbstractButton::clicked, this, &TranslationView::presentModelPicker);
    rows->addWidget(modelButton_);
    auto* manual = new QVBoxLayout;
    manual->setSpacing(4);
    auto* manualRow = new QHBoxLayout;
    manualRow->setSpacing(8);
    manualField_ = new KitTextField;
    manualField_->setFont(kitMonospacedFont(11));
    manualField_->setPlaceholderText(QStringLiteral("openrouter/free"));
    manualField_->setAccessibleName(Localized::string("Not in the list? Paste any OpenRouter model id here"));
    useButton_ = new GhostButton(Localized::string("Use"), GhostButton::Emphasis::quiet);
    manualRow->addWidget(manualField_, 1);
    manualRow->addWidget(useButton_);
    manual->addLayout(manualRow);
    manual->addWidget(makeLabel(Localized::string("Not in the list? Paste any OpenRouter model id here"),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }));
    rows->addLayout(manual);
    connect(manualField_, &QLineEdit::textChanged, this,
        [this] { useButton_->setEnabled(!manualField_->text().trimmed().isEmpty()); });
    connect(manualField_, &QLineEdit::returnPressed, this, &TranslationView::applyManualModelID);
    connect(useButton_, &QAbstractButton::clicked, this, &TranslationView::applyManualModelID);
    // The field starts empty and textChanged has not fired yet, so the first state is set by hand.
    useButton_->setEnabled(false);
    page->column()->addWidget(modelCard);

    MivatoBlock* promptCard = card(rows);
    auto* promptHeader = new QHBoxLayout;
    promptHeader->addWidget(cardTitle(Localized::string("Prompt")));
    promptHeader->addStretch(1);
    auto* reset = new GhostButton(Localized::string("Reset to default"), GhostButton::Emphasis::quiet);
    connect(reset, &QAbstractButton::clicked, this, &TranslationView::resetPrompt);
    promptHeader->addWidget(reset);
    rows->addLayout(promptHeader);
    prompt_ = new QPlainTextEdit;
    prompt_->setFrameShape(QFrame::NoFrame);
    prompt_->setFont(kitMonospacedFont(12));
    // PromptFrame adds 8 px above and 8 px below, so 164 here makes the visible box at least 180
    // high.
    prompt_->setMinimumHeight(180 - 16);
    prompt_->viewport()->setAutoFillBackground(false);
    prompt_->setAccessibleName(Localized::string("Prompt"));
    // Tab moves the focus on instead of typing a tab, so the keyboard can leave the editor.
    prompt_->setTabChangesFocus(true);
    makeSlimScrollBar(prompt_->verticalScrollBar());
    {
        const QSignalBlocker quiet(prompt_);
        // Without a stored prompt the default template is shown but not stored; only an edit by
        // the user stores one.
        prompt_->setPlainText(preferences_.translationPrompt().value_or(TranslationLogic::defaultPromptTemplate()));
    }
    connect(prompt_, &QPlainTextEdit::textChanged, this, &TranslationView::promptEdited);
    rows->addWidget(new PromptFrame(prompt_));
    rows->addWidget(makeLabel(
        Localized::string("Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits "
                          "{{text}}, Mivato sends the transcript as a separate message right after it."),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }));
    page->column()->addWidget(promptCard);
    page->column()->addStretch(1);

    refreshModel();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    readKeyPresence(this);
}

void TranslationView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The catalogue is asked for at the first show, not at construction, and only once per view;
    // later shows do not ask again.
    if (!loadStarted_) {
        loadStarted_ = true;
        loadCatalog(this);
    }
}

// The pointer is passed by value so that it lives in the coroutine's own frame. The view must be
// alive at the call, because it is used before the first check.
QCoro::Task<void> TranslationView::readKeyPresence(QPointer<TranslationView> view)
{
    if (!view->actions_.keyPresence)
        co_return;
    auto asking = view->actions_.keyPresence();
    const StoredAPIKey::State state = co_await asking;
    // The view may have been destroyed during the wait, which turns the QPointer null; nothing of
    // it may be touched before this check.
    if (!view)
        co_return;
    view->keyPresence_ = state;
    view->refreshBanner();
    // Emitted after each reading, so it can come twice: for the constructor's call and again after
    // the catalogue load. Without a keyPresence action it is not emitted from here at all.
    emit view->loaded();
}

QCoro::Task<void> TranslationView::loadCatalog(QPointer<TranslationView> view)
{
    // Without a loader the catalogue stays as it is, but the key is still read again below.
    if (view->actions_.loadCatalog) {
        auto loading = view->actions_.loadCatalog();
        std::vector<OpenRouterModel> catalog = co_await loading;
        if (!view)
            co_return;
        view->catalog_ = std::move(catalog);
        view->refreshModel();
        // The picker exists only once it has been opened. If it is open while the models arrive,
        // its list is rebuilt in place.
        if (view->modelPicker_ && view->modelPicker_->isVisible())
            view->modelPicker_->refresh();
    }
    // A key stored since the screen was built shows now.
    auto reading = readKeyPresence(view);
    // The view was checked after the last wait, so readKeyPresence was started with a live one, as
    // it requires.
    co_await reading;
}

void TranslationView::refreshBanner()
{
    // No answer yet counts as not missing, so the banner stays hidden until the key has been read.
    // After that, present hides it, absent asks for a key, and any other state says that the key
    // could not be read.
    const bool missing = keyPresence_ && *keyPresence_ != StoredAPIKey::State::present;
    bannerCard_->setVisible(missing);
    if (missing)
        banner_->label()->setText(*keyPresence_ == StoredAPIKey::State::absent
                ? Localized::string("Add your OpenRouter key in Integrations to translate")
                : Localized::string("Couldn't read the saved key from the system keyring."));
}

// The title depends on both the model id and the catalogue, so this has to run after either of
// them changes.
void TranslationView::refreshModel()
{
    modelButton_->setText(modelTitle());
    modelButton_->setAccessibleDescription(modelTitle());
    modelButton_->update();
}

QString TranslationView::modelTitle() const
{
    return TranslationViewLogic::title(model_, catalog_);
}

void TranslationView::chooseSource(std::optional<ASRLanguage> language)
{
    source_->setLanguage(language);
    // No language is a valid choice for the source and is stored as such, unlike for the target.
    preferences_.setTranslationSourceLanguage(
        language ? std::optional<QString>(language->code) : std::optional<QString>());
    // Told only after the preference is written, so a listener that reads the preferences finds
    // the new value. The other setters keep the same order.
    if (actions_.settingsChanged)
        actions_.settingsChanged();
}

void TranslationView::chooseTarget(std::optional<ASRLanguage> language)
{
    // The target has to be a real language; an empty choice changes nothing and tells no one.
    if (!language)
        return;
    target_->setLanguage(language);
    preferences_.setTranslationTargetLanguage(language->code);
    if (actions_.settingsChanged)
        actions_.settingsChanged();
}

// The common way for ids picked from the list and ids typed by hand. The id is not compared with
// the catalogue, so a model that is not listed can be used too.
void TranslationView::setModel(const QString& modelID)
{
    model_ = modelID;
    preferences_.setTranslationModel(modelID);
    refreshModel();
    if (actions_.settingsChanged)
        actions_.settingsChanged();
}

void TranslationView::applyManualModelID()
{
    const QString id = manualField_->text().trimmed();
    // Return in the field leads here even while the Use button is disabled, so blank input has to
    // be turned away again.
    if (id.isEmpty())
        return;
    setModel(id);
    // Clearing fires textChanged, which disables the Use button again.
    manualField_->clear();
}

void TranslationView::resetPrompt()
{
    {
        // Our own change is not an edit: the key stays removed, so the default keeps following the program.
        const QSignalBlocker quiet(prompt_);
        prompt_->setPlainText(TranslationLogic::defaultPromptTemplate());
    }
    preferences_.setTranslationPrompt(std::nullopt);
    if (actions_.settingsChanged)
        actions_.settingsChanged();
}

void TranslationView::promptEdited()
{
    // Runs on every change of the text, so each keystroke is stored. Emptying the editor stores an
    // empty text, not nullopt; only resetPrompt goes back to having no stored prompt.
    preferences_.setTranslationPrompt(prompt_->toPlainText());
    if (actions_.settingsChanged)
        actions_.settingsChanged();
}

// Answers the picker's query and remembers the options behind the rows in listedOptions_. Rows and
// options must stay one to one and in the same order, because chooseModelRow turns a row number
// back into an id through that list.
std::vector<SearchListRow> TranslationView::modelRows(const QString& query)
{
    listedOptions_ = TranslationViewLogic::modelOptions(catalog_, query, freeOnly_);
    std::vector<SearchListRow> rows;
    rows.reserve(listedOptions_.size());
    // A pinned option is given without its id as second text; the last value is true for the model
    // in use.
    for (const TranslationViewLogic::ModelOption& option : listedOptions_)
        rows.push_back({ option.title, option.isPinned ? std::nullopt : std::optional<QString>(option.id), std::nullopt,
            option.id == model_ });
    return rows;
}

void TranslationView::chooseModelRow(int row)
{
    // The row counts into the list of the latest modelRows call and is not range-checked. The id
    // is copied, so it stays valid even if the list is rebuilt before the picker closes.
    const QString id = listedOptions_[size_t(row)].id;
    setModel(id);
    modelPicker_->close();
}

void TranslationView::presentModelPicker()
{
    // Built at the first use, then kept and shown again; the view is its parent and destroys it.
    if (!modelPicker_) {
        modelPicker_ = new SearchListPopover(
            { 300, 320 }, [] { return Localized::string("Search models"); },
            [this](const QString& query) { return modelRows(query); },
            [](const QString& query) { return Localized::string("No model matches “%@”", { query }); },
            [this](int row) { chooseModelRow(row); }, this);
        auto* freeRow = new QWidget;
        auto* line = new QHBoxLayout(freeRow);
        line->setContentsMargins(12, 0, 12, 8);
        line->setSpacing(8);
        freeOnlySwitch_ = new KitSwitch;
        freeOnlySwitch_->setAccessibleName(Localized::string("Free only"));
        line->addWidget(freeOnlySwitch_);
        line->addWidget(makeLabel(Localized::string("Free only"), { .size = 12 }));
        line->addStretch(1);
        modelPicker_->addAccessory(freeRow);
        connect(freeOnlySwitch_, &QAbstractButton::toggled, this, [this](bool on) {
            // Must be set before the refresh, because modelRows reads it to filter the list.
            freeOnly_ = on;
            modelPicker_->refresh();
        });
        // Closing forgets the search and the filter.
        connect(modelPicker_, &SearchListPopover::closed, this, [this] {
            freeOnly_ = false;
            // With its signals blocked, turning the switch off does not run the toggled handler
            // and refresh a list that has just closed; freeOnly_ is therefore reset by hand above.
            const QSignalBlocker quiet(freeOnlySwitch_);
            freeOnlySwitch_->setChecked(false);
        });
    }
    // Applied at every opening, since the scheme may have changed since the picker was built.
    setColorScheme(modelPicker_, colorSchemeOf(this));
    // In global coordinates, the same system as the screen's available geometry that the placement
    // is worked out against.
    const QRect anchor(modelButton_->mapToGlobal(QPoint(0, 0)), modelButton_->size());
    QScreen* screen = modelButton_->screen() ? modelButton_->screen() : QGuiApplication::primaryScreen();
    modelPicker_->present(SearchListPopover::placement(anchor, screen->availableGeometry(), modelPicker_->size()));
}
} // namespace mivato
