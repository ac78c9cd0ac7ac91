#include "base/EventLoopThread.h"

#include <QThread>

namespace mivato {
EventLoopThread::EventLoopThread(const QString& name)
    : thread_(std::make_unique<QThread>())
{
    // The object name becomes the system's name of the thread, as debuggers show it.
    thread_->setObjectName(name);
    thread_->start();
}

EventLoopThread::~EventLoopThread()
{
    stop();
}

void EventLoopThread::stop()
{
    if (!thread_->isRunning())
        return;
    thread_->quit();
    thread_->wait();
}
} // namespace mivato
