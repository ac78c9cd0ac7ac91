#pragma once
// Which video links an AI client may have the app fetch: https links to the
// video site only, and only when every address the host resolves to is public.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mivato::MCPURLPolicy {
inline constexpr const char* mainDomain = "youtube.com";
inline constexpr const char* shortLinkDomain = "youtu.be";

enum class Reason { scheme, host, unresolvedHost, privateAddress };

struct Decision {
    bool allowed = false;
    Reason reason = Reason::scheme; // meaningful only when !allowed
    static Decision allow() { return { true, Reason::scheme }; }
    static Decision reject(Reason reason) { return { false, reason }; }
    bool isAllowed() const { return allowed; }
    friend bool operator==(const Decision& a, const Decision& b)
    {
        return a.allowed == b.allowed && (a.allowed || a.reason == b.reason);
    }
};

// The parts of a link the policy looks at. Parsed by our own strict reader:
// no scheme or no authority gives empty fields; a host with characters that
// cannot appear in a host name is left empty.
struct ParsedURL {
    std::optional<std::string> scheme;
    std::optional<std::string> host; // brackets of an IPv6 literal removed
};
ParsedURL parse(const std::string& url);

using Resolver = std::function<std::vector<std::string>(const std::string& host)>;

Decision evaluate(const ParsedURL& url, const Resolver& resolver);
Decision evaluate(const std::string& url, const Resolver& resolver);

// The system resolver (getaddrinfo), numeric address texts in its order.
std::vector<std::string> resolveAddresses(const std::string& host);

// Address tests, exposed for the callers' own checks and the tests.
bool isPrivateOrLocal(const std::string& address); // unparsable counts as private
} // namespace mivato::MCPURLPolicy
