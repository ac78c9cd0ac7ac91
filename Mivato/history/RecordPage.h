#pragma once
// The records one listing shows, newest first, and how many records matched
// before the listing's limit cut them.
#include <QtGlobal>
#include <vector>

namespace mivato {
template <typename Record> struct RecordPage {
    std::vector<Record> records; // newest first
    qsizetype totalCount = 0; // records in the window, before the limit
};
} // namespace mivato
