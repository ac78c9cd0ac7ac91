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
#include <cstddef>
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
    // The whole of `bytes`, or false.
    bool write(std::string_view bytes);

private:
    int descriptor_;
};
} // namespace mivato
