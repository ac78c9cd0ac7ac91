#pragma once
// Turns SIGTERM and SIGINT into a normal quit of the Qt application: the
// signal handler only writes a byte into a pipe, and the event loop, woken by
// it, calls QCoreApplication::quit, so `aboutToQuit` observers and every
// destructor run as after "Quit Mivato". A second signal while the first is
// being handled is ignored.
//
// Ending never hangs on a busy or stuck GUI thread: a watchdog thread, woken
// by the same signal, gives the event loop `loopGrace` to end; when it has
// not, the watchdog lets the last writes finish (`setLastWrites`) and ends
// the program with status 0. Once the loop has ended (`loopEnded`), the
// teardown gets `teardownGrace` before the program ends with the loop's
// status whatever the teardown is doing.
//
//     QApplication app(argc, argv);
//     QuitSignals quitSignals;   // lives until the teardown is done
//     quitSignals.setLastWrites([&] { stores.flush(); });
//     const int status = QApplication::exec();
//     quitSignals.loopEnded(status);
//
// Thread rule: make it on the GUI thread, once per process; the previous
// handlers come back when it goes. The last writes run on the watchdog's
// thread while the GUI thread is still in the event loop, so they must be
// safe there (waiting for the stores' workers is).
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QSocketNotifier;

namespace mivato {
class QuitSignals : public QObject {
    Q_OBJECT
public:
    struct Timing {
        std::chrono::milliseconds loopGrace { 3000 };
        std::chrono::milliseconds lastWritesGrace { 2000 };
        std::chrono::milliseconds teardownGrace { 8000 };
    };

    explicit QuitSignals(QObject* parent = nullptr);
    QuitSignals(Timing timing, QObject* parent = nullptr);
    ~QuitSignals() override;

    // Runs at most once, on the watchdog's thread, when the event loop did
    // not end in time after a signal; the program ends after it, or after
    // `lastWritesGrace` when it takes longer.
    void setLastWrites(std::function<void()> lastWrites);
    // The event loop has ended with `status`: from now on the program ends
    // within `teardownGrace`.
    void loopEnded(int status);

signals:
    // Right before the quit is asked for; the signal number.
    void received(int signalNumber);

private:
    void drain();
    void watch();
    [[noreturn]] void forceEnd(int status, bool writeLast);

    Timing timing_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> lastWrites_;
    int endedStatus_ = 0;
    std::thread watchdog_;
};
} // namespace mivato
