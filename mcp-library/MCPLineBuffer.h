#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mivato {

// Cuts the bytes read from standard input into lines at 0x0A. Lines keep a
// carriage return and surrounding white space; a line that is not valid UTF-8
// is dropped silently; bytes after the last newline wait for theirs.
class MCPLineBuffer {
public:
    std::vector<std::string> append(std::string_view chunk);

    const std::string& pending() const { return pending_; }

private:
    std::string pending_;
};

} // namespace mivato
