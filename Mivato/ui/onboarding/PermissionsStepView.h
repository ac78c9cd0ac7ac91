#pragma once
// The onboarding page of the "permissions" stage: what this desktop lets
// Mivato do. The microphone row follows the sound server (a source that is
// not a monitor); the keyboard row, locked until the microphone holds, needs
// keys to be both watched and sent. Nothing is granted here: every "Allow"
// and "I allowed it — check again" checks again. The page checks every second
// while something is missing and whenever the application becomes active.
//
// Ready once the microphone holds: a desktop where keys can never be watched
// or sent (a Wayland session without the portals) says so under the keyboard
// row and still lets the user go on to file transcription.
//
//     auto* page = new PermissionsStepView({ .setReady = setReady }, parent);
//
// GUI thread only.
#include "platform/desktop/PermissionsService.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QTimer;

namespace mivato {
class MivatoBlock;
class ThemedLabel;

class PermissionsStepView : public QWidget {
    Q_OBJECT
public:
    enum class RowState { locked, notDetermined, denied, allowed };
    struct Inputs {
        PermissionsService::Probes probes = PermissionsService::systemProbes();
        std::function<void(bool ready)> setReady = {};
    };
    static constexpr int pollInterval = 1000;

    static RowState microphoneState(const PermissionsSnapshot& snapshot);
    static RowState keyboardState(const PermissionsSnapshot& snapshot);
    static bool isReady(const PermissionsSnapshot& snapshot);

    explicit PermissionsStepView(Inputs inputs, QWidget* parent = nullptr);

    PermissionsService& permissions() const { return *permissions_; }
    RowState microphoneRow() const { return microphoneState(permissions_->snapshot()); }
    RowState keyboardRow() const { return keyboardState(permissions_->snapshot()); }
    // The rows' controls as shown now; null while hidden.
    QAbstractButton* microphoneAllow() const;
    QAbstractButton* microphoneSettings() const;
    QAbstractButton* keyboardAllow() const;
    QAbstractButton* checkAgainButton() const;
    bool microphoneShowsAllowed() const;
    bool keyboardShowsAllowed() const;
    // The notes under the rows; null while none is shown.
    ThemedLabel* microphoneNote() const;
    ThemedLabel* keyboardNote() const;
    bool isRecoveryShown() const;
    double keyboardOpacity() const;
    // Checks are on their way.
    bool isChecking() const { return checking_; }
    // Counts the desktop checks started, for the poll's tests.
    int checkCount() const { return checkCount_; }

    // What the poll does on each tick.
    void pollTick();
    // What "I allowed it — check again" and both "Allow" buttons do.
    void checkAgain();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        MivatoBlock* card;
        QWidget* controls;
        ThemedLabel* note;
        QAbstractButton* allow = nullptr;
        QAbstractButton* settings = nullptr;
        QWidget* allowed = nullptr;
        QString symbol;
        QWidget* symbolView = nullptr;
    };
    Row makeRow(const QString& symbol, const QString& title, const QString& subtitle);
    void refresh();
    void fillRow(Row& row, RowState state, bool offersSettings);
    void startCheck(bool microphoneRequest);

    Inputs inputs_;
    PermissionsService* permissions_;
    QTimer* poll_;
    Row microphone_;
    Row keyboard_;
    QWidget* recovery_;
    QAbstractButton* checkAgain_;
    bool canOpenSettings_ = false;
    bool checking_ = false;
    bool appeared_ = false;
    int checkCount_ = 0;
};
} // namespace mivato
