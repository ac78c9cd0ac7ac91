/*
 * Starts detached POSIX threads with a fixed stack size, passing each a heap-allocated Job that
 * the new thread takes over and frees once its body has returned.
 */
#include "MCPWorkerThread.h"

#include <memory>
#include <pthread.h>
#include <system_error>

namespace mivato::MCPWorkerThread {

namespace {

struct Job {
    std::string name;
    std::function<void()> body;
};

void* runJob(void* argument)
{
    const std::unique_ptr<Job> job(static_cast<Job*>(argument));
    ::pthread_setname_np(::pthread_self(), job->name.substr(0, 15).c_str());
    // Nothing here catches exceptions, and one that escapes a thread ends the process, so a body
    // must handle its own.
    job->body();
    return nullptr;
}

} // namespace

void start(const std::string& name, std::function<void()> job)
{
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, stackSize);
    ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    auto owned = std::make_unique<Job>(Job { name, std::move(job) });
    pthread_t thread;
    const int result = ::pthread_create(&thread, &attributes, runJob, owned.get());
    ::pthread_attr_destroy(&attributes);
    if (result != 0)
        throw std::system_error(result, std::generic_category());
    // The thread owns the Job once it has been created and may already have freed it, so the
    // pointer is only let go, not used. When creation fails, the throw above leaves it to the
    // unique_ptr.
    owned.release();
}

} // namespace mivato::MCPWorkerThread
