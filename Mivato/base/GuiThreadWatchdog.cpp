/*
 * Two timers on two threads share one state block: the GUI thread stamps the time of its latest
 * beat, and the watcher thread compares that stamp with the limit. An event filter on the
 * application records what the GUI thread began last, so a report can name it. The watcher reads
 * only the shared block, so it can report while the GUI thread is stuck. The destructor deletes
 * the watcher's timer on its own thread before it stops that thread.
 */
#include "base/GuiThreadWatchdog.h"

#include "base/EventLoopThread.h"
#include "base/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <atomic>
#include <mutex>

namespace mivato {
namespace {
qint64 nowNanoseconds()
{
    // The steady clock never jumps, so setting the system time cannot look like a stall.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// The beats are atomics; the event fields change together and so share the mutex. No receiver
// pointer is kept, since the receiver may be gone when a report is written.
struct GuiThreadWatchdog::Shared {
    qint64 limitNanoseconds = 0;
    std::atomic<qint64> lastBeat { 0 };
    // The event the GUI thread began last; read by the watcher only when it reports.
    std::mutex mutex;
    const char* receiverClass = "";
    QString receiverName;
    int eventType = 0;
    qint64 eventBegan = 0;
    // The last beat before a stall the watcher reported; the next beat ends it.
    std::atomic<qint64> reportedBeat { -1 };

    QString describeEvent()
    {
        const std::lock_guard lock(mutex);
        if (eventBegan == 0)
            return QStringLiteral("no event yet");
        // The key is null for a type number without a name, such as an application's own event
        // type.
        const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(eventType);
        QString text = QStringLiteral("%1 (%2) to %3")
                           .arg(type ? QString::fromLatin1(type) : QStringLiteral("event"))
                           .arg(eventType)
                           .arg(QString::fromLatin1(receiverClass));
        if (!receiverName.isEmpty())
            text += QStringLiteral(" \"%1\"").arg(receiverName);
        return text + QStringLiteral(", begun %1 ms ago").arg((nowNanoseconds() - eventBegan) / 1'000'000);
    }

    void check()
    {
        const qint64 beat = lastBeat.load();
        const qint64 overdue = nowNanoseconds() - beat;
        // The second test gives one report per stall: later checks find the same beat, already
        // reported.
        if (overdue <= limitNanoseconds || beat == reportedBeat)
            return;
        reportedBeat = beat;
        qCWarning(log::guiStall).noquote() << QStringLiteral("GUI thread stalled: no answer for %1 ms, handling %2")
                                                  .arg(overdue / 1'000'000)
                                                  .arg(describeEvent());
    }
};

bool GuiThreadWatchdog::wanted()
{
#ifndef NDEBUG
    return true;
#else
    return qEnvironmentVariable("MIVATO_GUI_WATCHDOG") == u"1";
#endif
}

std::unique_ptr<GuiThreadWatchdog> GuiThreadWatchdog::installIfWanted()
{
    return wanted() ? std::make_unique<GuiThreadWatchdog>(defaultLimit) : nullptr;
}

GuiThreadWatchdog::GuiThreadWatchdog(std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>())
    , beats_(new QTimer(this))
    , watching_(std::make_unique<EventLoopThread>(QStringLiteral("app.mivato.Mivato.gui-watchdog")))
    , watcher_(new QTimer)
{
    shared_->limitNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count();
    // Stamped before the watcher starts; from zero, the first check would count all time since the
    // clock's epoch.
    shared_->lastBeat = nowNanoseconds();
    // A few beats per limit: a stall is seen within a fifth of the limit of crossing it.
    const auto interval = std::max(limit / 5, std::chrono::milliseconds(1));
    connect(beats_, &QTimer::timeout, this, &GuiThreadWatchdog::beat);
    // 250 ms gives a beat every 50 ms; a limit under 5 ms divides to zero and is raised to 1 ms.
    beats_->start(interval);
    watcher_->setInterval(interval);
    // Possible only because this timer has no parent: Qt does not move an object that has one.
    watcher_->moveToThread(watching_->thread());
    connect(watcher_, &QTimer::timeout, watcher_, [shared = shared_] { shared->check(); });
    QTimer* watcher = watcher_;
    // A timer must be started from its own thread, so the start is queued there.
    QMetaObject::invokeMethod(watcher, [watcher] { watcher->start(); });
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

GuiThreadWatchdog::~GuiThreadWatchdog()
{
    // The watcher's timer belongs to its thread: it goes there, then the thread ends.
    QTimer* watcher = watcher_;
    // Blocks until the timer is deleted, which needs the watcher's event loop still running.
    QMetaObject::invokeMethod(
        watcher, [watcher] { delete watcher; }, Qt::BlockingQueuedConnection);
    watching_->stop();
}

void GuiThreadWatchdog::beat()
{
    const qint64 now = nowNanoseconds();
    const qint64 previous = shared_->lastBeat.exchange(now);
    // True only if the beat just replaced was the one reported, so short delays stay silent.
    if (previous == shared_->reportedBeat.load())
        qCWarning(log::guiStall).noquote()
            << QStringLiteral("GUI thread stall ended after %1 ms").arg((now - previous) / 1'000'000);
}

bool GuiThreadWatchdog::eventFilter(QObject* receiver, QEvent* event)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->receiverClass = receiver->metaObject()->className();
    shared_->receiverName = receiver->objectName();
    shared_->eventType = int(event->type());
    shared_->eventBegan = nowNanoseconds();
    // False lets the event go on to its receiver.
    return false;
}
} // namespace mivato
