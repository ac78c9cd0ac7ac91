#pragma once
#include <functional>
#include <pthread.h>
#include <string>

namespace mivato {

// Every blocking job of the bridge, and every thread of the application's
// socket server, runs on a thread of its own with a small fixed stack: a
// connection costs one such thread for as long as it is open, so the stack is
// what an open connection costs.
namespace MCPWorkerThread {

inline constexpr std::size_t stackSize = 1'048'576;

// Starts a detached thread with a 1 MiB stack under `name` (at most 15
// characters, the kernel's limit) and returns at once. Throws std::system_error
// when no thread can be made.
void start(const std::string& name, std::function<void()> job);

// The same, but the thread is joinable: whoever starts it must join it once.
pthread_t startJoinable(const std::string& name, std::function<void()> job);
void join(pthread_t thread);

} // namespace MCPWorkerThread

} // namespace mivato
