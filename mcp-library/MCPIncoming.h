#pragma once
#include "MCPError.h"
#include "MCPNotification.h"
#include "MCPRequest.h"
#include "MCPValue.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <variant>
#include <vector>

namespace mivato {

// What one line from the AI client is.
struct MCPIncoming {
    struct Batch {
        std::vector<MCPValue> elements;
        bool operator==(const Batch&) const = default;
    };
    struct Malformed {
        MCPError error; // what to send back
        bool operator==(const Malformed&) const = default;
    };
    struct Empty {
        bool operator==(const Empty&) const = default;
    };

    std::variant<MCPRequest, MCPNotification, Batch, Malformed, Empty> value;

    const MCPRequest* request() const { return std::get_if<MCPRequest>(&value); }
    const MCPNotification* notification() const { return std::get_if<MCPNotification>(&value); }

    bool operator==(const MCPIncoming&) const = default;

    // Never fails: trims Unicode white space and line breaks, then an empty
    // line is Empty, text that is not one JSON value is −32700 "Parse error",
    // an array is a Batch, an object is classified by fromObject, anything else
    // is −32600 "Invalid Request".
    static MCPIncoming parse(std::string_view line);

    // An object with an "id" member (any value) must decode as a request,
    // one without as a notification; otherwise −32600 "Invalid Request".
    static MCPIncoming fromObject(const nlohmann::json& object);
};

} // namespace mivato
