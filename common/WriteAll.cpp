#include "common/WriteAll.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace mivato {

bool writeAll(int fd, const char* data, std::size_t size)
{
    // send() carries MSG_NOSIGNAL; the first ENOTSOCK shows a file or pipe, and
    // every later piece goes through write().
    bool socket = true;
    while (size > 0) {
        ssize_t written = socket ? ::send(fd, data, size, MSG_NOSIGNAL) : ::write(fd, data, size);
        if (written < 0 && socket && errno == ENOTSOCK) {
            socket = false;
            continue;
        }
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace mivato
