/*
 * Checks how the data, cache and config folders are derived from the XDG variables and HOME. An
 * absolute XDG value is used as it is; an unset, empty or relative one falls back to a folder
 * below HOME. The environment belongs to the whole process, so scoped guards set the variables and
 * put the old values back.
 */
#include "common/UserHome.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace mivato;

namespace {
// Sets or clears one environment variable for the test's lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name_(name)
    {
        // Copied into a string because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value means unset, which the cases keep apart from an empty string.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the test passes string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};
} // namespace

TEST(UserHome, XdgFoldersFollowTheBaseDirectoryRules)
{
    struct Case {
        const char* value;
        const char* data;
        const char* cache;
        const char* config;
    };
    const Case cases[] = {
        { "/xdg/x", "/xdg/x", "/xdg/x", "/xdg/x" },
        { "/xdg/x/", "/xdg/x", "/xdg/x", "/xdg/x" },
        { nullptr, "/home/a/.local/share", "/home/a/.cache", "/home/a/.config" },
        { "", "/home/a/.local/share", "/home/a/.cache", "/home/a/.config" },
        { "relative", "/home/a/.local/share", "/home/a/.cache", "/home/a/.config" },
    };
    // The trailing slash must not reach the results, which are expected as /home/a and
    // /home/a/.cache.
    const ScopedVariable home("HOME", "/home/a/");
    for (const Case& c : cases) {
        // These guards end with each iteration, so no case inherits the variables of the one
        // before.
        const ScopedVariable data("XDG_DATA_HOME", c.value);
        const ScopedVariable cache("XDG_CACHE_HOME", c.value);
        const ScopedVariable config("XDG_CONFIG_HOME", c.value);
        const std::string shown = c.value ? c.value : "(unset)";
        EXPECT_EQ(userDataFolder(), c.data) << shown;
        EXPECT_EQ(userCacheFolder(), c.cache) << shown;
        EXPECT_EQ(userConfigFolder(), c.config) << shown;
        EXPECT_EQ(userHomeFolder(), "/home/a");
    }
}
