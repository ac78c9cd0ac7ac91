#pragma once
// The current user's home folder: $HOME, else the password database; no
// trailing slash.
#include <string>

namespace mivato {
std::string userHomeFolder();
// $XDG_CONFIG_HOME when absolute, else <home>/.config.
std::string userConfigFolder();
} // namespace mivato
