#pragma once
// One accepted connection of a UnixSocketServer. It owns the descriptor and
// closes it when it goes away.
//
//     char buffer[65536];
//     while (std::size_t got = connection.read(buffer, sizeof buffer)) { ... }
//     connection.write(bytes);   // false once the peer is gone; never a SIGPIPE
//
// Reads belong to one thread (the connection's own); writes may come from any
// thread but a caller that writes from several must serialise them itself.
// The waiting mark and shutDown may be used from any thread.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mivato {
class UnixSocketConnection {
public:
    explicit UnixSocketConnection(int descriptor);
    ~UnixSocketConnection();
    UnixSocketConnection(const UnixSocketConnection&) = delete;
    UnixSocketConnection& operator=(const UnixSocketConnection&) = delete;

    // Up to `size` bytes; 0 when the peer closed or the read failed.
    std::size_t read(char* buffer, std::size_t size);

    struct Received {
        std::size_t bytes = 0; // 0: closed, failed or timed out
        bool timedOut = false;
    };
    // As read, but gives up when nothing arrives before `deadline`.
    Received readBefore(char* buffer, std::size_t size, std::chrono::steady_clock::time_point deadline);
    // Whether the peer hung up, waiting at most `wait` for it. Bytes the peer
    // sent before hanging up stay unread.
    bool peerHungUp(std::chrono::milliseconds wait);
    // The whole of `bytes`, or false.
    bool write(std::string_view bytes);

    // Whether the connection waits for its peer (from now on) or works for
    // it. A new connection waits from the moment it was accepted.
    void markWaiting();
    void markWorking();
    // Since when it has been waiting for its peer; none while it works.
    std::optional<std::chrono::steady_clock::time_point> waitingSince() const;
    // Ends the connection in both directions from any thread: a read in
    // progress returns as if the peer had hung up.
    void shutDown();

private:
    int descriptor_;
    // Steady-clock ticks; `working` while the connection works for its peer.
    static constexpr std::chrono::steady_clock::rep working = std::chrono::steady_clock::rep(-1);
    std::atomic<std::chrono::steady_clock::rep> waitingSince_;
};
} // namespace mivato
