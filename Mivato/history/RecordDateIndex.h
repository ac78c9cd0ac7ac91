#pragma once
// The page of a JSON Lines store that a window and a limit give, without
// decoding the store: the date of every record is indexed once and kept while
// the file stays as it was (JsonLinesIndex), the page is chosen among the
// index's entries, and only its lines are read and decoded. A listing of a
// long history thus reads a few lines and holds one page.
//
//     RecordDateIndex<TranscriptRecord> index_ { decodeRecord, [](const TranscriptRecord& r) { return r.date; } };
//     if (auto page = index_.page(file_, window, limit)) return std::move(*page);
//     return pageOfWholeLoad(window, limit);
//
// Thread rule: any thread; calls take turns.
#include "history/DateWindow.h"
#include "history/NewestFirstSelection.h"
#include "history/RecordPage.h"
#include "platform/files/JsonLinesFile.h"
#include "platform/files/JsonLinesIndex.h"

#include <QDateTime>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mivato {
template <typename Record> class RecordDateIndex {
public:
    using Decode = std::function<std::optional<Record>(std::string_view line)>;
    using DateOf = std::function<QDateTime(const Record&)>;

    // `decode` reads a line as its store's load does, none for a line it skips.
    RecordDateIndex(Decode decode, DateOf dateOf)
        : decode_(std::move(decode))
        , dateOf_(std::move(dateOf))
        , index_([decode = decode_, dateOf = dateOf_](std::string_view line) -> std::optional<qint64> {
            const std::optional<Record> record = decode(line);
            return record ? std::optional(dateOf(*record).toMSecsSinceEpoch()) : std::nullopt;
        })
    {
    }

    // None when the file holds no record, so a store with rules of its own
    // for such a file answers from its whole load, and when a line of the page
    // no longer reads as indexed (written by something that ignores the
    // lock); the index is then dropped and built again on the next call.
    std::optional<RecordPage<Record>> page(JsonLinesFile& file, const DateWindow& window, int limit)
    {
        const std::lock_guard guard(mutex_);
        // The dates of records are whole milliseconds, so the window compares as them.
        const qint64 since = window.since ? window.since->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        const qint64 until = window.until ? window.until->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        RecordPage<std::size_t> chosen;
        std::vector<qint64> dates;
        bool empty = true;
        const std::vector<QByteArray> lines
            = file.indexedLines(index_, [&](const std::vector<JsonLinesIndex::Entry>& entries) {
                  empty = entries.empty();
                  // Records are mostly stored oldest first, so from the end the page fills at once.
                  NewestFirstSelection<std::size_t, qint64> selection(limit);
                  for (std::size_t i = entries.size(); i-- > 0;) {
                      if (entries[i].key >= since && entries[i].key <= until)
                          selection.offer(entries[i].key, i, i);
                  }
                  chosen = std::move(selection).page();
                  for (const std::size_t i : chosen.records)
                      dates.push_back(entries[i].key);
                  return chosen.records;
              });
        if (empty)
            return std::nullopt;
        RecordPage<Record> result;
        result.totalCount = chosen.totalCount;
        result.records.reserve(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::optional<Record> record = decode_({ lines[i].constData(), std::size_t(lines[i].size()) });
            if (!record || dateOf_(*record).toMSecsSinceEpoch() != dates[i]) {
                index_.clear();
                return std::nullopt;
            }
            result.records.push_back(std::move(*record));
        }
        return result;
    }

private:
    Decode decode_;
    DateOf dateOf_;
    std::mutex mutex_;
    JsonLinesIndex index_;
};
} // namespace mivato
