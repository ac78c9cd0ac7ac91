#include "MCPStdio.h"

#include "MCPLineBuffer.h"
#include "common/MCPWorkerThread.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace mivato::MCPStdio {

std::shared_ptr<MCPLineStream> lineStream(int fd)
{
    auto stream = std::make_shared<MCPLineStream>();
    MCPWorkerThread::start(readerThreadName, [fd, stream] { readLines(fd, *stream); });
    return stream;
}

void readLines(int fd, MCPLineStream& stream)
{
    MCPLineBuffer buffer;
    bool overlong = false; // dropping the rest of a line past maxLineLength
    std::array<char, 65536> chunk;
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        // The buffer drops a line that is not UTF-8 without a trace; fed one
        // line at a time, a dropped line shows and is passed on as it came.
        std::string_view rest(chunk.data(), static_cast<std::size_t>(count));
        while (!rest.empty()) {
            const auto newline = rest.find('\n');
            if (newline == std::string_view::npos) {
                if (overlong)
                    break;
                buffer.append(rest);
                if (buffer.pending().size() > maxLineLength) {
                    buffer = MCPLineBuffer();
                    overlong = true;
                }
                break;
            }
            if (overlong) {
                stream.yield(std::string(unreadableLine));
                overlong = false;
                rest.remove_prefix(newline + 1);
                continue;
            }
            const std::string_view tail = rest.substr(0, newline);
            std::string raw = buffer.pending();
            auto lines = buffer.append(rest.substr(0, newline + 1));
            if (!lines.empty()) {
                stream.yield(std::move(lines.front()));
            } else {
                raw.append(tail);
                stream.yield(std::move(raw));
            }
            rest.remove_prefix(newline + 1);
        }
    }
    stream.finish();
}

std::int64_t writeStandardOutput(const char* start, std::size_t count)
{
    if (start == nullptr || count == 0)
        return 0;
    for (;;) {
        const ssize_t written = ::write(STDOUT_FILENO, start, count);
        if (written >= 0)
            return written;
        if (errno == EINTR)
            continue;
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
    }
}

MCPLineWriter& stdoutWriter()
{
    // Never destroyed: the process ends with _exit while threads may write.
    static auto* writer = new MCPLineWriter(writeStandardOutput);
    return *writer;
}

} // namespace mivato::MCPStdio
