/*
 * Holds one process-wide flag, repainting when a call on the application's thread changes it.
 */
#include "ui/kit/ReduceTransparency.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <atomic>

namespace mivato {
namespace {
std::atomic<bool> reduced { false };
}

bool reduceTransparency()
{
    return reduced.load(std::memory_order_relaxed);
}

void setReduceTransparency(bool on)
{
    if (reduced.exchange(on, std::memory_order_relaxed) == on)
        return;
    // Off the GUI thread, or before the application exists, the value is stored but nothing
    // repaints.
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}
} // namespace mivato
