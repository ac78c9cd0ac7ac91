#pragma once
// The application state as the queue subsystem sees it: whether a dictation
// is under way (the queue holds its jobs meanwhile) and where a background
// failure is shown to the user (the last error). The queue layer sits below
// the dictation layer that owns AppState, so it reads the state through this.
//
//     AppStateQueueBridge bridge(state);
//     TranscriptionQueue queue(transcriber, transcripts, queueStore, media, link, notifier, &bridge);
//     WatchedFolderConsumer folder(preferences, bridge, &queue);
//
// Thread rule: GUI thread, like the state it reads.
#include "queue/LastErrorSink.h"
#include "queue/RecordingStateSource.h"

#include <QPointer>

namespace mivato {
class AppState;

class AppStateQueueBridge final : public RecordingStateSource, public LastErrorSink {
    Q_OBJECT
public:
    explicit AppStateQueueBridge(AppState& state, QObject* parent = nullptr);

    // A state already gone counts as a dictation under way, so nothing starts.
    bool isRecordingIdle() const override;
    void setLastError(const QString& message) override;

private:
    QPointer<AppState> state_;
};
} // namespace mivato
