/*
 * Serves the model list from memory, then from the cache file, then from the service. models()
 * loads the snapshot, returns it while fresh, and otherwise fetches a new list, which it remembers
 * and writes to disk; supportedParameters() stops at the snapshot, whatever its age. File work
 * runs off the calling thread, and the memory copy is the state both paths share under the lock.
 */
#include "text/translation/OpenRouterModelCatalogStore.h"

#include "base/OffThread.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "text/translation/ModelCatalogCacheError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mivato {
namespace {
using ModelCatalogCacheLogic::Snapshot;

std::optional<Snapshot> readSnapshot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // readAll returns whatever it got before a failure, so the error state is checked before the
    // bytes are decoded.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ModelCatalogCacheLogic::decode(bytes);
}

AtomicFile::Result save(const QString& path, const Snapshot& snapshot)
{
    QByteArray bytes;
    // An encoding failure becomes a failed result like a write failure, so save has one way to
    // report both.
    try {
        bytes = ModelCatalogCacheLogic::encode(snapshot);
    } catch (const std::exception& error) {
        return { false, QString::fromUtf8(error.what()) };
    }
    const QString folder = QFileInfo(path).absolutePath();
    // A failure here shows up as a failed write below.
    if (!QFileInfo::exists(folder))
        AppPaths::makePrivateFolder(folder);
    return AtomicFile::write(path, bytes, AtomicFile::Sync::no);
}
} // namespace

OpenRouterModelCatalogStore::OpenRouterModelCatalogStore(std::shared_ptr<OpenRouterAPI> api, QString fileURL, Now now)
    : api_(std::move(api))
    , fileURL_(std::move(fileURL))
    , now_(std::move(now))
{
}

QString OpenRouterModelCatalogStore::defaultFileURL()
{
    const QString dataFolder = AppPaths::dataFolderPath();
    const QString base = QFileInfo(dataFolder).absolutePath();
    const QFileInfo info(base);
    // A plain file at this path is neither a folder nor missing, so it goes to the throw without
    // mkpath being tried.
    if (!(info.isDir() || (!info.exists() && QDir().mkpath(base))))
        throw ModelCatalogCacheError(ModelCatalogCacheError::Kind::baseDirectoryUnavailable, base);
    return dataFolder + QStringLiteral("/openrouter-models.json");
}

void OpenRouterModelCatalogStore::remember(const Snapshot& snapshot)
{
    const std::lock_guard guard(lock_);
    memoizedSnapshot_ = snapshot;
}

QCoro::Task<std::optional<Snapshot>> OpenRouterModelCatalogStore::loadSnapshot()
{
    std::optional<Snapshot> snapshot;
    {
        // The copy is taken in its own scope so that the mutex is released before the co_await
        // below. Two callers that both find memory empty each read the file.
        const std::lock_guard guard(lock_);
        snapshot = memoizedSnapshot_;
    }
    if (!snapshot) {
        const QString path = fileURL_;
        auto reading = runOffThread([path] { return readSnapshot(path); });
        snapshot = co_await reading;
        if (snapshot)
            remember(*snapshot);
    }
    co_return snapshot;
}

QCoro::Task<std::vector<OpenRouterModel>> OpenRouterModelCatalogStore::models(std::optional<QString> apiKey)
{
    // Taken once, before the waits: the same moment judges the old snapshot and stamps the new
    // one, so the time spent fetching counts towards the new list's age.
    const auto t = now_();
    QCoro::Task<std::optional<Snapshot>> loading = loadSnapshot();
    const std::optional<Snapshot> snapshot = co_await std::move(loading);
    if (snapshot && ModelCatalogCacheLogic::isFresh(*snapshot, t))
        co_return snapshot->models;

    std::optional<std::vector<OpenRouterModel>> fetched;
    try {
        QCoro::Task<std::vector<OpenRouterModel>> fetching = api_->models(std::move(apiKey));
        fetched = co_await std::move(fetching);
    } catch (...) {
        // Offline, a refused key, a time-out or an answer that does not read: the old list serves.
    }
    // The stale snapshot is not stamped anew, so the next call tries the service again.
    if (!fetched)
        co_return snapshot ? snapshot->models : std::vector<OpenRouterModel> {};

    const Snapshot fresh { t, *fetched };
    // Remembered before the write, so other callers get the new list while the file is still being
    // saved.
    remember(fresh);
    const QString path = fileURL_;
    // A failed write is ignored: the list stays in memory for this run.
    auto saving = runOffThread([path, fresh] { return save(path, fresh); });
    co_await saving;
    co_return *fetched;
}

QCoro::Task<std::optional<std::vector<QString>>> OpenRouterModelCatalogStore::supportedParameters(QString modelID)
{
    QCoro::Task<std::optional<Snapshot>> loading = loadSnapshot();
    const std::optional<Snapshot> snapshot = co_await std::move(loading);
    // None has three sources here: no snapshot, an id that is not in it, and a model whose entry
    // has no parameter list.
    if (!snapshot)
        co_return std::nullopt;
    for (const OpenRouterModel& model : snapshot->models) {
        if (model.id == modelID)
            co_return model.supportedParameters;
    }
    co_return std::nullopt;
}
} // namespace mivato
