#pragma once
// The HTTP byte-range values of a ranged download.
#include <QString>
#include <optional>

namespace mivato {
// "bytes=<offset>-<offset + length - 1>".
QString byteRangeHeaderValue(qint64 offset, qint64 length);
// The decimal number after the last "/" of a "Content-Range" value; none for
// "*", for no "/" or for nothing after it.
std::optional<qint64> contentRangeTotalLength(const QString& value);
// The first byte of "bytes <first>-<last>/<total>"; none when the value names no range.
std::optional<qint64> contentRangeStart(const QString& value);
} // namespace mivato
