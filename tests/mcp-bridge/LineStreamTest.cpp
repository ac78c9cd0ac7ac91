// The queue between the bridge's standard-input reader and its request loop.
#include "MCPLineStream.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

// Each round fills the stream up to one limit from the test thread, then lets a second thread
// offer one more line, which must wait until a line is taken.
TEST(LineStream, TheReaderWaitsWhileTheLoopIsBehindByTheLineOrByteLimit)
{
    struct Case {
        const char* name;
        std::vector<std::string> queued; // taken at once
    };
    const std::vector<Case> cases {
        { "lines", std::vector<std::string>(MCPLineStream::maxLines, "{}") },
        { "bytes", { std::string(MCPLineStream::maxBytes, 'x') } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        MCPLineStream stream;
        for (const auto& line : testCase.queued)
            stream.yield(line);
        std::atomic<bool> yielded = false;
        std::thread reader([&] {
            stream.yield("next");
            yielded = true;
            stream.finish();
        });
        // A yield that did not wait would normally set the flag well within this pause. A slow
        // machine cannot make a correct stream fail here.
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(yielded);
        // Taking one line makes room for the waiting one.
        EXPECT_EQ(stream.next(), testCase.queued.front());
        reader.join();
        EXPECT_TRUE(yielded);
        // One queued line is already gone and "next" has joined, so the count is unchanged: 1 - 1
        // + 1 = 1 in the byte case. The loop ends because finish() makes next() return nothing
        // once the queue is empty.
        std::size_t rest = 0;
        std::optional<std::string> last;
        while (auto line = stream.next()) {
            ++rest;
            last = std::move(line);
        }
        EXPECT_EQ(rest, testCase.queued.size());
        EXPECT_EQ(last, "next");
    }
}
