#pragma once
#include "MCPLineStream.h"
#include "MCPLineWriter.h"
#include "MCPWireFraming.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace mivato {

// Newline-delimited JSON-RPC on standard input and output.
namespace MCPStdio {

inline constexpr const char* readerThreadName = "mcp-stdin";

// The lines of `fd`, read on a thread of their own that starts at once. A line
// that is not valid UTF-8 is still delivered (as the raw bytes), so that the
// request loop answers it instead of leaving the client waiting.
std::shared_ptr<MCPLineStream> lineStream(int fd);

// No request longer than the socket's frame limit could reach the application,
// so the reader keeps no more of a line than this: the rest of a longer line is
// dropped as it arrives, and the line is handed on as unreadableLine.
inline constexpr std::size_t maxLineLength = MCPWireFraming::maxFrameLength;
// A NUL byte never parses, so the loop answers it with the parse error that
// the dropped line deserved.
inline constexpr std::string_view unreadableLine { "\0", 1 };

// The reader thread's body: reads whatever is available until end of input or
// a read error, then finishes the stream. A last line without a line feed is
// discarded.
void readLines(int fd, MCPLineStream& stream);

// One write(2) on descriptor 1, repeated on EINTR; any other failure throws
// std::system_error with errno (EIO when errno is not set).
std::int64_t writeStandardOutput(const char* start, std::size_t count);

// The process-wide writer through which every message reaches standard output.
MCPLineWriter& stdoutWriter();

} // namespace MCPStdio

} // namespace mivato
