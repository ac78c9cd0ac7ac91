// The capture's buffer state is shared by three threads: the read callback
// appends, the control worker resets, stops accepting and drains, and the
// GUI thread polls the level. Run the three at once under ThreadSanitizer.
#include "platform/audio/CaptureBufferState.h"
#include "platform/audio/SampleBufferRelay.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace mivato;

TEST(CaptureBufferHandoff, ReadCallbackWorkerAndGuiThreadShareTheStateSafely)
{
    auto state = std::make_shared<CaptureBufferState>();
    SampleBufferRelay relay(*state);
    std::atomic<int> flowing { 0 };
    std::atomic<int> live { 0 };
    relay.onAudioFlowing = [&] { ++flowing; };
    relay.onMicrophoneLive = [&] { ++live; };
    const auto level = [state] { return state->peak(); };

    std::atomic<bool> done { false };
    std::thread readCallback([&] {
        std::vector<float> stereo(640);
        for (int round = 0; !done; ++round) {
            for (std::size_t i = 0; i < stereo.size(); ++i)
                stereo[i] = float((round + int(i)) % 7) / 10.0f;
            relay.deliver(16000, 2, stereo.data(), stereo.size());
            if (round % 50 == 0)
                relay.deliver(0, 2, stereo.data(), stereo.size());
        }
    });
    std::thread controlWorker([&] {
        std::size_t drained = 0;
        for (int capture = 0; capture < 300; ++capture) {
            state->reset();
            state->setAcceptingBuffers(true);
            std::this_thread::yield();
            state->setAcceptingBuffers(false);
            drained += state->drain().size();
        }
        EXPECT_GT(drained + 1, 0u);
        done = true;
    });
    float highest = 0;
    while (!done)
        highest = std::max(highest, level());
    readCallback.join();
    controlWorker.join();
    EXPECT_LE(highest, 0.6f + 1e-6f);
    EXPECT_GE(flowing.load(), live.load());
}
