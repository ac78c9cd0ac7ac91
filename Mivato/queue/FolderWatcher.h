#pragma once
// Watches one folder and its subfolders for media files and announces each
// once it has finished being written: at the third reading in a row that
// finds one size, a reading being the start-up scan, a change noticed in its
// folder, or a tick of a half-second poll that runs while any file is being
// measured. When the folder is deleted, moved, replaced or cannot be listed,
// it says so once and then stays passive. It watches at most
// FolderWatchLogic::watchedFolderLimit folders and says so once when a tree
// holds more. Nothing in the folder is ever changed.
//
//     auto watcher = std::make_unique<FolderWatcher>(path);   // starts at once
//     QObject::connect(watcher.get(), &FolderWatcher::eventOccurred, owner,
//         [](const FolderWatchEvent& event) { ... });
//     watcher.reset();                                          // stops; no later event
//
// Thread rule: made, used and destroyed on the GUI thread, where its events
// arrive in order. The watching itself runs on a thread of its own
// ("app.mivato.Mivato.folder-watcher"); destroying the watcher stops that
// thread first, and an event not yet delivered is dropped with it.
#include "queue/FolderWatchEvent.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace mivato {
class EventLoopThread;

class FolderWatcher : public QObject {
    Q_OBJECT
public:
    // `supportedExtensions` (lower case) is taken once; by default the
    // extensions of the supported media types. `folderLimit` is the most
    // folders watched, the watched one included.
    explicit FolderWatcher(QString folderPath, QObject* parent = nullptr);
    FolderWatcher(
        QString folderPath, QStringList supportedExtensions, qsizetype folderLimit, QObject* parent = nullptr);
    ~FolderWatcher() override;

    const QString& folderPath() const { return folderPath_; }

    // Sleep and wake of the machine (logind's PrepareForSleep when a system
    // bus exists). Going to sleep stops reading changes; waking rescans the
    // folders, watches them again and measures what arrived meanwhile. Both
    // do nothing once the folder was reported unavailable. Suspending returns
    // once the watcher has stopped reading.
    void suspendForSleep();
    void restartAfterWake();

signals:
    void eventOccurred(const FolderWatchEvent& event);

private slots:
    void prepareForSleep(bool sleeping);

private:
    class Worker;

    QString folderPath_;
    std::unique_ptr<EventLoopThread> thread_;
    Worker* worker_ = nullptr; // lives on thread_
};
} // namespace mivato
