#pragma once
#include "MCPValue.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace mivato {

// The library's one JSON reader: exactly one JSON value of any kind, nothing
// before or after it but white space. Text that is not valid UTF-8, holds a NUL
// byte or nests deeper than MCPValue::maxNestingDepth is refused.
class MCPJSONDecoder {
public:
    // Throws MCPDecodingError.
    nlohmann::json decode(std::string_view text) const;
    MCPValue decodeValue(std::string_view text) const;

    // Reads a typed value through its `fromJson`; decoding errors pass through.
    template <typename T> T decode(std::string_view text) const { return T::fromJson(decode(text)); }
};

// The process-wide reader, made once on first use from any thread.
const MCPJSONDecoder& mcpJSONDecoder();

} // namespace mivato
