/*
 * Reduces the recording state to idle or not idle, forwarding each change as it is signalled, and
 * passes error texts back. The QPointer turns null once the state is destroyed, so later calls do
 * not reach it.
 */
#include "app/AppStateQueueBridge.h"

#include "dictation/AppState.h"

namespace mivato {
AppStateQueueBridge::AppStateQueueBridge(AppState& state, QObject* parent)
    : RecordingStateSource(parent)
    , state_(&state)
{
    connect(&state, &AppState::recordingStateChanged, this,
        [this](RecordingState value) { emit recordingStateChanged(value == RecordingState::idle); });
}

bool AppStateQueueBridge::isRecordingIdle() const
{
    return state_ && state_->recordingState() == RecordingState::idle;
}

void AppStateQueueBridge::setLastError(const QString& message)
{
    if (state_)
        state_->setLastError(message);
}
} // namespace mivato
