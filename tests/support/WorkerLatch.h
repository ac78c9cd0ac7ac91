#pragma once
// Proves without timing that work runs off the GUI thread: the latch holds a
// named worker step (WorkerStepSeam) when the worker reaches it, and while it
// is held the test shows that the GUI thread still handles an event posted
// meanwhile; then it releases the step and checks the result. A GUI thread
// that did the step itself would wait at the latch and never answer.
//
//     test::WorkerLatch latch("text-lines");
//     startTheWork();
//     ASSERT_TRUE(latch.waitUntilHeld());
//     EXPECT_TRUE(test::guiThreadAnswers());
//     latch.release();
//     ASSERT_TRUE(test::spinUntil([&] { return workDone(); }, 10s));
//
// Other steps pass untouched; every arrival at the named step waits until
// `release`, after which later arrivals pass. The destructor releases.
#include "base/WorkerStepSeam.h"
#include "support/SpinUntil.h"

#include <QMetaObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace mivato::test {
class WorkerLatch {
public:
    explicit WorkerLatch(std::string step)
        : state_(std::make_shared<State>())
    {
        state_->step = std::move(step);
        WorkerStepSeam::setHook([state = state_](const char* reached) {
            if (state->step != reached)
                return;
            std::unique_lock lock(state->mutex);
            // Held there, the GUI thread could never show that it answers.
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                ++state->onGuiThread;
                return;
            }
            ++state->held;
            state->changed.wait(lock, [&] { return state->released; });
        });
    }
    ~WorkerLatch()
    {
        release();
        WorkerStepSeam::setHook({});
    }
    WorkerLatch(const WorkerLatch&) = delete;
    WorkerLatch& operator=(const WorkerLatch&) = delete;

    // How many workers reached the step so far.
    int held() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->held;
    }

    // How many times the GUI thread itself ran the step (and was let through).
    int onGuiThread() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->onGuiThread;
    }

    // Turns the GUI thread's event loop until a worker waits at the step;
    // false at once when the GUI thread ran the step itself.
    bool waitUntilHeld(std::chrono::milliseconds timeout = std::chrono::seconds(20)) const
    {
        spinUntil([this] { return held() > 0 || onGuiThread() > 0; }, timeout);
        return held() > 0 && onGuiThread() == 0;
    }

    void release()
    {
        {
            const std::lock_guard lock(state_->mutex);
            state_->released = true;
        }
        state_->changed.notify_all();
    }

private:
    struct State {
        std::string step;
        mutable std::mutex mutex;
        std::condition_variable changed;
        int held = 0;
        int onGuiThread = 0;
        bool released = false;
    };
    std::shared_ptr<State> state_;
};

// Posts an event to the GUI thread and turns its loop until it was handled.
inline bool guiThreadAnswers(std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    auto answered = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [answered] { *answered = true; }, Qt::QueuedConnection);
    return spinUntil([&] { return *answered; }, timeout);
}
} // namespace mivato::test
