/*
 * Keeps the job list in one file, with encoding and writing done on a worker thread. A save puts
 * its list into a single slot, newest_, and posts a task only if the slot was empty; the task
 * empties the slot and writes what it took. Loading and the persistence check flush first, so they
 * touch file_ only after the posted writes are done. A file refused for its size or content is
 * renamed aside, where that succeeds, before the empty list is returned.
 */
#include "queue/TranscriptionQueueStore.h"

#include "base/EncodingError.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/FileStatus.h"
#include "queue/TranscriptionQueueFile.h"
#include "queue/TranscriptionQueueStoreError.h"

#include <QFile>

namespace mivato {
namespace {
// Evaluated as an argument of the delegating constructor, before any member exists, so a throw
// here leaves no half-built store.
QString defaultFileURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw TranscriptionQueueStoreError(TranscriptionQueueStoreError::Kind::baseDirectoryUnavailable);
    return *folder + QLatin1Char('/') + QLatin1String(TranscriptionQueueStore::fileName);
}
} // namespace

TranscriptionQueueStore::TranscriptionQueueStore()
    : TranscriptionQueueStore(defaultFileURL())
{
}

TranscriptionQueueStore::TranscriptionQueueStore(QString fileURL)
    : file_(std::move(fileURL), maximumFileBytes, QStringLiteral("transcription queue"))
{
}

TranscriptionQueueStore::~TranscriptionQueueStore()
{
    flush();
}

bool TranscriptionQueueStore::isPersistent()
{
    flush();
    return file_.isPersistent();
}

void TranscriptionQueueStore::flush()
{
    // The empty task queues behind the writes already posted, so its end means that they have
    // ended too.
    worker_.runAndWait([] {});
}

QList<TranscriptionJob> TranscriptionQueueStore::load()
{
    flush();
    const auto bytes = file_.read();
    if (const auto* failure = std::get_if<RegularFile::Failure>(&bytes)) {
        // What is not a regular file is left alone and the queue runs from
        // memory (StoreFile); a file too large to read is moved aside.
        if (failure->kind == RegularFile::Failure::Kind::tooLarge)
            moveAside(QStringLiteral("it is larger than %1 bytes").arg(maximumFileBytes));
        return {};
    }
    const QByteArray& text = std::get<QByteArray>(bytes);
    // A file without any bytes counts as an empty list and stays in place; it is not moved aside.
    if (text.isEmpty())
        return {};
    if (text.contains('\0')) {
        moveAside(QStringLiteral("it holds a NUL byte"));
        return {};
    }
    auto decoded = TranscriptionQueueFile::decode(text);
    if (const auto* rejection = std::get_if<TranscriptionQueueFile::Rejection>(&decoded)) {
        moveAside(rejection->reason);
        return {};
    }
    return std::get<QList<TranscriptionJob>>(std::move(decoded));
}

void TranscriptionQueueStore::save(const QList<TranscriptionJob>& jobs)
{
    {
        const std::lock_guard hold(lock_);
        // A filled slot means that a posted task has yet to take its list, and it will take this
        // newer one instead. If lists A, B and C are saved before the worker runs, one task is
        // posted and only C is written.
        const bool waiting = newest_.has_value();
        newest_ = jobs;
        if (waiting)
            return;
    }
    worker_.post([this] { writeNewest(); });
}

void TranscriptionQueueStore::writeNewest()
{
    QList<TranscriptionJob> jobs;
    {
        const std::lock_guard hold(lock_);
        if (!newest_)
            return;
        jobs = std::move(*newest_);
        // Moving the value out leaves the optional engaged. Without the reset, the next save would
        // see a waiting list and post no task.
        newest_.reset();
    }
    // Done outside the lock, so a save on the caller's thread does not wait for encoding or the
    // disk. A save arriving meanwhile finds the slot empty and posts its own task.
    write(jobs);
}

void TranscriptionQueueStore::write(const QList<TranscriptionJob>& jobs)
{
    QByteArray bytes;
    try {
        bytes = TranscriptionQueueFile::encode(jobs);
    } catch (const EncodingError& error) {
        qCCritical(log::storage).noquote()
            << QStringLiteral("transcription queue not saved: ") + error.localizedDescription();
        return;
    }
    if (const std::optional<QString> error = file_.write(bytes))
        qCCritical(log::storage).noquote()
            << QStringLiteral("transcription queue not saved to %1: %2").arg(file_.path(), *error);
}

// The launch saves the (empty) restored list right after loading, so a file
// left in place here would be overwritten with "[]" and every waiting job
// lost. QFile::rename never replaces an existing file, so an earlier copy
// survives a race with another candidate name too.
void TranscriptionQueueStore::moveAside(const QString& reason) const
{
    const QString base = file_.path() + QStringLiteral(".bad");
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString aside = attempt == 1 ? base : base + QLatin1Char('.') + QString::number(attempt);
        if (FileStatus::exists(aside))
            continue;
        QFile file(file_.path());
        if (file.rename(aside)) {
            qCCritical(log::storage).noquote()
                << QStringLiteral("transcription queue not restored: %1; the file was moved to %2 and the queue "
                                  "starts empty")
                       .arg(reason, aside);
            return;
        }
        // The name was free a moment ago. If it exists now, another file took it in between and
        // the next number is tried; if it is still missing, the rename failed for another reason
        // and the loop gives up.
        if (!FileStatus::exists(aside)) {
            qCCritical(log::storage).noquote()
                << QStringLiteral("transcription queue not restored: %1; the file could not be moved aside: %2")
                       .arg(reason, file.errorString());
            return;
        }
    }
    qCCritical(log::storage).noquote() << QStringLiteral(
        "transcription queue not restored: %1; too many earlier copies to move the file aside")
                                              .arg(reason);
}
} // namespace mivato
