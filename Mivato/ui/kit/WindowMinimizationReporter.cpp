/*
 * Watches the enclosing window through an event filter and passes its minimised state to the
 * action. Placing the widget and changing its parent both lead to rewatch, which moves the filter
 * and reports at once.
 */
#include "ui/kit/WindowMinimizationReporter.h"

#include <QEvent>

namespace mivato {
WindowMinimizationReporter::WindowMinimizationReporter(Action onChange, QWidget* parent)
    : QWidget(parent)
    , onChange_(std::move(onChange))
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a parent given, this calls the action before the constructor returns.
    rewatch();
}

WindowMinimizationReporter::~WindowMinimizationReporter()
{
    stopWatching();
}

bool WindowMinimizationReporter::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        rewatch();
    return QWidget::event(event);
}

bool WindowMinimizationReporter::eventFilter(QObject* object, QEvent* event)
{
    // Maximising raises this event too, so the action can receive the same value twice in a row.
    if (object == watched_ && event->type() == QEvent::WindowStateChange)
        report();
    return QWidget::eventFilter(object, event);
}

void WindowMinimizationReporter::rewatch()
{
    stopWatching();
    // Without a parent, window() would return this widget itself.
    if (!parentWidget())
        return;
    watched_ = window();
    watched_->installEventFilter(this);
    report();
}

void WindowMinimizationReporter::stopWatching()
{
    // The QPointer turns null when the window is destroyed, so no filter is removed from a dead
    // object.
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = nullptr;
}

void WindowMinimizationReporter::report()
{
    if (watched_ && onChange_)
        onChange_(watched_->isMinimized());
}
} // namespace mivato
