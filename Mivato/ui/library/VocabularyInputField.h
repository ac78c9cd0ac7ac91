#pragma once
// The card in which the user adds one rule at a time, in two steps: the
// word (Return saves it as a term, Ctrl+Return moves on to its replacement)
// and the replacement (Return saves the pair, Escape or "Back" goes back).
// It previews what dictation would make of the rule. It holds no state: the
// screen passes the text, the pending word and its messages in and acts on
// what the field reports.
#include "ui/kit/MivatoBlock.h"

#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QShortcut;

namespace mivato {
class GlassCapsuleButton;
class VocabularyTextField;

class VocabularyInputField : public MivatoBlock {
    Q_OBJECT
public:
    explicit VocabularyInputField(QWidget* parent = nullptr);

    void render(const QString& input, const std::optional<QString>& pendingWord, const std::optional<QString>& message,
        const std::optional<QString>& writeFailure);
    void focusInput();

    VocabularyTextField* textField() const { return field_; }
    GlassCapsuleButton* addButton() const { return add_; }
    GlassCapsuleButton* backButton() const { return back_; }
    // The last widget of the card that takes the keyboard focus.
    QWidget* lastFocusWidget() const;

signals:
    void inputEdited(const QString& text);
    // True asks for the replacement step, false to save.
    void submitted(bool wantsReplacement);
    void replacementCancelled();

private:
    // `fade`: the card comes and goes with a short fade (as the user types);
    // otherwise it changes at once.
    void showPreview(bool fade);

    std::optional<QString> pendingWord_;
    QLabel* header_;
    VocabularyTextField* field_;
    GlassCapsuleButton* back_;
    GlassCapsuleButton* add_;
    QLabel* hint_;
    MivatoBlock* preview_;
    QGraphicsOpacityEffect* previewOpacity_;
    QPropertyAnimation* previewFade_;
    bool previewWanted_ = false;
    QLabel* heard_;
    QLabel* result_;
    QLabel* unchangedWarning_;
    QLabel* message_;
    QLabel* failure_;
    QShortcut* escape_;
};
} // namespace mivato
