#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mivato::test {

// A child program with its standard streams on pipes (or /dev/null), killed at
// the end if it is still running.
class Subprocess {
public:
    struct Options {
        std::string executable; // searched in PATH when it has no slash
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment; // added to (or replacing in) ours
        bool pipes = true; // standard streams on pipes, else on /dev/null
        bool nonBlockingOutput = false; // the child's standard output refuses to block
        int outputPipeSize = 0; // 0: the system's default
    };

    explicit Subprocess(const Options& options);
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    pid_t pid() const { return pid_; }

    void write(const std::string& bytes);
    void closeInput();
    void closeOutput();
    int outputFD() const { return output_; }

    // The next line of standard output without its line feed; nothing when
    // none came within the time or the output ended.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Every line that arrives within `duration`.
    std::vector<std::string> linesWithin(std::chrono::milliseconds duration);

    // The exit status once the child has ended (−signal when killed by one);
    // nothing when it is still running after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // All of standard error; call once the child has ended.
    std::string standardError();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int error_ = -1;
    std::string buffer_;
    bool exited_ = false;
};

} // namespace mivato::test
