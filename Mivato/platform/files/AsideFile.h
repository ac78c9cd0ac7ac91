#pragma once
// Moves a damaged file out of the way under a name of its own, so it can be
// inspected and never gets overwritten: "<path><suffix>", or when that is
// taken "<path><suffix>-2", "-3" and so on. The move never replaces anything
// (renameat2 with RENAME_NOREPLACE), so a second damaged file can never
// destroy the copy kept of the first.
//
//     if (const auto aside = AsideFile::moveAside(path, ".unreadable")) log(*aside);
//
// Thread rule: free function without state; any thread.
#include <QString>
#include <optional>

namespace mivato::AsideFile {
// The name the file now has; nothing when it could not be moved (it stays).
std::optional<QString> moveAside(const QString& path, const QString& suffix);
} // namespace mivato::AsideFile
