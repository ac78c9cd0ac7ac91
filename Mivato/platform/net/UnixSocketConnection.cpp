/*
 * Wraps one connected socket with blocking reads, timed waits and a mark of how long it has waited
 * for its peer. The server's accept thread reads that mark to pick a connection to shut down when
 * it is full, while the connection's own thread updates it, so it is a single atomic value.
 */
#include "platform/net/UnixSocketConnection.h"

#include "common/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mivato {

UnixSocketConnection::UnixSocketConnection(int descriptor)
    : descriptor_(descriptor)
    , waitingSince_(std::chrono::steady_clock::now().time_since_epoch().count())
{
}

UnixSocketConnection::~UnixSocketConnection()
{
    ::close(descriptor_);
}

std::size_t UnixSocketConnection::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, size);
        // A signal is no reason to end the connection, so the read is repeated.
        if (got < 0 && errno == EINTR)
            continue;
        return got > 0 ? std::size_t(got) : 0;
    }
}

UnixSocketConnection::Received UnixSocketConnection::readBefore(
    char* buffer, std::size_t size, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // Rounded up, so a remaining 0.4 ms waits 1 ms and does not count as expired. A deadline
        // already past returns timedOut even if bytes are waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return { 0, true };
        pollfd watched { descriptor_, POLLIN, 0 };
        // The cap of a minute keeps a distant deadline within poll's int; the loop then works out
        // the time left again.
        const int ready = ::poll(&watched, 1, int(std::min<std::chrono::milliseconds::rep>(left.count(), 60'000)));
        if (ready < 0 && errno != EINTR)
            return {};
        if (ready > 0)
            return { read(buffer, size), false };
    }
}

bool UnixSocketConnection::peerHungUp(std::chrono::milliseconds wait)
{
    // POLLIN is not asked for, so unread bytes do not end the wait early.
    pollfd watched { descriptor_, POLLRDHUP, 0 };
    const int ready = ::poll(&watched, 1, int(wait.count()));
    return ready > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool UnixSocketConnection::write(std::string_view bytes)
{
    return writeAll(descriptor_, bytes.data(), bytes.size());
}

void UnixSocketConnection::markWaiting()
{
    waitingSince_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

void UnixSocketConnection::markWorking()
{
    waitingSince_ = working;
}

std::optional<std::chrono::steady_clock::time_point> UnixSocketConnection::waitingSince() const
{
    // Loaded once, so the value tested is the value converted even if another thread changes the
    // mark.
    const auto ticks = waitingSince_.load();
    if (ticks == working)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(ticks));
}

// The descriptor stays open until the destructor, so its number cannot be reused while another
// thread still reads from it.
void UnixSocketConnection::shutDown()
{
    ::shutdown(descriptor_, SHUT_RDWR);
}

} // namespace mivato
