/*
 * Finds the user's folders from the environment first, with the password database and then "/" as
 * fallbacks for the home folder.
 */
#include "UserHome.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace mivato {
namespace {
std::string withoutTrailingSlash(std::string path)
{
    // The size test keeps the root: "/home/me//" becomes "/home/me", but "//" stops at "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}
} // namespace

std::string userHomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return withoutTrailingSlash(home);
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // A missing entry also returns 0, with found left null. The strings of the entry live in
    // buffer, so the path is copied out before returning.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return withoutTrailingSlash(found->pw_dir);
    return "/";
}

std::string userConfigFolder()
{
    // An empty or relative value is passed over.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return withoutTrailingSlash(config);
    return userHomeFolder() + "/.config";
}
} // namespace mivato
