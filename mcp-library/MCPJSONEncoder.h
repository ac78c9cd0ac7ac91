#pragma once
#include "MCPValue.h"

#include <nlohmann/json.hpp>
#include <string>

namespace mivato {

// The library's one JSON writer: compact (one line, no spaces), the members of
// every object sorted by key, "/" written as itself. Text that is not valid
// UTF-8 is written with U+FFFD in place of the bad bytes, as a Unicode string
// type would have held it, so a file name never collapses a whole result.
class MCPJSONEncoder {
public:
    // Throws MCPEncodingError when the value holds a NaN or infinite number;
    // nothing is written then.
    std::string encode(const nlohmann::json& json) const;
    std::string encode(const MCPValue& value) const;

    template <typename T>
    requires requires(const T& t)
    {
        {
            t.toJSON()
            } -> std::convertible_to<nlohmann::json>;
    }
    std::string encode(const T& value) const { return encode(nlohmann::json(value.toJSON())); }
};

// The process-wide writer, made once on first use from any thread.
const MCPJSONEncoder& mcpJSONEncoder();

} // namespace mivato
