/*
 * Derives a request's status from its stored decision and the time passed in, and maps each status
 * to a fixed text. Nothing is stored or updated, so a request expires simply by being asked about
 * late enough.
 */
#include "MCPConfirmationLogic.h"

namespace mivato::MCPConfirmationLogic {
Status status(const std::optional<Request>& request, Clock::time_point now)
{
    if (!request)
        return Status::unknown;
    // A decision outranks the deadline, so an answered request never turns into an expired one.
    if (request->decision)
        return *request->decision == Decision::confirmed ? Status::confirmed : Status::denied;
    const auto deadline
        = request->createdAt + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(request->ttl));
    // The deadline itself is already too late: with a ttl of 60, second 59 is pending and second
    // 60 is expired. A ttl of zero expires at once.
    return now < deadline ? Status::pending : Status::expired;
}

const char* message(Status status)
{
    switch (status) {
    case Status::pending:
        return "Waiting for the user to confirm or deny this action in Mivato. Ask again shortly.";
    case Status::confirmed:
        return "The user confirmed this action, and it has been performed.";
    case Status::denied:
        return "The user denied this action. It was not performed.";
    case Status::expired:
        return "This confirmation request expired before the user responded, and the action was not performed. "
               "Create a new request if it is still needed.";
    case Status::unknown:
        break;
    }
    return "No confirmation request exists for this id \u2014 it may be mistyped or already cleaned up. "
           "Create a new request if the action is still needed.";
}
} // namespace mivato::MCPConfirmationLogic
