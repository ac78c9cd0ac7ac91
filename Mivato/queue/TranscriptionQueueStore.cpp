#include "queue/TranscriptionQueueStore.h"

#include "base/EncodingError.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileStatus.h"
#include "platform/files/RegularFile.h"
#include "queue/TranscriptionQueueFile.h"
#include "queue/TranscriptionQueueStoreError.h"

#include <QFile>
#include <QFileInfo>

namespace mivato {
namespace {
QString defaultFileURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw TranscriptionQueueStoreError(TranscriptionQueueStoreError::Kind::baseDirectoryUnavailable);
    return *folder + QLatin1Char('/') + QLatin1String(TranscriptionQueueStore::fileName);
}

QString failureReason(const RegularFile::Failure& failure)
{
    switch (failure.kind) {
    case RegularFile::Failure::Kind::missing:
        break;
    case RegularFile::Failure::Kind::notRegular:
        return QStringLiteral("it is not a regular file");
    case RegularFile::Failure::Kind::tooLarge:
        return QStringLiteral("it is larger than %1 bytes").arg(TranscriptionQueueStore::maximumFileBytes);
    case RegularFile::Failure::Kind::unreadable:
        break;
    }
    return QStringLiteral("it cannot be read: ") + failure.detail;
}
} // namespace

TranscriptionQueueStore::TranscriptionQueueStore()
    : TranscriptionQueueStore(defaultFileURL())
{
}

TranscriptionQueueStore::TranscriptionQueueStore(QString fileURL)
    : fileURL_(std::move(fileURL))
{
}

QList<TranscriptionJob> TranscriptionQueueStore::load()
{
    const auto bytes = RegularFile::read(fileURL_, maximumFileBytes);
    if (const auto* failure = std::get_if<RegularFile::Failure>(&bytes)) {
        if (failure->kind == RegularFile::Failure::Kind::missing)
            return {};
        // A folder, pipe or device holds no jobs to keep; the next save
        // replaces it or fails on its own.
        if (failure->kind == RegularFile::Failure::Kind::notRegular) {
            qCCritical(log::storage).noquote() << QStringLiteral("transcription queue not restored from %1: %2")
                                                      .arg(fileURL_, failureReason(*failure));
            return {};
        }
        moveAside(failureReason(*failure));
        return {};
    }
    const QByteArray& text = std::get<QByteArray>(bytes);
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
    QByteArray bytes;
    try {
        bytes = TranscriptionQueueFile::encode(jobs);
    } catch (const EncodingError& error) {
        qCCritical(log::storage).noquote()
            << QStringLiteral("transcription queue not saved: ") + error.localizedDescription();
        return;
    }
    const QString folder = QFileInfo(fileURL_).absolutePath();
    if (!FileStatus::exists(folder))
        AppPaths::makePrivateFolder(folder); // a failure shows in the write below
    const AtomicFile::Result written = AtomicFile::write(fileURL_, bytes);
    if (!written.ok)
        qCCritical(log::storage).noquote()
            << QStringLiteral("transcription queue not saved to %1: %2").arg(fileURL_, written.error);
}

// The launch saves the (empty) restored list right after loading, so a file
// left in place here would be overwritten with "[]" and every waiting job
// lost. QFile::rename never replaces an existing file, so an earlier copy
// survives a race with another candidate name too.
void TranscriptionQueueStore::moveAside(const QString& reason) const
{
    const QString base = fileURL_ + QStringLiteral(".bad");
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString aside = attempt == 1 ? base : base + QLatin1Char('.') + QString::number(attempt);
        if (FileStatus::exists(aside))
            continue;
        QFile file(fileURL_);
        if (file.rename(aside)) {
            qCCritical(log::storage).noquote()
                << QStringLiteral("transcription queue not restored: %1; the file was moved to %2 and the queue "
                                  "starts empty")
                       .arg(reason, aside);
            return;
        }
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
