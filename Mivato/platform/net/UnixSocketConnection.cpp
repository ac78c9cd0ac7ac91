#include "platform/net/UnixSocketConnection.h"

#include "WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace mivato {

UnixSocketConnection::UnixSocketConnection(int descriptor)
    : descriptor_(descriptor)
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
        if (got < 0 && errno == EINTR)
            continue;
        return got > 0 ? std::size_t(got) : 0;
    }
}

bool UnixSocketConnection::write(std::string_view bytes)
{
    return writeAll(descriptor_, bytes.data(), bytes.size());
}

} // namespace mivato
