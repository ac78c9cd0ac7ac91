#pragma once
#include "MCPNotification.h"
#include "MCPValue.h"
#include "MCPWireProgress.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace mivato {

// The bridge's bookkeeping of calls in flight: the client's request id to the
// call's own wire id and back, the client's progress token, and whether the
// client cancelled the call. A plain value without locks; its owner serialises
// access.
class MCPCancellationRegistry {
public:
    struct Call {
        std::string externalID;
        std::optional<MCPValue> progressToken; // kept exactly as received
        bool cancelled = false;

        bool operator==(const Call&) const = default;
    };

    // Records a new call and returns its wire id, a fresh random UUID. A later
    // call under the same external id takes over the external id's entry; the
    // earlier call stays until it is removed.
    std::string registerCall(const std::string& externalID, std::optional<MCPValue> progressToken);

    std::optional<std::string> wireID(const std::string& externalID) const;
    std::size_t count() const { return calls_.size(); }

    void markCancelled(const std::string& wireID);
    // Forgets the call, and its external id's entry whatever wire id it holds.
    void remove(const std::string& wireID);

    // Whether a response for the call may still be delivered: false only for a
    // registered, cancelled call.
    bool isLive(const std::string& wireID) const;

    // "notifications/progress" for a registered, uncancelled call that has a
    // progress token; nothing otherwise.
    std::optional<MCPNotification> progressNotification(const MCPWireProgress& progress) const;

    const std::map<std::string, Call>& calls() const { return calls_; }

private:
    std::map<std::string, Call> calls_;
    std::map<std::string, std::string> wireIDsByExternalID_;
};

} // namespace mivato
