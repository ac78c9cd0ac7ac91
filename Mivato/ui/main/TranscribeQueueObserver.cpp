/*
 * Copies the queue's jobs at construction and again on each change, before its own signal goes
 * out, so a listener reading jobs() sees the new list.
 */
#include "ui/main/TranscribeQueueObserver.h"

#include "queue/TranscriptionQueue.h"

namespace mivato {
TranscribeQueueObserver::TranscribeQueueObserver(TranscriptionQueue* queue, QObject* parent)
    : QObject(parent)
    , queue_(queue)
{
    if (!queue)
        return;
    jobs_ = queue->jobs();
    // The observer is the connection's context, so the subscription ends with it.
    connect(queue, &TranscriptionQueue::jobsChanged, this, [this] {
        if (!queue_)
            return;
        jobs_ = queue_->jobs();
        emit jobsChanged();
    });
}

TranscriptionQueue* TranscribeQueueObserver::queue() const
{
    return queue_.data();
}

void TranscribeQueueObserver::enqueueFiles(const QList<QUrl>& urls)
{
    if (!queue_)
        return;
    QList<JobSource> sources;
    sources.reserve(urls.size());
    // URLs that are not local files, such as web links, are left out without a message.
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            sources.append(JobSource::file(url.toLocalFile()));
    queue_->enqueue(sources);
}
} // namespace mivato
