/*
 * Decides whether a link may be used: it must be https, name the main domain, one of its
 * subdomains or the short-link domain, and resolve to no private or local address. parse()
 * extracts the scheme and host and leaves unset what it cannot accept; evaluate() then checks
 * scheme, host, lookup and addresses in that order and returns the first reason for refusal. The
 * lookup is passed in as a resolver, and resolveAddresses() does it through the system. The
 * functions share no state.
 */
#include "common/MCPURLPolicy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cctype>
#include <netdb.h>
#include <sys/socket.h>

namespace mivato::MCPURLPolicy {
namespace {
// The unsigned char parameter matters: std::tolower is undefined for the negative values that a
// plain char can hold.
std::string lowercased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The first character must be a letter; digits, plus, minus and dot may only follow. "h2" passes
// and "2h" does not.
bool isSchemeCharacter(unsigned char c, bool first)
{
    return std::isalpha(c) || (!first && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
}

// A host made only of the characters a DNS name or an address literal uses;
// anything else (percent escapes, backslashes, spaces) leaves no host, so the
// link is refused rather than guessed at.
bool isPlainHost(const std::string& host)
{
    return std::all_of(host.begin(), host.end(),
        [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == ':'; });
}

bool isPrivateIPv4(const std::array<unsigned char, 4>& a)
{
    return a[0] == 10 || a[0] == 127 || (a[0] == 169 && a[1] == 254) || (a[0] == 172 && a[1] >= 16 && a[1] <= 31)
        || (a[0] == 192 && a[1] == 168)
        // Not routable to the public: "this network" and carrier-grade NAT.
        || a[0] == 0 || (a[0] == 100 && a[1] >= 64 && a[1] <= 127);
}

bool isPrivateIPv6(const std::array<unsigned char, 16>& b)
{
    const bool firstTenZero = std::all_of(b.begin(), b.begin() + 10, [](unsigned char x) { return x == 0; });
    const bool first15Zero
        = firstTenZero && std::all_of(b.begin() + 10, b.begin() + 15, [](unsigned char x) { return x == 0; });
    if (first15Zero && (b[15] == 1 || b[15] == 0)) // ::1 and the unspecified ::
        return true;
    // Unique local addresses, fc00::/7. The mask ignores the lowest bit, so first bytes 0xFC and
    // 0xFD both match.
    if ((b[0] & 0xFE) == 0xFC)
        return true;
    // Link-local addresses, fe80::/10. Only the top two bits of the second byte count, so 0x80 to
    // 0xBF match.
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80)
        return true;
    if (firstTenZero && b[10] == 0xFF && b[11] == 0xFF)
        return isPrivateIPv4({ b[12], b[13], b[14], b[15] });
    return false;
}

// Strict dotted-quad: four decimal parts 0-255, nothing else (inet_pton rules).
std::optional<std::array<unsigned char, 4>> parseIPv4(const std::string& text)
{
    std::array<unsigned char, 4> out {};
    if (::inet_pton(AF_INET, text.c_str(), out.data()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::array<unsigned char, 16>> parseIPv6(const std::string& text)
{
    std::array<unsigned char, 16> out {};
    if (::inet_pton(AF_INET6, text.c_str(), out.data()) != 1) // a zone suffix does not parse
        return std::nullopt;
    return out;
}

// Expects a lowercase host, since the comparisons are exact. The dot is part of the compared
// ending: if the main domain were "b.c", "a.b.c" would pass but "xab.c" would not. The length
// check requires at least one character before that dot and keeps the subtraction from wrapping
// below zero.
bool isAllowedHost(const std::string& host)
{
    const std::string main = mainDomain;
    if (host == main || host == shortLinkDomain)
        return true;
    return host.size() > main.size() + 1
        && host.compare(host.size() - main.size() - 1, std::string::npos, "." + main) == 0;
}
} // namespace

// Returns what has been accepted so far at each early exit. A scheme without a host therefore
// means that the part after the colon was refused, and evaluate() can tell the two cases apart.
ParsedURL parse(const std::string& url)
{
    ParsedURL parsed;
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return parsed;
    for (size_t i = 0; i < colon; ++i) {
        if (!isSchemeCharacter(static_cast<unsigned char>(url[i]), i == 0))
            return parsed;
    }
    parsed.scheme = url.substr(0, colon);
    if (url.compare(colon + 1, 2, "//") != 0)
        return parsed;
    const size_t start = colon + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Readers disagree on backslashes and blanks in an authority; refuse them.
    if (std::any_of(
            authority.begin(), authority.end(), [](unsigned char c) { return c == '\\' || c <= 0x20 || c == 0x7F; }))
        return parsed;
    // User information goes first, up to the last @. It may contain a colon itself, so cutting the
    // port first would turn "user:pw@host" into "user".
    if (const auto at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    std::string host;
    // An IPv6 literal is full of colons, so its brackets mark the host instead of the first colon:
    // "[::1]:443" gives "::1". Without a closing bracket no host is set.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return parsed;
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (isPlainHost(host))
        parsed.host = host;
    return parsed;
}

// The scheme and name are checked before the resolver is called, so no lookup is made for a host
// outside the allowed domains.
Decision evaluate(const ParsedURL& url, const Resolver& resolver)
{
    if (!url.scheme || lowercased(*url.scheme) != "https")
        return Decision::reject(Reason::scheme);
    if (!url.host || url.host->empty())
        return Decision::reject(Reason::host);
    const std::string host = lowercased(*url.host);
    if (!isAllowedHost(host))
        return Decision::reject(Reason::host);
    const std::vector<std::string> addresses = resolver(host);
    if (addresses.empty())
        return Decision::reject(Reason::unresolvedHost);
    // One private address is enough to refuse the host, even if its other addresses are public,
    // because a connection could use any of them.
    for (const std::string& address : addresses) {
        if (isPrivateOrLocal(address))
            return Decision::reject(Reason::privateAddress);
    }
    return Decision::allow();
}

Decision evaluate(const std::string& url, const Resolver& resolver)
{
    return evaluate(parse(url), resolver);
}

bool isPrivateOrLocal(const std::string& address)
{
    if (const auto v4 = parseIPv4(address))
        return isPrivateIPv4(*v4);
    if (const auto v6 = parseIPv6(address))
        return isPrivateIPv6(*v6);
    // Text that is neither an IPv4 nor an IPv6 address counts as private, so what cannot be judged
    // is refused. This includes addresses with a zone, such as "fe80::1%eth0".
    return true;
}

std::vector<std::string> resolveAddresses(const std::string& host)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo() may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    // A failed lookup gives an empty list, which evaluate() reports as an unresolved host.
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list)
        return {};
    std::vector<std::string> out;
    for (addrinfo* entry = list; entry; entry = entry->ai_next) {
        char buffer[1025] = {};
        // NI_NUMERICHOST asks for the address as digits, the form isPrivateOrLocal() parses,
        // rather than a name from a reverse lookup.
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, buffer, sizeof buffer, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        out.emplace_back(buffer);
    }
    ::freeaddrinfo(list);
    return out;
}
} // namespace mivato::MCPURLPolicy
