#pragma once
// A byte count as people read file sizes ("1.2 GB"), in decimal units and the
// number style of the given language.
//
//     formattedByteCount(bytes, language);                                   // "Zero KB", "12.3 kB", "1.2 GB"
//     formattedByteCount(bytes, language, ByteCountUnits::megabytesAndGigabytes); // "Zero MB", "0.1 MB", "1.51 GB"
//
// The model screens give sizes in megabytes and gigabytes only: megabytes with
// one fraction digit, gigabytes with two, trailing zeros dropped, so a small
// file never reads as a count of bytes. Zero is written out in both forms.
#include "base/AppLanguage.h"

#include <QString>
#include <cstdint>

namespace mivato {
enum class ByteCountUnits {
    any, // the unit that fits, from bytes up
    megabytesAndGigabytes,
};

QString formattedByteCount(std::int64_t bytes, AppLanguage language, ByteCountUnits units = ByteCountUnits::any);
} // namespace mivato
