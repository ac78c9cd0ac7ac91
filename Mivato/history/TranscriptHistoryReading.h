#pragma once
// The reader side of the dictation history, as the MCP tools hold it.
#include "history/DateWindow.h"
#include "history/NewestFirstSelection.h"
#include "history/RecordPage.h"
#include "history/TranscriptRecord.h"

#include <vector>

namespace mivato {
class TranscriptHistoryReading {
public:
    virtual ~TranscriptHistoryReading() = default;
    virtual std::vector<TranscriptRecord> load() = 0;

    // The `limit` newest records that `window` holds, newest first, those of
    // one date in file order, and how many it holds. A store that can find
    // them without loading every record does so; by default they are chosen
    // from `load`.
    virtual RecordPage<TranscriptRecord> page(const DateWindow& window, int limit)
    {
        return NewestFirstSelection<TranscriptRecord>::choose(
            load(), window, limit, [](const TranscriptRecord& record) { return record.date; });
    }
};
} // namespace mivato
