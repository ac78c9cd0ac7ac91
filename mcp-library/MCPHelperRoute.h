#pragma once
#include "MCPError.h"
#include "MCPIncoming.h"
#include "MCPResponse.h"

#include <string_view>
#include <variant>

namespace mivato {

// What the bridge does with one incoming line.
struct MCPHelperRoute {
    struct Reply {
        MCPResponse response;
        bool operator==(const Reply&) const = default;
    };
    struct ReplyWithoutID {
        MCPError error; // written with a null id
        bool operator==(const ReplyWithoutID&) const = default;
    };
    struct ForwardToApplication {
        MCPIncoming incoming; // the request or notification, unchanged
        bool operator==(const ForwardToApplication&) const = default;
    };
    struct Ignore {
        bool operator==(const Ignore&) const = default;
    };

    static constexpr std::string_view toolsCallMethod = "tools/call";
    static constexpr std::string_view cancelledNotificationMethod = "notifications/cancelled";

    std::variant<Reply, ReplyWithoutID, ForwardToApplication, Ignore> value;

    bool operator==(const MCPHelperRoute&) const = default;

    // Tool calls and cancellations go to the application, other requests are
    // answered here, other notifications and empty lines are ignored, batches
    // and malformed lines get an error without id.
    static MCPHelperRoute route(const MCPIncoming& incoming, bool includeYouTube);
};

} // namespace mivato
