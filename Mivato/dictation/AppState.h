#pragma once
// The application-wide observable state: the phase of the dictation, the
// application's open windows and the last failure text shown to the user.
// One instance is made at start-up, before the composition root, and lives
// for the whole process; every service that needs it gets that instance.
//
//     AppState state;
//     QObject::connect(&state, &AppState::recordingStateChanged, queue, ...);
//     state.setRecordingState(RecordingState::recording);
//     state.insertOpenWindow(AppWindow::main);
//
// Thread rule: GUI thread only. Each setter emits its change signal only when
// the value really changes.
#include "dictation/AppWindow.h"
#include "dictation/RecordingState.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace mivato {
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        mivato::RecordingState recordingState READ recordingState WRITE setRecordingState NOTIFY recordingStateChanged)
    Q_PROPERTY(double signalLevel READ signalLevel NOTIFY signalLevelChanged)
    Q_PROPERTY(std::optional<QString> lastError READ lastError WRITE setLastError NOTIFY lastErrorChanged)
    Q_PROPERTY(QSet<mivato::AppWindow> openWindows READ openWindows NOTIFY openWindowsChanged)

public:
    explicit AppState(QObject* parent = nullptr);

    RecordingState recordingState() const { return recordingState_; }
    void setRecordingState(RecordingState state);

    // Kept for observers that bind to it; the panel takes its level from the
    // capture, so nothing changes it after construction.
    double signalLevel() const { return signalLevel_; }

    const std::optional<QString>& lastError() const { return lastError_; }
    void setLastError(const std::optional<QString>& text);

    const QSet<AppWindow>& openWindows() const { return openWindows_; }
    bool isOpen(AppWindow window) const { return openWindows_.contains(window); }
    // A window shown again stays in the set once.
    void insertOpenWindow(AppWindow window);
    void removeOpenWindow(AppWindow window);

signals:
    void recordingStateChanged(mivato::RecordingState state);
    void signalLevelChanged(double level);
    void lastErrorChanged(const std::optional<QString>& text);
    void openWindowsChanged(const QSet<mivato::AppWindow>& windows);

private:
    RecordingState recordingState_ = RecordingState::idle;
    double signalLevel_ = 0;
    std::optional<QString> lastError_;
    QSet<AppWindow> openWindows_;
};
} // namespace mivato
