#pragma once
// Turns SIGTERM and SIGINT into a normal quit of the Qt application: the
// signal handler only writes a byte into a pipe, and the event loop, woken by
// it, calls QCoreApplication::quit, so `aboutToQuit` observers and every
// destructor run as after "Quit Mivato". A second signal while the first is
// being handled is ignored.
//
//     QApplication app(argc, argv);
//     QuitSignals quitSignals;   // lives until the event loop ends
//
// Thread rule: make it on the GUI thread, once per process; the previous
// handlers come back when it goes.
#include <QObject>
#include <memory>

class QSocketNotifier;

namespace mivato {
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    // Right before the quit is asked for; the signal number.
    void received(int signalNumber);

private:
    void drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};
} // namespace mivato
