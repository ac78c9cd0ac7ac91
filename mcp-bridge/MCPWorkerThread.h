#pragma once
#include <functional>
#include <string>

namespace mivato {

// Every blocking job of the bridge runs once on a thread of its own, so that
// nothing waiting on the client, the socket or the application holds up
// anything else.
namespace MCPWorkerThread {

inline constexpr std::size_t stackSize = 1'048'576;

// Starts a detached thread with a 1 MiB stack under `name` (at most 15
// characters, the kernel's limit) and returns at once. Throws std::system_error
// when no thread can be made.
void start(const std::string& name, std::function<void()> job);

} // namespace MCPWorkerThread

} // namespace mivato
