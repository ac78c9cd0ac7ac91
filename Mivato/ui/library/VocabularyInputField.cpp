/*
 * An entry block with two steps, told apart by pendingWord_: without it the field takes a word,
 * with it the field takes that word's replacement. User actions leave only as signals (submitted,
 * inputEdited, replacementCancelled), and the owner answers by calling render with the complete
 * state. Typing also updates the preview and the Add button directly, without waiting for render.
 * showPreview serves both paths and fades the preview in or out while the user types.
 */
#include "ui/library/VocabularyInputField.h"

#include "base/Localized.h"
#include "text/vocabulary/VocabularyRules.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/library/VocabularySymbol.h"
#include "ui/library/VocabularyTextField.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;
}

VocabularyInputField::VocabularyInputField(QWidget* parent)
    : MivatoBlock(parent)
{
    auto* column = new QVBoxLayout(this);
    setContentsMargins(16, 16, 16, 16);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    header_ = makeLabel({}, { .size = 12, .weight = QFont::DemiBold, .wordWrap = true }, this);
    column->addWidget(header_);

    auto* entry = new QHBoxLayout;
    entry->setSpacing(8);
    field_ = new VocabularyTextField({}, this);
    entry->addWidget(field_, 1);
    back_ = new GlassCapsuleButton(Localized::string("Back"), GlassCapsuleButton::Emphasis::quiet, this);
    entry->addWidget(back_);
    add_ = new GlassCapsuleButton(Localized::string("Add"), GlassCapsuleButton::Emphasis::prominent, this);
    entry->addWidget(add_);
    column->addLayout(entry);

    hint_ = makeLabel({}, { .size = 11, .tone = Tone::tertiary, .wordWrap = true }, this);
    column->addWidget(hint_);

    preview_ = new MivatoBlock(this);
    auto* previewColumn = new QVBoxLayout(preview_);
    preview_->setContentsMargins(10, 10, 10, 10);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->setSpacing(6);
    auto* previewRow = new QHBoxLayout;
    previewRow->setSpacing(10);
    auto* heardColumn = new QVBoxLayout;
    heardColumn->setSpacing(2);
    heardColumn->addWidget(
        makeLabel(Localized::string("Mivato hears"), { .size = 11, .tone = Tone::tertiary }, preview_));
    // Eliding keeps a long sample on one line; the result label does the same.
    heard_ = makeLabel({}, { .size = 13, .tone = Tone::secondary, .elide = Qt::ElideRight }, preview_);
    heardColumn->addWidget(heard_);
    previewRow->addLayout(heardColumn, 1);
    auto* arrow = new VocabularySymbol(QStringLiteral("arrow.right"), 10, MivatoTheme::color(Tone::tertiary), preview_);
    arrow->setFixedWidth(16);
    previewRow->addWidget(arrow);
    auto* resultColumn = new QVBoxLayout;
    resultColumn->setSpacing(2);
    resultColumn->addWidget(makeLabel(Localized::string("You get"), { .size = 11, .tone = Tone::tertiary }, preview_));
    result_ = makeLabel({}, { .size = 13, .weight = QFont::DemiBold, .elide = Qt::ElideRight }, preview_);
    resultColumn->addWidget(result_);
    previewRow->addLayout(resultColumn, 1);
    previewColumn->addLayout(previewRow);
    unchangedWarning_
        = makeLabel(Localized::string("This changes nothing yet — type the word the way you want to see it written."),
            { .size = 11, .tone = Tone::warning, .wordWrap = true }, preview_);
    previewColumn->addWidget(unchangedWarning_);
    column->addWidget(preview_);
    previewOpacity_ = new QGraphicsOpacityEffect(preview_);
    previewOpacity_->setOpacity(1.0);
    // The effect is enabled only for the length of a fade; the rest of the time the preview paints
    // without it.
    previewOpacity_->setEnabled(false);
    preview_->setGraphicsEffect(previewOpacity_);
    previewFade_ = new QPropertyAnimation(previewOpacity_, "opacity", this);
    previewFade_->setDuration(150);
    previewFade_->setEasingCurve(QEasingCurve::OutCubic);
    // Runs when a fade reaches its end, not when stop() cuts it short. It looks at the latest
    // wish, so the preview is hidden only if it is still unwanted.
    connect(previewFade_, &QPropertyAnimation::finished, this, [this] {
        previewOpacity_->setEnabled(false);
        if (!previewWanted_)
            preview_->setVisible(false);
    });

    column->addWidget(makeLabel(Localized::string("Terms fix spelling and capitalisation of words Mivato already heard "
                                                  "correctly — they don’t teach it new words."),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }, this));
    message_ = makeLabel({}, { .size = 12, .tone = Tone::secondary, .wordWrap = true }, this);
    column->addWidget(message_);
    failure_ = makeLabel({}, { .size = 12, .tone = Tone::danger, .wordWrap = true }, this);
    column->addWidget(failure_);

    // Return always submits, also while "Add" is disabled.
    connect(field_, &QLineEdit::returnPressed, this, [this] { emit submitted(false); });
    // textEdited fires for user edits but not for setText, so render can't set this off. If the
    // owner calls render from inputEdited, the fade has already begun by the time showPreview runs
    // here, and that second call finds nothing to change.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        emit inputEdited(text);
        showPreview(true);
        // An empty replacement may be submitted, but a word must have a normal form that isn't
        // empty. render applies the same rule, so change both together.
        add_->setEnabled(pendingWord_ || !VocabularyLogic::normalForm(text).isEmpty());
    });
    connect(add_, &QAbstractButton::clicked, this, [this] { emit submitted(false); });
    connect(back_, &QAbstractButton::clicked, this, &VocabularyInputField::replacementCancelled);
    // Ctrl with Return submits with true, which the hint describes as typing a replacement
    // instead. Qt treats the keypad's Enter as a different key, hence the second shortcut. Both
    // work only while the focus is inside this block.
    auto* withReplacement = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    withReplacement->setContext(Qt::WidgetWithChildrenShortcut);
    connect(withReplacement, &QShortcut::activated, this, [this] { emit submitted(true); });
    auto* withReplacementEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this);
    withReplacementEnter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(withReplacementEnter, &QShortcut::activated, this, [this] { emit submitted(true); });
    // render enables this only in the replacement step. Otherwise Esc stays free for whatever else
    // handles it.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape_, &QShortcut::activated, this, &VocabularyInputField::replacementCancelled);

    // Brings texts, visibility and enabled states into the empty word step, so none of them is set
    // up twice.
    render(QString(), std::nullopt, std::nullopt, std::nullopt);
}

void VocabularyInputField::render(const QString& input, const std::optional<QString>& pendingWord,
    const std::optional<QString>& message, const std::optional<QString>& writeFailure)
{
    // The same step with the text the field already shows: the user is typing.
    const bool typing = pendingWord == pendingWord_ && field_->text() == input;
    // Stored only after the comparison above, which needs the old value, and before showPreview,
    // which reads the new one.
    pendingWord_ = pendingWord;
    const bool replacementStep = pendingWord.has_value();
    // setText moves the cursor to the end and clears the undo history, so it is skipped when the
    // text already matches. Otherwise each keystroke in the middle of a word would throw the
    // cursor to the end.
    if (field_->text() != input)
        field_->setText(input);
    header_->setVisible(replacementStep);
    if (replacementStep)
        header_->setText(Localized::string("Replacement for “%@”", { *pendingWord }));
    const QString placeholder = replacementStep ? Localized::string("Write it the way you want to see it")
                                                : Localized::string("Add a word — a name, a brand, a term");
    field_->setPlaceholderText(placeholder);
    field_->setAccessibleName(placeholder);
    back_->setVisible(replacementStep);
    escape_->setEnabled(replacementStep);
    add_->setEnabled(replacementStep || !VocabularyLogic::normalForm(input).isEmpty());
    hint_->setText(replacementStep
            ? Localized::string("⏎ saves the pair · Esc goes back to the word")
            : Localized::string("⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead"));
    // An absent message or failure hides its label, so each call has to pass the ones that should
    // remain.
    message_->setVisible(message.has_value());
    message_->setText(message.value_or(QString()));
    failure_->setVisible(writeFailure.has_value());
    failure_->setText(writeFailure.value_or(QString()));
    // Fades only while the user types; a change of step or a text set from outside switches the
    // preview at once.
    showPreview(typing);
}

void VocabularyInputField::showPreview(bool fade)
{
    // In the replacement step the stored word is what is heard and the field holds what is
    // written. In the word step the field is the word and the replacement is empty.
    const auto preview = pendingWord_ ? VocabularyLogic::preview(*pendingWord_, field_->text())
                                      : VocabularyLogic::preview(field_->text(), QString());
    const bool wanted = preview.has_value();
    // Without a preview the labels keep their last texts, so a preview that fades out doesn't go
    // blank first.
    if (preview) {
        heard_->setText(preview->sample);
        result_->setText(preview->result);
        unchangedWarning_->setVisible(preview->sample == preview->result);
    }
    const bool changes = wanted != previewWanted_;
    previewWanted_ = wanted;
    // Also taken while the block itself isn't on screen, where a fade would be pointless. The
    // running fade is stopped first, so that its end can't alter the state set here.
    if (!fade || !isVisible()) {
        previewFade_->stop();
        previewOpacity_->setEnabled(false);
        preview_->setVisible(wanted);
        return;
    }
    // The wish is the same as before, so a running fade continues instead of restarting with each
    // keystroke.
    if (!changes)
        return;
    // An enabled effect means a fade is under way, and the new one starts from where it stands: if
    // a fade-out has reached 0.4 when a preview is wanted again, it runs from 0.4 to 1.0 without a
    // jump. Otherwise it starts at 0.0 to appear or at 1.0 to vanish.
    const qreal from = previewOpacity_->isEnabled() ? previewOpacity_->opacity() : (wanted ? 0.0 : 1.0);
    previewFade_->stop();
    previewOpacity_->setEnabled(true);
    previewOpacity_->setOpacity(from);
    // Needed for both directions: a preview that is fading out must stay visible until the
    // finished handler hides it.
    preview_->setVisible(true);
    previewFade_->setStartValue(from);
    previewFade_->setEndValue(wanted ? 1.0 : 0.0);
    previewFade_->start();
}

void VocabularyInputField::focusInput()
{
    field_->setFocus(Qt::OtherFocusReason);
}

QWidget* VocabularyInputField::lastFocusWidget() const
{
    // Add is created after the text field and Back, so it comes last of the three in Qt's default
    // tab order.
    return add_;
}
} // namespace mivato
