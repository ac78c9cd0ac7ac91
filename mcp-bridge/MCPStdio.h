#pragma once
#include "MCPLineStream.h"
#include "MCPLineWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace mivato {

// Newline-delimited JSON-RPC on standard input and output.
namespace MCPStdio {

inline constexpr const char* readerThreadName = "mcp-stdin";

// The lines of `fd`, read on a thread of their own that starts at once. A line
// that is not valid UTF-8 is still delivered (as the raw bytes), so that the
// request loop answers it instead of leaving the client waiting.
std::shared_ptr<MCPLineStream> lineStream(int fd);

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
