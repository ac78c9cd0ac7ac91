#pragma once
// The reader side of the dictation history, as the MCP tools hold it.
#include "history/TranscriptRecord.h"

#include <vector>

namespace mivato {
class TranscriptHistoryReading {
public:
    virtual ~TranscriptHistoryReading() = default;
    virtual std::vector<TranscriptRecord> load() = 0;
};
} // namespace mivato
