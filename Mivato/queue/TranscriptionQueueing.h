#pragma once
// The part of the transcription queue that a caller waiting for one job
// needs: add a source, stop a job, and see the job list change. The MCP
// transcription tools hold the queue through it, so their tests can script
// the queue's answers.
//
//     connect(&queue, &TranscriptionQueueing::jobsChanged, this, [&] { follow(queue.jobs()); });
//     auto job = queue.enqueue(JobSource::file(path), language, receiver);
//
// Thread rule: GUI thread, like the queue itself.
#include "queue/JobSource.h"
#include "queue/TranscriptionCompletion.h"
#include "queue/TranscriptionJob.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

namespace mivato {
class TranscriptionQueueing : public QObject {
    Q_OBJECT
public:
    using CompletionReceiver = std::function<void(const TranscriptionCompletion&)>;

    using QObject::QObject;

    // The new job, or none when the source is already listed; the receiver
    // has then already heard that job's recorded completion or `duplicate`.
    virtual std::optional<TranscriptionJob> enqueue(
        const JobSource& source, std::optional<QString> language, CompletionReceiver completion)
        = 0;
    virtual void cancel(QUuid jobID) = 0;
    virtual QList<TranscriptionJob> jobs() const = 0;

signals:
    // After every change of the list or of a job's state or progress.
    void jobsChanged();
};
} // namespace mivato
