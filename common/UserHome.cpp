/*
 * Finds the user's base folders from the environment, with the password database and then the root
 * as fallbacks for home. The three XDG lookups share one helper that falls back to a folder under
 * home.
 */
#include "common/UserHome.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace mivato {
namespace {
std::string withoutTrailingSlash(std::string path)
{
    // The length test keeps the root as it is, while /home/a// becomes /home/a.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

std::string userHomeFolder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return withoutTrailingSlash(home);
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // A user without an entry can give 0 with found left null, so both are tested. pw_dir points
    // into buffer and is copied before that goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return withoutTrailingSlash(found->pw_dir);
    return "/";
}

namespace {
// Relative XDG values are ignored, as the base-directory rules say.
std::string xdgFolder(const char* variable, const char* fallbackUnderHome)
{
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return withoutTrailingSlash(value);
    return userHomeFolder() + "/" + fallbackUnderHome;
}
} // namespace

std::string userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}
std::string userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}
std::string userCacheFolder()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}
} // namespace mivato
