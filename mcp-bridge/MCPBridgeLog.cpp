#include "MCPBridgeLog.h"

#include "common/WriteAll.h"

#include <string>
#include <unistd.h>

namespace mivato::MCPBridgeLog {

void warning(std::string_view text)
{
    std::string line = "mivato-mcp: ";
    line.append(text);
    line.push_back('\n');
    // One write per line, so that lines from several threads do not mix.
    [[maybe_unused]] const bool written = writeAll(STDERR_FILENO, line.data(), line.size());
}

std::string_view describeCurrentException() noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace mivato::MCPBridgeLog
