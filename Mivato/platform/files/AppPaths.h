#pragma once
// Where the application keeps its files on Linux.
//   data:   $XDG_DATA_HOME/app.mivato.Mivato   (default ~/.local/share/...), mode 0700
//   config: $XDG_CONFIG_HOME/app.mivato.Mivato (default ~/.config/...),      mode 0700
//   cache:  $XDG_CACHE_HOME/app.mivato.Mivato  (default ~/.cache/...),       mode 0700
#include <QString>
#include <optional>

namespace mivato::AppPaths {
inline constexpr const char* bundleIdentifier = "app.mivato.Mivato";

// The folder paths, computed from the environment; nothing is created.
QString dataFolderPath();
QString configFolderPath();
QString cacheFolderPath();

// Resolve and create (mode 0700) the folder; empty when it cannot be made.
std::optional<QString> dataFolder();
std::optional<QString> configFolder();
std::optional<QString> cacheFolder();

// Creates `path` and its parents; the last component gets mode 0700, and an
// existing folder is tightened to 0700. Refuses a symlink in place of the folder.
bool makePrivateFolder(const QString& path);
} // namespace mivato::AppPaths
