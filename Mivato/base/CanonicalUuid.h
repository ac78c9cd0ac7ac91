#pragma once
// Identifiers as stored in files and used as folder names: the canonical
// 36-character 8-4-4-4-12 form. Written upper-case; read in either case, and
// nothing else (no braces, no other lengths), so a stored text can never name
// a path of its own.
#include <QString>
#include <QStringView>
#include <QUuid>
#include <optional>

namespace mivato {
QString canonicalUuidString(const QUuid& id);
std::optional<QUuid> parseCanonicalUuid(QStringView text);
} // namespace mivato
