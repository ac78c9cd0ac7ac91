#pragma once
// A named thread that runs nothing but an event loop, for a component whose
// timers and file-system notifications must be handled away from the GUI
// thread, in order. Objects are moved onto it with `moveToThread(thread())`;
// they must be destroyed there (or after `stop`), never from another thread
// while it runs.
//
//     EventLoopThread thread_ { QStringLiteral("app.mivato.Mivato.folder-watcher") };
//     worker->moveToThread(thread_.thread());
//     ...
//     QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
//     thread_.stop();
//
// Thread rule: made, stopped and destroyed on one thread other than its own.
#include <QString>
#include <memory>

class QThread;

namespace mivato {
class EventLoopThread {
public:
    explicit EventLoopThread(const QString& name); // started at once
    ~EventLoopThread(); // stops
    EventLoopThread(const EventLoopThread&) = delete;
    EventLoopThread& operator=(const EventLoopThread&) = delete;

    QThread* thread() const { return thread_.get(); }
    // Ends the event loop and waits for the thread; later calls do nothing.
    void stop();

private:
    std::unique_ptr<QThread> thread_;
};
} // namespace mivato
