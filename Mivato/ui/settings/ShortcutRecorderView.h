#pragma once
// The row through which the user sets, replaces, clears or restores the
// global shortcut of one action. A click on the row, or Space or Enter while
// it has the focus, starts recording: while it records, the row watches every
// key and extra mouse button that reaches the application and swallows them
// (no other control and no application shortcut sees them), turns the first
// usable one into the action's shortcut and writes all bindings back. A
// refused key shows why under the row and recording goes on; Escape stops
// without a change and BackSpace unbinds the action. The rows of a section
// share one RecordingSlot, so at most one records at a time.
//
//     RecorderBindings bindings(prefs.shortcutBindings());
//     RecordingSlot slot;
//     auto* row = new ShortcutRecorderView(ShortcutAction::pushToTalk, title, caption, bindings, slot, section);
//
// Title and caption come in the interface language; the row's own texts are
// looked up when it is built (a language change rebuilds the screen).
// GUI thread only.
#include "settings/ShortcutAction.h"
#include "ui/settings/RecorderBindings.h"
#include "ui/settings/RecorderState.h"
#include "ui/settings/RecordingSlot.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace mivato {
class KeycapView;

class ShortcutRecorderView : public QWidget {
    Q_OBJECT
public:
    ShortcutRecorderView(ShortcutAction action, const QString& title, const QString& caption,
        RecorderBindings& allBindings, RecordingSlot& recordingSlot, QWidget* parent = nullptr);
    ~ShortcutRecorderView() override;

    ShortcutAction action() const { return action_; }
    // The slot holds this row's action.
    bool isRecording() const;
    // The row watches the application's events.
    bool isMonitoring() const { return monitoring_; }
    const std::optional<QString>& rejection() const { return rejection_; }
    const RecorderState& recorderState() const { return state_; }

    // Takes the slot and starts watching; nothing when the row records already.
    void startRecording();
    // The clear button: unbinds the action. Recording is left as it is.
    void clearBinding();
    // The restore button: binds the action's default unless another action
    // holds that shortcut, which is then said under the row instead.
    void restoreDefault();

    // The row's parts as they are shown now (tests, the gallery).
    KeycapView* keycaps() const { return keycaps_; }
    QAbstractButton* clearButton() const;
    QAbstractButton* restoreButton() const;
    QLabel* subtitleLabel() const;
    QLabel* statusLabel() const { return recordingText_; }
    // Empty while hidden.
    QString warningText() const;
    QString rejectionText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Frame;
    class NoteLine;

    void handleMonitoredEvent(const QEvent& event);
    void stopMonitoring();
    // The way out of recording after an assignment, a cancel or a clear.
    void endRecording();
    void slotChanged();
    void writeTrigger(const std::optional<ShortcutTrigger>& trigger);
    void refresh();

    ShortcutAction action_;
    QString title_;
    QPointer<RecorderBindings> allBindings_;
    QPointer<RecordingSlot> recordingSlot_;
    RecorderState state_;
    std::optional<QString> rejection_;
    bool monitoring_ = false;
    bool keyboardFocus_ = false;

    Frame* frame_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* pressKeys_ = nullptr;
    QLabel* recordingText_ = nullptr;
    QLabel* recordShortcut_ = nullptr;
    QHBoxLayout* side_ = nullptr;
    KeycapView* keycaps_ = nullptr;
    std::optional<ShortcutTrigger> shownTrigger_;
    QAbstractButton* clear_ = nullptr;
    QAbstractButton* restore_ = nullptr;
    NoteLine* warning_ = nullptr;
    NoteLine* refusal_ = nullptr;
};
} // namespace mivato
