/*
 * Decides from a parsed line's kind, and from the method name for requests and notifications,
 * whether to answer, forward or ignore it. It only returns the decision; sending is left to the
 * caller.
 */
#include "MCPHelperRoute.h"

#include "MCPDispatchLogic.h"

namespace mivato {

MCPHelperRoute MCPHelperRoute::route(const MCPIncoming& incoming, bool includeYouTube)
{
    if (const auto* request = incoming.request()) {
        // Must come before respond, which does not know "tools/call" and would answer
        // methodNotFound.
        if (request->method == toolsCallMethod)
            return { ForwardToApplication { incoming } };
        return { Reply { MCPDispatchLogic::respond(*request, includeYouTube) } };
    }
    if (const auto* notification = incoming.notification()) {
        if (notification->method == cancelledNotificationMethod)
            return { ForwardToApplication { incoming } };
        return { Ignore {} };
    }
    if (std::holds_alternative<MCPIncoming::Batch>(incoming.value))
        return { ReplyWithoutID { MCPError::invalidRequest("Batch requests are not supported") } };
    if (const auto* malformed = std::get_if<MCPIncoming::Malformed>(&incoming.value))
        return { ReplyWithoutID { malformed->error } };
    // Only Empty is left here.
    return { Ignore {} };
}

} // namespace mivato
