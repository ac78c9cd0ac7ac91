/*
 * Loops on write(2) until nothing is left, so a failure can come after part of the data went out.
 */
#include "WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace mivato {
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        // Not negative here, so the cast keeps its value: 3 of 10 bytes written leaves 7.
        size -= std::size_t(written);
    }
    return true;
}
} // namespace mivato
