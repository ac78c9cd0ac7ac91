/*
 * Loads and saves one file through RegularFile and AtomicFile, and stops saving once the path
 * proves unusable. Reading and writing both sweep leftover temporaries first, which `swept_`
 * limits to one time. They also share `persistent_`: runFromMemory turns it off, nothing here
 * turns it on again, and write then returns before touching the disk.
 */
#include "platform/files/StoreFile.h"

#include "base/Log.h"
#include "platform/files/AppPaths.h"

#include <QFileInfo>
#include <utility>

namespace mivato {
StoreFile::StoreFile(QString path, qint64 maxBytes, QString name)
    : path_(std::move(path))
    , maxBytes_(maxBytes)
    , name_(std::move(name))
{
}

void StoreFile::removeLeftoversOnce()
{
    // The flag is set before the sweep, so later calls return here even when the first removed
    // nothing.
    if (std::exchange(swept_, true))
        return;
    if (const int removed = AtomicFile::removeLeftoverTemporaries(path_))
        qCInfo(log::storage).noquote() << QStringLiteral(
            "removed %1 temporary file(s) an interrupted save of the %2 left beside %3")
                                              .arg(removed)
                                              .arg(name_, path_);
}

std::variant<QByteArray, RegularFile::Failure> StoreFile::read()
{
    removeLeftoversOnce();
    std::variant<QByteArray, RegularFile::Failure> read = RegularFile::read(path_, maxBytes_);
    if (const auto* failure = std::get_if<RegularFile::Failure>(&read)) {
        // Nothing says the data behind it is damaged: keep it as it is and
        // never replace it from memory.
        if (failure->kind == RegularFile::Failure::Kind::notRegular)
            runFromMemory(QStringLiteral("not a regular file"));
        else if (failure->kind == RegularFile::Failure::Kind::unreadable)
            runFromMemory(failure->detail);
    }
    return read;
}

std::optional<QString> StoreFile::write(const QByteArray& bytes, AtomicFile::Sync sync)
{
    if (!persistent_)
        return std::nullopt;
    removeLeftoversOnce();
    const QString folder = QFileInfo(path_).absolutePath();
    // A folder that already exists keeps its mode; only a missing one is made.
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder))
        return QStringLiteral("cannot create %1").arg(folder);
    AtomicFile::Options options;
    options.sync = sync;
    options.maxBytes = maxBytes_;
    const AtomicFile::Result written = AtomicFile::write(path_, bytes, options);
    // Tested before `ok`, because this refusal turns saving off and counts as none, while other
    // failures go back to the caller and leave saving on.
    if (written.refusal == AtomicFile::Result::Refusal::notRegular) {
        runFromMemory(QStringLiteral("not a regular file"));
        return std::nullopt;
    }
    if (!written.ok)
        return written.error;
    return std::nullopt;
}

void StoreFile::runFromMemory(const QString& reason)
{
    // A second reason is dropped, which keeps the log to one line.
    if (!persistent_)
        return;
    persistent_ = false;
    qCCritical(log::storage).noquote() << QStringLiteral(
        "%1 cannot be used (%2), running from memory without saving; %3 is left as it is")
                                              .arg(name_, reason, path_);
}
} // namespace mivato
