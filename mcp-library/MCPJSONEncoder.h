#pragma once
#include "MCPResponse.h"
#include "MCPValue.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "MCPWireRequest.h"
#include "MCPWireResponse.h"

#include <nlohmann/json.hpp>
#include <string>

namespace mivato {

// The library's one JSON writer: compact (one line, no spaces), the members of
// every object sorted by key, "/" written as itself. Text that is not valid
// UTF-8 is written with U+FFFD in place of the bad bytes, as a Unicode string
// type would have held it, so a file name never collapses a whole result.
//
// Values and the envelopes that carry one (responses, wire requests and
// frames) are written straight from the value, never through a copy into a
// second JSON tree, so a large tool result costs one pass. Every form gives
// the same bytes as writing its `toJson()`.
class MCPJSONEncoder {
public:
    // Throws MCPEncodingError when the value holds a NaN or infinite number;
    // nothing is written then.
    std::string encode(const nlohmann::json& json) const;
    std::string encode(const MCPValue& value) const;
    std::string encode(const MCPResponse& response) const;
    std::string encode(const MCPWireRequest& request) const;
    std::string encode(const MCPWireResponse& response) const;
    std::string encode(const MCPWireInboundFrame& frame) const;
    std::string encode(const MCPWireOutboundFrame& frame) const;

    template <typename T>
    requires requires(const T& t)
    {
        {
            t.toJson()
            } -> std::convertible_to<nlohmann::json>;
    }
    std::string encode(const T& value) const { return encode(nlohmann::json(value.toJson())); }
};

// The process-wide writer, made once on first use from any thread.
const MCPJSONEncoder& mcpJSONEncoder();

} // namespace mivato
