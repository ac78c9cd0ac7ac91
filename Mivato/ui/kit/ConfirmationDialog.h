#pragma once
// The one question the screens ask before they delete or remove something:
// the question as its heading, an optional explanation under it, Cancel and
// the destructive button, tinted in the danger colour. Cancel is the default
// and the escape button: Return and Enter answer Cancel whatever has the
// focus, Escape and closing the window do too; only a click on the
// destructive button (or Space while it has the focus) confirms.
//
// It opens window-modal and answers through `answered` once it closes, so the
// GUI thread never waits in a nested loop; the dialog then deletes itself.
// It takes the light or dark scheme of its parent's window.
//
//     auto* question = new ConfirmationDialog({ .heading = Localized::string("Delete this word?"),
//         .explanation = message, .destructiveAction = Localized::string("Delete"),
//         .cancelAction = Localized::string("Cancel") }, this);
//     connect(question, &ConfirmationDialog::answered, this, [this](bool confirmed) { ... });
//     question->open();
//
// GUI thread only.
#include <QDialog>
#include <QString>

class QLabel;

namespace mivato {
class GlassCapsuleButton;

class ConfirmationDialog : public QDialog {
    Q_OBJECT
public:
    struct Question {
        QString heading;
        // Shown under the heading when not empty.
        QString explanation;
        QString destructiveAction;
        QString cancelAction;
    };

    static constexpr int width = 380;

    explicit ConfirmationDialog(const Question& question, QWidget* parent = nullptr);

    QString heading() const;
    QString explanation() const;
    GlassCapsuleButton* destructiveButton() const { return destructive_; }
    GlassCapsuleButton* cancelButton() const { return cancel_; }

signals:
    // Once, when the dialog closes: true only when the destructive button was pressed.
    void answered(bool confirmed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* heading_ = nullptr;
    QLabel* explanation_ = nullptr;
    GlassCapsuleButton* destructive_ = nullptr;
    GlassCapsuleButton* cancel_ = nullptr;
};
} // namespace mivato
