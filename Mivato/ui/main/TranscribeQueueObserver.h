#pragma once
// The Transcribe screen's mirror of the transcription queue: the job list as
// the queue last published it, and the way files go into the queue.
//
//     TranscribeQueueObserver observer(environment.transcriptionQueue());   // may be null
//     connect(&observer, &TranscribeQueueObserver::jobsChanged, list, ...);
//     observer.enqueueFiles(urls);
//
// Without a queue the list stays empty and nothing is queued. The queue is
// held weakly: it belongs to the composition root, and an observer that
// outlives it simply sees no queue. GUI thread only.
#include "queue/TranscriptionJob.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace mivato {
class TranscriptionQueue;

class TranscribeQueueObserver : public QObject {
    Q_OBJECT
public:
    explicit TranscribeQueueObserver(TranscriptionQueue* queue, QObject* parent = nullptr);

    const QList<TranscriptionJob>& jobs() const { return jobs_; }
    TranscriptionQueue* queue() const;

    // One file job per local file, in order, with no language; the queue's
    // duplicate rule decides what is added. All go in as one change.
    void enqueueFiles(const QList<QUrl>& urls);

signals:
    void jobsChanged();

private:
    QPointer<TranscriptionQueue> queue_;
    QList<TranscriptionJob> jobs_;
};
} // namespace mivato
