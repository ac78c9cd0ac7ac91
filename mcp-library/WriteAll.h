#pragma once
// Writes every byte of `data` to `fd`, retrying after interrupted and short
// writes. Returns false with errno set when the system refuses a write.
#include <cstddef>

namespace mivato {
bool writeAll(int fd, const char* data, std::size_t size);
} // namespace mivato
