#pragma once
// A byte count as people read file sizes ("1.2 GB"), in decimal units and the
// number style of the given language. Zero is written out ("Zero KB"), as
// Qt has no switch for it.
#include "base/AppLanguage.h"

#include <QString>
#include <cstdint>

namespace mivato {
QString formattedByteCount(std::int64_t bytes, AppLanguage language);
} // namespace mivato
