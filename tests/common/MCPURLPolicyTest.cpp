/*
 * Checks which URLs evaluate() accepts, with a table-driven resolver in place of real name lookup.
 * The tests fix an order of checks: the scheme and the host are judged first, and only a URL that
 * passes both has its host resolved. After that, one private address among the answers is enough
 * to reject. The last test alone uses the real resolver, so it depends on the name lookup of the
 * machine it runs on.
 */
#include "common/MCPURLPolicy.h"

#include <gtest/gtest.h>
#include <map>

using namespace mivato::MCPURLPolicy;

namespace {
// A resolver that answers from a table and remembers whether it was asked.
struct FakeResolver {
    // A host that isn't in the table yields an empty list, which is how a failed lookup looks to
    // the policy.
    std::map<std::string, std::vector<std::string>> table;
    // Mutable because function() is const, yet the lambda it returns counts through this.
    mutable int calls = 0;
    // The returned lambda keeps a pointer to this object, so the resolver must outlive the
    // function.
    Resolver function() const
    {
        return [this](const std::string& host) {
            ++calls;
            const auto it = table.find(host);
            return it == table.end() ? std::vector<std::string> {} : it->second;
        };
    }
};
} // namespace

TEST(MCPURLPolicy, SchemeAndHostRules)
{
    // Gives the four accepted hosts public addresses, so a rejection below can only come from the
    // scheme or the host.
    FakeResolver resolver { { { "youtube.com", { "198.51.100.20" } }, { "www.youtube.com", { "198.51.100.20" } },
        { "m.youtube.com", { "2001:db8::5" } }, { "youtu.be", { "203.0.113.7" } } } };
    struct Case {
        const char* url;
        Decision expected;
    } cases[] = {
        { "https://www.youtube.com/watch?v=abc", Decision::allow() },
        { "HTTPS://WWW.YOUTUBE.COM/watch?v=abc", Decision::allow() },
        { "https://youtube.com/", Decision::allow() },
        { "https://m.youtube.com:443/x", Decision::allow() },
        { "https://youtu.be/abc", Decision::allow() },
        { "https://user@youtu.be/abc", Decision::allow() },
        { "http://www.youtube.com/watch?v=abc", Decision::reject(Reason::scheme) },
        { "www.youtube.com/watch", Decision::reject(Reason::scheme) },
        { "ftp://youtube.com/", Decision::reject(Reason::scheme) },
        { "https://notyoutube.com/", Decision::reject(Reason::host) },
        { "https://youtube.com.evil.example/", Decision::reject(Reason::host) },
        { "https://youtube.com@evil.example/", Decision::reject(Reason::host) },
        { "https://evil.example\\@youtube.com/", Decision::reject(Reason::host) },
        { "https://www.youtube.com%2eevil.example/", Decision::reject(Reason::host) },
        { "https:///watch", Decision::reject(Reason::host) },
        { "https:youtube.com", Decision::reject(Reason::host) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(evaluate(c.url, resolver.function()), c.expected) << c.url;
}

TEST(MCPURLPolicy, EveryResolvedAddressMustBePublic)
{
    const std::vector<std::pair<std::string, bool>> addresses = {
        { "192.168.1.10", true },
        { "10.1.2.3", true },
        { "127.0.0.1", true },
        { "169.254.9.9", true },
        { "172.20.0.1", true },
        { "0.0.0.0", true },
        { "0.1.2.3", true },
        { "100.64.0.1", true },
        { "100.127.255.254", true },
        { "::1", true },
        { "::", true },
        { "fd12::1", true },
        { "fe80::1", true },
        { "::ffff:10.0.0.1", true },
        { "::ffff:100.64.1.1", true },
        { "fe80::1%eth0", true },
        { "not-an-address", true },
        { "1.2.3", true },
        { "172.32.0.1", false },
        { "198.51.100.20", false },
        { "100.128.0.1", false },
        { "2001:db8::5", false },
        { "::ffff:198.51.100.20", false },
    };
    for (const auto& [address, isPrivate] : addresses) {
        // The address under test is the only answer, so the decision depends on it alone.
        FakeResolver resolver { { { "youtube.com", { address } } } };
        const Decision expected = isPrivate ? Decision::reject(Reason::privateAddress) : Decision::allow();
        EXPECT_EQ(evaluate("https://youtube.com/x", resolver.function()), expected) << address;
    }
}

TEST(MCPURLPolicy, MixedAndMissingAddresses)
{
    // Both orders are tried because a check of only the first or only the last address would pass
    // one of them.
    FakeResolver mixed { { { "youtube.com", { "198.51.100.20", "10.0.0.1" } } } };
    EXPECT_EQ(evaluate("https://youtube.com/", mixed.function()), Decision::reject(Reason::privateAddress));
    FakeResolver reversed { { { "youtube.com", { "10.0.0.1", "198.51.100.20" } } } };
    EXPECT_EQ(evaluate("https://youtube.com/", reversed.function()), Decision::reject(Reason::privateAddress));

    // With no addresses there is no private one to find, so the empty answer needs its own
    // rejection.
    FakeResolver nothing;
    EXPECT_EQ(evaluate("https://youtube.com/", nothing.function()), Decision::reject(Reason::unresolvedHost));

    FakeResolver untouched;
    evaluate("http://youtube.com/", untouched.function());
    evaluate("https://example.com/", untouched.function());
    EXPECT_EQ(untouched.calls, 0);
}

TEST(MCPURLPolicy, RealResolverFindsLocalhostAndItIsLocal)
{
    // Must not be empty, or the loop below would pass without checking anything.
    const std::vector<std::string> addresses = resolveAddresses("localhost");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses)
        EXPECT_TRUE(isPrivateOrLocal(address)) << address;
    // The .invalid domain is reserved and never resolves; the failure comes back as an empty list.
    EXPECT_TRUE(resolveAddresses("no-such-host.invalid").empty());
}
