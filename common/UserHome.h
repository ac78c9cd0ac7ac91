#pragma once
// The current user's home folder and XDG base folders, the one lookup both
// programs use, so the application and the bridge always agree on where the
// files are. No trailing slash.
#include <string>

namespace mivato {
// $HOME, else the password database.
std::string userHomeFolder();
// $XDG_CONFIG_HOME when absolute, else <home>/.config.
std::string userConfigFolder();
// $XDG_DATA_HOME when absolute, else <home>/.local/share.
std::string userDataFolder();
// $XDG_CACHE_HOME when absolute, else <home>/.cache.
std::string userCacheFolder();
} // namespace mivato
