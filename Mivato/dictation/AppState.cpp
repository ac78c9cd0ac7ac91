/*
 * Stores a changed value before it emits the signal, so a slot that reads the state back sees the
 * new value.
 */
#include "dictation/AppState.h"

namespace mivato {
AppState::AppState(QObject* parent)
    : QObject(parent)
{
}

void AppState::setRecordingState(RecordingState state)
{
    if (recordingState_ == state)
        return;
    recordingState_ = state;
    emit recordingStateChanged(state);
}

void AppState::setLastError(const std::optional<QString>& text)
{
    // Two absent texts compare equal, so clearing an error that is already absent emits nothing.
    if (lastError_ == text)
        return;
    lastError_ = text;
    emit lastErrorChanged(lastError_);
}

void AppState::insertOpenWindow(AppWindow window)
{
    if (openWindows_.contains(window))
        return;
    openWindows_.insert(window);
    emit openWindowsChanged(openWindows_);
}

void AppState::removeOpenWindow(AppWindow window)
{
    if (openWindows_.remove(window))
        emit openWindowsChanged(openWindows_);
}
} // namespace mivato
