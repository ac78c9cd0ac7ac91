#pragma once
#include <cstddef>

namespace mivato {

// Writes all `size` bytes of `data` to `fd`, blocking until they are out.
//
// An interrupted write (EINTR) is retried. Any other failure, and a write that
// makes no progress (EIO then), stops at once: false is returned with errno
// set, and the bytes before the failure stay written. On a socket a peer that
// has gone is EPIPE, never SIGPIPE, so no caller has to mask the signal.
//
//     if (!writeAll(fd, bytes.data(), bytes.size()))
//         throw std::system_error(errno, std::generic_category());
//
// Safe from any thread; concurrent writers to one descriptor must serialise
// themselves if their bytes are not to interleave.
bool writeAll(int fd, const char* data, std::size_t size);

} // namespace mivato
