#pragma once
// The longest stall of the GUI thread while it runs: a 1 ms timer on the GUI
// thread measures its own lateness, and the gap still open counts when the
// figure is read, so work done synchronously on the GUI thread between two
// turns of the event loop is seen too.
//
//     GuiStallProbe probe;
//     startWork();
//     probe.turnUntil([&] { return workDone(); }, 30s);
//     std::printf("longest stall %.0f ms\n", probe.longestMs());
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>

class GuiStallProbe {
public:
    GuiStallProbe()
    {
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setInterval(1);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { tick(); });
        since_.start();
        ticker_.start();
    }

    // The longest time the GUI thread went without turning its loop, beyond
    // the timer's own interval.
    double longestMs() const { return std::max(longestMs_, openGapMs()); }
    void reset()
    {
        longestMs_ = 0;
        since_.restart();
    }

    // Turns the event loop until `done` holds; whether it did in time.
    template <typename Done> bool turnUntil(Done done, std::chrono::milliseconds timeout)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeout.count())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    }

private:
    double openGapMs() const { return std::max(0.0, double(since_.nsecsElapsed()) / 1e6 - 1.0); }
    void tick()
    {
        longestMs_ = std::max(longestMs_, openGapMs());
        since_.restart();
    }

    QTimer ticker_;
    QElapsedTimer since_;
    double longestMs_ = 0;
};
