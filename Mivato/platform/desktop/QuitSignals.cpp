/*
 * Ends the application on SIGTERM or SIGINT through two pipes. The signal handler writes the
 * number to both: one wakes the event loop, which asks Qt to quit, the other a watchdog thread
 * that enforces the time limits. The watchdog goes from idle to waiting for the loop and then for
 * the teardown, and ends the process itself when a phase runs out. The pipes and the saved
 * handlers are shared by the whole process, so two instances must not exist together.
 */
#include "platform/desktop/QuitSignals.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace mivato {
namespace {
int pipeEnds[2] = { -1, -1 };
// Wakes the watchdog: a signal's number, or one of the words below.
int watchEnds[2] = { -1, -1 };
// Both words lie above the signal numbers handled here (SIGINT is 2, SIGTERM 15), so one byte can
// carry either kind.
constexpr unsigned char loopEndedWord = 0xfe;
constexpr unsigned char stopWord = 0xff;
struct sigaction previousTerm { };
struct sigaction previousInt { };

void onSignal(int number)
{
    // The handler can interrupt code between a failed call and its look at errno, which the writes
    // below may change.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    if (watchEnds[1] >= 0) [[maybe_unused]]
        const ssize_t woken = ::write(watchEnds[1], &byte, 1);
    errno = saved;
}

void wake(unsigned char word)
{
    if (watchEnds[1] >= 0) [[maybe_unused]]
        const ssize_t written = ::write(watchEnds[1], &word, 1);
}

// The next word within `timeout` (negative: without limit); 0 when none came.
unsigned char nextWord(std::chrono::milliseconds timeout)
{
    pollfd entry { watchEnds[0], POLLIN, 0 };
    const int ready = ::poll(&entry, 1, int(timeout.count()));
    unsigned char word = 0;
    if (ready > 0 && ::read(watchEnds[0], &word, 1) == 1)
        return word;
    return 0;
}
} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QuitSignals(Timing {}, parent)
{
}

QuitSignals::QuitSignals(Timing timing, QObject* parent)
    : QObject(parent)
    , timing_(timing)
{
    // Non-blocking at both ends: the handler must not hang on a full pipe, and the loop in `drain`
    // ends when the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCCritical(log::environment).noquote() << "quit signals not handled: no pipe";
        return;
    }
    if (::pipe2(watchEnds, O_CLOEXEC) != 0) {
        qCCritical(log::environment).noquote() << "quitting is not watched: no pipe";
        watchEnds[0] = watchEnds[1] = -1;
    } else {
        watchdog_ = std::thread([this] { watch(); });
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitSignals::drain);
    // Installed last, when the pipes and the notifier are ready to take a signal.
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

QuitSignals::~QuitSignals()
{
    if (pipeEnds[0] < 0)
        return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    // The previous handlers are already back, so a new signal no longer writes here. The watchdog
    // is joined before its pipe is closed, as it may still be polling it.
    if (watchdog_.joinable()) {
        wake(stopWord);
        watchdog_.join();
        ::close(watchEnds[0]);
        ::close(watchEnds[1]);
        watchEnds[0] = watchEnds[1] = -1;
    }
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::setLastWrites(std::function<void()> lastWrites)
{
    // Set before the loop runs; the watchdog reads it only after a signal.
    lastWrites_ = std::move(lastWrites);
}

void QuitSignals::loopEnded(int status)
{
    // Stored before the wake, since the watchdog reads it only after that word has arrived.
    endedStatus_ = status;
    wake(loopEndedWord);
}

void QuitSignals::drain()
{
    unsigned char byte = 0;
    int last = 0;
    // Empties the pipe, so signals that came together cause one quit and the last number is
    // reported: 15 then 2 gives 2.
    while (::read(pipeEnds[0], &byte, 1) == 1)
        last = byte;
    if (last == 0)
        return;
    qCInfo(log::environment).noquote() << "quitting on signal" << last;
    emit received(last);
    QCoreApplication::quit();
}

void QuitSignals::watch()
{
    using std::chrono::milliseconds;
    // Idle until a signal or the end of the loop; then only the next phase
    // or the stop can come before the limit runs out.
    unsigned char word = nextWord(milliseconds(-1));
    if (word == stopWord)
        return;
    if (word != loopEndedWord) {
        // The limit is fixed once, so further signals do not extend it: with a grace of 3000 ms,
        // one arriving after 1000 ms leaves 2000 ms.
        const auto limit = std::chrono::steady_clock::now() + timing_.loopGrace;
        do {
            const auto left = std::chrono::duration_cast<milliseconds>(limit - std::chrono::steady_clock::now());
            // A remainder of zero or less must not reach poll, where a negative timeout waits
            // without limit.
            word = left.count() > 0 ? nextWord(left) : 0;
        } while (word != 0 && word != stopWord && word != loopEndedWord);
        if (word == stopWord)
            return;
        if (word == 0)
            forceEnd(0, true);
    }
    const auto limit = std::chrono::steady_clock::now() + timing_.teardownGrace;
    do {
        const auto left = std::chrono::duration_cast<milliseconds>(limit - std::chrono::steady_clock::now());
        word = left.count() > 0 ? nextWord(left) : 0;
    } while (word != 0 && word != stopWord);
    if (word == 0)
        forceEnd(endedStatus_, false);
}

void QuitSignals::forceEnd(int status, bool writeLast)
{
    if (writeLast) {
        qCCritical(log::environment).noquote()
            << QStringLiteral("the event loop did not end within %1 ms of the quit signal; ending without it")
                   .arg(timing_.loopGrace.count());
        if (lastWrites_) {
            // The writes may wait on a store that is stuck too: they get a
            // bounded time, on a thread of their own, and then the end comes anyway.
            struct Finished {
                std::mutex lock;
                std::condition_variable changed;
                bool done = false;
            };
            // Shared with the detached thread, which may still take the lock after the wait below
            // has given up.
            auto finished = std::make_shared<Finished>();
            std::thread([finished, lastWrites = lastWrites_] {
                lastWrites();
                const std::lock_guard hold(finished->lock);
                finished->done = true;
                finished->changed.notify_all();
            }).detach();
            std::unique_lock hold(finished->lock);
            // The predicate also covers writes that finish before the wait begins, when the
            // notification would be missed.
            if (!finished->changed.wait_for(hold, timing_.lastWritesGrace, [&] { return finished->done; }))
                qCCritical(log::environment).noquote() << "the last writes did not finish in time";
        }
    } else {
        qCCritical(log::environment).noquote()
            << QStringLiteral("the teardown did not end within %1 ms of the event loop; ending without it")
                   .arg(timing_.teardownGrace.count());
    }
    // _Exit runs no destructors or exit handlers and may leave stdio buffers unwritten, so they
    // are flushed by hand.
    std::fflush(nullptr);
    std::_Exit(status);
}
} // namespace mivato
