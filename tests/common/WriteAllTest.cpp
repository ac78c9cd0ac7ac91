/*
 * Tests that writeAll delivers a whole buffer despite partial and interrupted writes, and that it
 * reports failure through errno. For delivery, a slow reader thread drains the other end while a
 * timer signal keeps breaking into the blocked writer.
 */
#include "common/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

using namespace mivato;

namespace {

// Interrupts every blocking write of this process once a millisecond.
class SignalStorm {
public:
    SignalStorm()
    {
        struct sigaction action { };
        action.sa_handler = [](int) {};
        ::sigaction(SIGALRM, &action, &previous_); // no SA_RESTART: writes fail with EINTR
        const itimerval every { { 0, 1000 }, { 0, 1000 } };
        ::setitimer(ITIMER_REAL, &every, nullptr);
    }
    // The timer is stopped before the old action returns; a late SIGALRM meeting the default
    // action would end the process.
    ~SignalStorm()
    {
        const itimerval off {};
        ::setitimer(ITIMER_REAL, &off, nullptr);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }

private:
    struct sigaction previous_ { };
};

// Reads until end of file or a real error. The signal can interrupt this thread's read too, so
// EINTR is retried.
std::string drain(int fd)
{
    std::string received;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return received;
        received.append(chunk, std::size_t(count));
        std::this_thread::sleep_for(std::chrono::microseconds(50)); // keep the writer blocking
    }
}

} // namespace

TEST(WriteAll, EveryByteArrivesThroughPipesAndSocketsWhileSignalsInterrupt)
{
    // Four MiB is far more than a pipe or socket normally buffers, so the writer has to block.
    std::string data(4 << 20, '\0');
    // i * 7 alone repeats every 256 bytes; i / 4096 shifts the pattern per block, so byte 0 is 0
    // but byte 4096 is 1. Lost or swapped blocks therefore show up.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 4096);
    for (const bool socket : { false, true }) {
        SCOPED_TRACE(socket ? "socket" : "pipe");
        int fds[2];
        ASSERT_EQ(socket ? ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) : ::pipe(fds), 0);
        std::string received;
        // Started before the write, which would otherwise block for good once the buffer is full.
        std::thread reader([&] { received = drain(fds[0]); });
        {
            const SignalStorm storm;
            EXPECT_TRUE(writeAll(fds[1], data.data(), data.size())) << std::strerror(errno);
        }
        ::close(fds[1]);
        // Closing the write end above is what gives drain its end of file; received may be read
        // only after the join.
        reader.join();
        ::close(fds[0]);
        // Compared outside EXPECT_EQ so that a failure prints a size and not megabytes of data.
        EXPECT_TRUE(received == data) << received.size();
    }
}

TEST(WriteAll, APeerThatHasGoneIsEPIPEWithoutASignal)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::close(fds[0]);
    // The default action of SIGPIPE would end this test program here.
    errno = 0;
    EXPECT_FALSE(writeAll(fds[1], "x", 1));
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[1]);

    // Reset so that the EPIPE from above can't linger into this check.
    errno = 0;
    EXPECT_FALSE(writeAll(-1, "x", 1));
    EXPECT_EQ(errno, EBADF);
}
