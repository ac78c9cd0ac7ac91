#pragma once
// The application's transcription queue seen through TranscriptionQueueing.
//
//     TranscriptionQueueAdapter queueing(queue);   // the queue outlives the adapter
//
// Thread rule: GUI thread.
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueing.h"

namespace mivato {
class TranscriptionQueueAdapter : public TranscriptionQueueing {
    Q_OBJECT
public:
    explicit TranscriptionQueueAdapter(TranscriptionQueue& queue, QObject* parent = nullptr);

    std::optional<TranscriptionJob> enqueue(
        const JobSource& source, std::optional<QString> language, CompletionReceiver completion) override;
    void cancel(QUuid jobID) override;
    QList<TranscriptionJob> jobs() const override;

private:
    TranscriptionQueue& queue_;
};
} // namespace mivato
