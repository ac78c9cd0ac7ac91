/*
 * Starts a child with posix_spawn and talks to it through the parent's ends of its pipes. Output
 * is collected in one buffer from which readLine cuts lines, and linesWithin is a loop around
 * readLine, so both take from the same stream. waitForExit collects the exit status and notes that
 * in exited_, which tells the destructor whether there is still a child to kill. standardError
 * reads to the end of its pipe, so it belongs after the child's exit.
 */
#include "Subprocess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace mivato::test {

namespace {

using Clock = std::chrono::steady_clock;

// Inherited entries whose name is overridden are dropped before the overrides are added, so that
// no such name appears twice; for "PATH=/bin" the name compared is "PATH".
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!overrides.count(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : overrides)
        entries.push_back(name + "=" + value);
    return entries;
}

} // namespace

Subprocess::Subprocess(const Options& options)
{
    int input[2], output[2], error[2];
    // Close-on-exec keeps the original pipe ends out of the child. Otherwise it would hold the
    // writing end of its own standard input and never see the input end. The dup2 copies below do
    // not carry the flag.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    if (options.outputPipeSize > 0)
        ::fcntl(output[1], F_SETPIPE_SZ, options.outputPipeSize);
    // The flag belongs to the open pipe end, which the child shares after dup2, so setting it here
    // makes the child's own writes non-blocking. The parent's reading end is not affected.
    if (options.nonBlockingOutput)
        ::fcntl(output[1], F_SETFL, ::fcntl(output[1], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (options.pipes) {
        ::posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        ::posix_spawn_file_actions_adddup2(&actions, error[1], 2);
    } else {
        for (int fd = 0; fd < 3; ++fd)
            ::posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    auto environment = mergedEnvironment(options.environment);
    // The pointer arrays refer into the strings of environment, executable and arguments, which
    // must stay alive and unchanged until the spawn call. Both arrays end with a null pointer, as
    // exec requires.
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string executable = options.executable;
    std::vector<std::string> arguments = options.arguments;
    std::vector<char*> argv { executable.data() };
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto spawn = executable.find('/') == std::string::npos ? ::posix_spawnp : ::posix_spawn;
    // The spawn functions return the error number instead of setting errno, so the message below
    // is made from result.
    const int result = spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    ::close(error[1]);
    // The parent has closed the child's ends by now; if it kept them, reading output or standard
    // error would never reach the end.
    input_ = input[1];
    output_ = output[0];
    error_ = error[0];
    if (result != 0)
        throw std::runtime_error("cannot start " + executable + ": " + std::strerror(result));
}

Subprocess::~Subprocess()
{
    // Once the status has been collected, the system may give the process id to another process,
    // so only an uncollected child is killed and waited for.
    if (!exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (const int fd : { input_, output_, error_ })
        if (fd >= 0)
            ::close(fd);
}

// A pipe may accept only part of the bytes, so the loop goes on from what was taken. It blocks
// while the pipe is full and the child is not reading.
void Subprocess::write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(input_, bytes.data() + done, bytes.size() - done);
        if (count <= 0)
            throw std::runtime_error("cannot write to the child");
        done += std::size_t(count);
    }
}

void Subprocess::closeInput()
{
    ::close(input_);
    // The destructor skips negative descriptors, so this keeps it from closing the same number
    // twice.
    input_ = -1;
}

void Subprocess::closeOutput()
{
    ::close(output_);
    output_ = -1;
}

std::optional<std::string> Subprocess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Buffered lines are served before the clock is looked at, so one read that brought
        // several lines satisfies several calls, even with a timeout of zero.
        if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            buffer_.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || output_ < 0)
            return std::nullopt;
        pollfd entry { output_, POLLIN, 0 };
        // Both a timeout and an interrupted poll go back to the top, where the remaining time is
        // worked out afresh.
        if (::poll(&entry, 1, int(left)) <= 0)
            continue;
        char chunk[65536];
        const ssize_t count = ::read(output_, chunk, sizeof chunk);
        // At the end of the output, a last piece without a line feed stays in the buffer and is
        // not returned.
        if (count <= 0)
            return std::nullopt;
        buffer_.append(chunk, std::size_t(count));
    }
}

std::vector<std::string> Subprocess::linesWithin(std::chrono::milliseconds duration)
{
    std::vector<std::string> lines;
    const auto deadline = Clock::now() + duration;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return lines;
        if (auto line = readLine(left))
            lines.push_back(std::move(*line));
    }
}

std::optional<int> Subprocess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        // The status can be collected only once; a later call finds no child and returns nothing
        // after its timeout.
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            exited_ = true;
            // An exit with status 3 gives 3, and a child killed by SIGKILL gives -9.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string Subprocess::standardError()
{
    std::string text;
    char chunk[4096];
    ssize_t count;
    while ((count = ::read(error_, chunk, sizeof chunk)) > 0)
        text.append(chunk, std::size_t(count));
    return text;
}

} // namespace mivato::test
