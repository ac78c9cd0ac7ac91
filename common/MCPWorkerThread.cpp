/*
 * Runs a callable on a new thread with a fixed stack size. Both start functions go through launch,
 * which hands a heap-allocated job to runJob on the new thread; they differ in the detach state.
 */
#include "common/MCPWorkerThread.h"

#include <memory>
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
    // An exception that leaves the body finds no handler on this thread and ends the process, so a
    // job must catch its own.
    job->body();
    return nullptr;
}

pthread_t launch(const std::string& name, std::function<void()> job, int detachState)
{
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, stackSize);
    ::pthread_attr_setdetachstate(&attributes, detachState);
    auto owned = std::make_unique<Job>(Job { name, std::move(job) });
    pthread_t thread;
    const int result = ::pthread_create(&thread, &attributes, runJob, owned.get());
    ::pthread_attr_destroy(&attributes);
    if (result != 0)
        throw std::system_error(result, std::generic_category());
    // Ownership moves once the thread exists; on failure the throw above still frees the job. The
    // thread may already have deleted it here, so it must not be touched.
    owned.release();
    return thread;
}

} // namespace

void start(const std::string& name, std::function<void()> job)
{
    launch(name, std::move(job), PTHREAD_CREATE_DETACHED);
}

pthread_t startJoinable(const std::string& name, std::function<void()> job)
{
    return launch(name, std::move(job), PTHREAD_CREATE_JOINABLE);
}

void join(pthread_t thread)
{
    ::pthread_join(thread, nullptr);
}

} // namespace mivato::MCPWorkerThread
