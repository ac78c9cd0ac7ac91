#include "queue/FolderWatcher.h"

#include "base/EventLoopThread.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "platform/files/FileEntry.h"
#include "queue/FolderWatchLogic.h"
#include "speech/decoding/SupportedMediaTypes.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <optional>

namespace mivato {
namespace {
constexpr int pollIntervalMs = 500;
// Changes noticed within this time are handled as one batch, each folder once.
constexpr int coalescingMs = 300;

struct Listing {
    QStringList names; // in listing order
    QHash<QString, FileEntry> entries;
};

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool isBelow(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

std::optional<Listing> listFolder(const QString& folder)
{
    const std::optional<QStringList> names = FileEntry::list(folder);
    if (!names)
        return std::nullopt;
    Listing listing;
    for (const QString& name : *names) {
        // An entry gone between the listing and its examination is not there.
        if (const std::optional<FileEntry> entry = FileEntry::read(childPath(folder, name))) {
            listing.names.append(name);
            listing.entries.insert(name, *entry);
        }
    }
    return listing;
}
} // namespace

// All watching state lives here and is touched only on the watcher's thread.
// inotify names the folder that changed, not the file, and does not report
// writes into an existing file; so each change of a folder is compared with
// its last listing, and only entries that are new, gone or different (inode
// or size) count as readings. Growth is read by the poll.
class FolderWatcher::Worker : public QObject {
public:
    Worker(FolderWatcher* owner, QString root, QStringList extensions, qsizetype folderLimit)
        : owner_(owner)
        , root_(std::move(root))
        , extensions_(std::move(extensions))
        , folderLimit_(folderLimit)
    {
    }

    void start()
    {
        fileSystem_ = new QFileSystemWatcher(this);
        QObject::connect(fileSystem_, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& path) { directoryChanged(path); });
        pollTimer_ = new QTimer(this);
        pollTimer_->setInterval(pollIntervalMs);
        pollTimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(pollTimer_, &QTimer::timeout, this, [this] { pollTrackedFiles(); });
        batchTimer_ = new QTimer(this);
        batchTimer_->setSingleShot(true);
        batchTimer_->setInterval(coalescingMs);
        QObject::connect(batchTimer_, &QTimer::timeout, this, [this] { handleBatch(); });

        const std::optional<FileEntry> root = FileEntry::read(root_);
        if (!root || root->kind != FileEntry::Kind::directory) {
            reportUnavailable();
            return;
        }
        rootIdentity_ = *root;
        watchFolders();
        if (!watchTree(root_, false)) {
            reportUnavailable();
            return;
        }
        for (const QString& name : listings_.value(root_).names)
            evaluate(childPath(root_, name));
    }

    void suspend()
    {
        if (reportedUnavailable_ || suspended_)
            return;
        suspended_ = true;
        pollTimer_->stop();
        batchTimer_->stop();
        pendingFolders_.clear();
        unwatchAll();
    }

    void restartAfterWake()
    {
        if (reportedUnavailable_)
            return;
        suspended_ = false;
        pendingFolders_.clear();
        unwatchAll();
        if (!rootIsIntact())
            return;
        watchFolders();
        // Every folder seen before is listed afresh against its last listing,
        // which also watches it again; folders that appeared are added on the way.
        QStringList folders = listings_.keys();
        std::sort(folders.begin(), folders.end());
        for (const QString& folder : folders) {
            if (reportedUnavailable_)
                return;
            if (!listings_.contains(folder))
                continue;
            fileSystem_->addPath(folder);
            rescan(folder);
        }
        if (hasTrackedFiles())
            startPollTimerIfNeeded();
    }

private:
    QString parentFolder() const { return QFileInfo(root_).absolutePath(); }

    void watchFolders()
    {
        // The root's own watch says nothing when the root is renamed; its
        // parent's does.
        const QString parent = parentFolder();
        if (parent != root_)
            fileSystem_->addPath(parent);
    }

    void unwatchAll()
    {
        const QStringList watched = fileSystem_->directories();
        if (!watched.isEmpty())
            fileSystem_->removePaths(watched);
    }

    // Watches `folder` and every folder below it (links are not followed).
    // The watch comes before the listing, so a file arriving in between is in
    // the listing or announced by the watch, never missed by both. With
    // `measure`, files found there are read too: they may have arrived before
    // the watch did. False when `folder` cannot be listed. Past the folder
    // limit nothing more is watched, and the user is told once.
    bool watchTree(const QString& folder, bool measure)
    {
        if (listings_.size() >= folderLimit_) {
            reportFolderLimit();
            return true;
        }
        fileSystem_->addPath(folder);
        const std::optional<Listing> listing = listFolder(folder);
        if (!listing) {
            fileSystem_->removePath(folder);
            return false;
        }
        listings_.insert(folder, *listing);
        for (const QString& name : listing->names) {
            const QString path = childPath(folder, name);
            if (listing->entries.value(name).kind == FileEntry::Kind::directory)
                watchTree(path, measure);
            else if (measure)
                evaluate(path);
        }
        return true;
    }

    void forgetTree(const QString& folder)
    {
        QStringList gone;
        for (auto it = listings_.cbegin(); it != listings_.cend(); ++it)
            if (isBelow(it.key(), folder))
                gone.append(it.key());
        for (const QString& path : gone) {
            listings_.remove(path);
            fileSystem_->removePath(path);
        }
        QStringList tracked;
        for (auto it = pathStates_.cbegin(); it != pathStates_.cend(); ++it)
            if (isBelow(it.key(), folder))
                tracked.append(it.key());
        for (const QString& path : tracked)
            evaluate(path);
    }

    void directoryChanged(const QString& path)
    {
        if (reportedUnavailable_ || suspended_)
            return;
        if (!pendingFolders_.contains(path))
            pendingFolders_.append(path);
        if (!batchTimer_->isActive())
            batchTimer_->start();
    }

    void handleBatch()
    {
        const QStringList folders = std::exchange(pendingFolders_, {});
        if (reportedUnavailable_ || suspended_ || !rootIsIntact())
            return;
        for (const QString& folder : folders) {
            if (reportedUnavailable_)
                return;
            if (listings_.contains(folder))
                rescan(folder);
        }
    }

    void rescan(const QString& folder)
    {
        const std::optional<Listing> fresh = listFolder(folder);
        if (!fresh) {
            if (folder == root_)
                reportUnavailable();
            else
                forgetTree(folder);
            return;
        }
        const Listing previous = listings_.value(folder);
        listings_.insert(folder, *fresh);
        for (const QString& name : fresh->names) {
            const QString path = childPath(folder, name);
            const FileEntry entry = fresh->entries.value(name);
            const auto before = previous.entries.constFind(name);
            const bool known = before != previous.entries.constEnd();
            if (known && *before == entry)
                continue;
            if (known && !before->sameItem(entry)) {
                // Another item under the same name is a new file, measured afresh.
                if (before->kind == FileEntry::Kind::directory)
                    forgetTree(path);
                pathStates_.remove(path);
            }
            if (entry.kind == FileEntry::Kind::directory) {
                if (!listings_.contains(path))
                    watchTree(path, true);
                continue;
            }
            evaluate(path);
        }
        for (const QString& name : previous.names) {
            if (fresh->entries.contains(name))
                continue;
            const QString path = childPath(folder, name);
            if (previous.entries.value(name).kind == FileEntry::Kind::directory)
                forgetTree(path);
            else
                evaluate(path);
        }
    }

    // One reading of the item at `path`.
    void evaluate(const QString& path)
    {
        const std::optional<FileEntry> entry = FileEntry::read(path);
        if (!entry) {
            pathStates_.remove(path);
            return;
        }
        if (entry->kind != FileEntry::Kind::regularFile)
            return;
        const QString name = QFileInfo(path).fileName();
        if (FolderWatchLogic::isIgnoredFileName(name) || !FolderWatchLogic::isSupportedFileName(name, extensions_))
            return;
        const auto current = pathStates_.constFind(path);
        const std::optional<FolderWatchLogic::PathState> state
            = current == pathStates_.constEnd() ? std::nullopt : std::optional(*current);
        const FolderWatchLogic::Reading reading = FolderWatchLogic::read(state, std::uint64_t(entry->size));
        pathStates_.insert(path, reading.state);
        if (reading.ready) {
            qCInfo(log::folderWatcher).noquote() << "file ready:" << path;
            send(FolderWatchEvent::fileReady(path));
        } else if (!reading.state.isQueued()) {
            startPollTimerIfNeeded();
        }
    }

    bool hasTrackedFiles() const
    {
        return std::any_of(pathStates_.cbegin(), pathStates_.cend(),
            [](const FolderWatchLogic::PathState& state) { return !state.isQueued(); });
    }

    void startPollTimerIfNeeded()
    {
        if (!pollTimer_->isActive() && !suspended_ && !reportedUnavailable_)
            pollTimer_->start();
    }

    void pollTrackedFiles()
    {
        if (!rootIsIntact())
            return;
        QStringList tracked;
        for (auto it = pathStates_.cbegin(); it != pathStates_.cend(); ++it)
            if (!it->isQueued())
                tracked.append(it.key());
        if (tracked.isEmpty()) {
            pollTimer_->stop();
            return;
        }
        for (const QString& path : tracked)
            evaluate(path);
    }

    // The root must still be the folder first seen under its path: gone,
    // moved away or replaced by another folder, it is reported unavailable.
    bool rootIsIntact()
    {
        if (reportedUnavailable_)
            return false;
        const std::optional<FileEntry> root = FileEntry::read(root_);
        if (!root || root->kind != FileEntry::Kind::directory || !root->sameItem(rootIdentity_)) {
            reportUnavailable();
            return false;
        }
        return true;
    }

    void reportUnavailable()
    {
        if (reportedUnavailable_)
            return;
        reportedUnavailable_ = true;
        const QString message = Localized::string(
            "The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.",
            { QFileInfo(root_).fileName() });
        qCCritical(log::folderWatcher).noquote() << "folder watcher unavailable:" << root_;
        send(FolderWatchEvent::unavailable(message));
        pollTimer_->stop();
        batchTimer_->stop();
        pendingFolders_.clear();
        unwatchAll();
    }

    void reportFolderLimit()
    {
        if (reportedFolderLimit_)
            return;
        reportedFolderLimit_ = true;
        qCWarning(log::folderWatcher).noquote()
            << "folder watcher limit of" << folderLimit_ << "folders reached in" << root_;
        send(FolderWatchEvent::folderLimitReached(FolderWatchLogic::folderLimitMessage(root_, folderLimit_)));
    }

    void send(const FolderWatchEvent& event)
    {
        // Posted to the owner, so an event still pending when the owner is
        // destroyed is dropped with it.
        FolderWatcher* owner = owner_;
        QMetaObject::invokeMethod(
            owner, [owner, event] { emit owner->eventOccurred(event); }, Qt::QueuedConnection);
    }

    FolderWatcher* owner_;
    const QString root_;
    const QStringList extensions_;
    const qsizetype folderLimit_;
    FileEntry rootIdentity_;
    QFileSystemWatcher* fileSystem_ = nullptr;
    QTimer* pollTimer_ = nullptr;
    QTimer* batchTimer_ = nullptr;
    QHash<QString, FolderWatchLogic::PathState> pathStates_;
    QHash<QString, Listing> listings_;
    QStringList pendingFolders_;
    bool reportedUnavailable_ = false;
    bool reportedFolderLimit_ = false;
    bool suspended_ = false;
};

FolderWatcher::FolderWatcher(QString folderPath, QObject* parent)
    : FolderWatcher(std::move(folderPath), supportedMediaFileExtensions(), FolderWatchLogic::watchedFolderLimit, parent)
{
}

FolderWatcher::FolderWatcher(
    QString folderPath, QStringList supportedExtensions, qsizetype folderLimit, QObject* parent)
    : QObject(parent)
    , folderPath_(QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()))
    , thread_(std::make_unique<EventLoopThread>(QStringLiteral("app.mivato.Mivato.folder-watcher")))
    , worker_(new Worker(this, folderPath_, std::move(supportedExtensions), folderLimit))
{
    worker_->moveToThread(thread_->thread());
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->start(); }, Qt::QueuedConnection);

    QDBusConnection systemBus = QDBusConnection::systemBus();
    if (systemBus.isConnected())
        systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(prepareForSleep(bool)));
}

FolderWatcher::~FolderWatcher()
{
    // The worker's watches and timers belong to its thread: it is destroyed
    // there, after whatever it is doing, and only then is the thread ended.
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_->stop();
}

void FolderWatcher::suspendForSleep()
{
    // Waits, so that nothing changed after this returns is read before the wake.
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->suspend(); }, Qt::BlockingQueuedConnection);
}

void FolderWatcher::restartAfterWake()
{
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->restartAfterWake(); }, Qt::QueuedConnection);
}

void FolderWatcher::prepareForSleep(bool sleeping)
{
    if (sleeping)
        suspendForSleep();
    else
        restartAfterWake();
}
} // namespace mivato
