/*
 * Starts the application's executable as a detached child process. launch derives the
 * application's path from the bridge's own and hands it to the injected opener; openDetached is
 * the opener that forRunningBridge supplies. launch turns any failure of the opener into one
 * error. Once the child exists, failing to start its waiter thread no longer counts as a failure.
 */
#include "MCPAppLauncher.h"

#include "MCPConnectError.h"
#include "MCPConnectLogic.h"
#include "common/MCPWorkerThread.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace mivato {

namespace {

// Ties both spawn objects to a scope, so they are destroyed when a check throws halfway. Copying
// is off because a copy would destroy them twice.
class SpawnSettings {
public:
    SpawnSettings()
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    ~SpawnSettings()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// The posix_spawn calls return the error number instead of setting errno, so the result itself
// goes into the exception.
void check(int result)
{
    if (result != 0)
        throw std::system_error(result, std::generic_category());
}

} // namespace

MCPAppLauncher::MCPAppLauncher(std::optional<std::string> bridgeExecutablePath, OpenApplication openApplication)
    : bridgeExecutablePath_(std::move(bridgeExecutablePath))
    , openApplication_(std::move(openApplication))
{
}

MCPAppLauncher MCPAppLauncher::forRunningBridge()
{
    return MCPAppLauncher(runningExecutablePath(), openDetached);
}

void MCPAppLauncher::launch() const
{
    const auto unavailable = MCPConnectError::launchServicesUnavailable();
    if (!bridgeExecutablePath_)
        throw unavailable;
    const auto application = MCPConnectLogic::applicationExecutablePath(*bridgeExecutablePath_);
    if (!application)
        throw unavailable;
    try {
        openApplication_(*application);
    } catch (...) {
        throw unavailable;
    }
}

void MCPAppLauncher::openDetached(const std::string& executablePath)
{
    SpawnSettings settings;
    for (const int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
        check(::posix_spawn_file_actions_addopen(
            &settings.actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0));
    // The bridge ignores SIGPIPE, and ignored signals survive exec.
    sigset_t defaults;
    ::sigfillset(&defaults);
    // The mask of blocked signals is inherited too; an empty one keeps the child from starting
    // with signals that the calling thread had blocked.
    sigset_t emptyMask;
    ::sigemptyset(&emptyMask);
    check(::posix_spawnattr_setsigdefault(&settings.attributes, &defaults));
    check(::posix_spawnattr_setsigmask(&settings.attributes, &emptyMask));
    // Without their flags the two signal sets stored above would be ignored.
    check(::posix_spawnattr_setflags(
        &settings.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
    // argv takes writable char pointers, hence the copy; the null after it ends the list.
    std::string path = executablePath;
    std::array<char*, 2> arguments { path.data(), nullptr };
    pid_t child = 0;
    check(::posix_spawn(&child, path.c_str(), &settings.actions, &settings.attributes, arguments.data(), environ));
    try {
        MCPWorkerThread::start("mcp-reaper", [child] {
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
        });
    } catch (const std::system_error&) {
        // The application runs; without a waiter it only lingers as a zombie
        // until the bridge ends.
    }
}

std::optional<std::string> MCPAppLauncher::runningExecutablePath()
{
    std::array<char, 4096> buffer;
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path without an error and adds no terminator, so a result that fills
    // all 4096 bytes counts as truncated, and the string is built from the length.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

} // namespace mivato
