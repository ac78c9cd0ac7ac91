#pragma once
// Tells in the log when the GUI thread stops answering: a timer on the GUI
// thread beats a few times per limit, and a watcher on a thread of its own
// logs a beat overdue by more than the limit, naming the event the GUI thread
// began last (its type, the receiver's class and object name), and once the
// beats come again, how long the stall lasted. It only logs; nothing fails on
// a stall.
//
// On in debug builds and wherever MIVATO_GUI_WATCHDOG=1 (the tests set it),
// off otherwise: looking at every event costs a little on each.
//
//     QApplication app(argc, argv);
//     const auto watchdog = GuiThreadWatchdog::installIfWanted(); // goes before the application
//
// Thread rule: made and destroyed on the GUI thread, while the application
// object lives: its watcher thread must not outlive the application's teardown.
#include <QObject>
#include <chrono>
#include <memory>

class QTimer;

namespace mivato {
class EventLoopThread;

class GuiThreadWatchdog : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultLimit { 250 };

    // Whether this build or the environment asks for the watchdog.
    static bool wanted();
    // A watchdog over the application object's thread, when wanted; none otherwise.
    static std::unique_ptr<GuiThreadWatchdog> installIfWanted();

    explicit GuiThreadWatchdog(std::chrono::milliseconds limit = defaultLimit, QObject* parent = nullptr);
    ~GuiThreadWatchdog() override;

    struct Shared;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void beat();

    std::shared_ptr<Shared> shared_;
    QTimer* beats_;
    std::unique_ptr<EventLoopThread> watching_;
    QTimer* watcher_;
};
} // namespace mivato
