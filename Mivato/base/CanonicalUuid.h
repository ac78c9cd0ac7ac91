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

// A new random identifier (version 4, RFC 4122 variant), like
// QUuid::createUuid(), with its 122 random bits from the system's secure
// generator. The bytes are drawn a block at a time per thread instead of one
// system call per identifier, which made identifiers a quarter of the cost
// of importing a large vocabulary file. Safe from any thread.
QUuid randomUuid();
} // namespace mivato
