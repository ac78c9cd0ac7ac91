#pragma once
// A transcription queue whose answers a test scripts: it lists what was
// queued and cancelled, and the test moves jobs through their states and
// calls their receivers.
#include "queue/TranscriptionQueueing.h"

#include <QHash>
#include <vector>

namespace mivato::test {
class FakeTranscriptionQueue : public TranscriptionQueueing {
    Q_OBJECT
public:
    struct Enqueued {
        JobSource source;
        std::optional<QString> language;
    };

    std::optional<TranscriptionJob> enqueue(
        const JobSource& source, std::optional<QString> language, CompletionReceiver completion) override;
    // A waiting job ends at once, as in the queue; an active one ends when the test completes it.
    void cancel(QUuid jobID) override;
    QList<TranscriptionJob> jobs() const override { return list; }

    void setState(const QUuid& id, const JobState& state);
    void complete(const QUuid& id, const TranscriptionCompletion& completion);
    // Publishes the list unchanged, as a change of another job does.
    void touch() { emit jobsChanged(); }

    std::vector<Enqueued> enqueued;
    QList<QUuid> cancelled;
    // When set, enqueue adds nothing and answers with this at once.
    std::optional<TranscriptionCompletion> answerAtOnce;
    QList<TranscriptionJob> list;
    QHash<QUuid, CompletionReceiver> receivers;
};
} // namespace mivato::test
