#pragma once
// When a destructive tool's confirmation request is pending, decided or
// expired, and what the AI client is told about each.
#include <chrono>
#include <optional>
#include <string>

namespace mivato::MCPConfirmationLogic {
using Clock = std::chrono::system_clock;

enum class Decision { confirmed, denied };
enum class Status { pending, confirmed, denied, expired, unknown };

struct Request {
    std::string id; // canonical UUID text
    Clock::time_point createdAt;
    double ttl = 0; // seconds
    std::optional<Decision> decision;
    friend bool operator==(const Request&, const Request&) = default;
};

Status status(const std::optional<Request>& request, Clock::time_point now);
const char* message(Status status);
} // namespace mivato::MCPConfirmationLogic
