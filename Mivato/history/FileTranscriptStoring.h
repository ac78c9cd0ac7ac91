#pragma once
// The file-transcript store as the transcription queue, the transcribe screen
// and the MCP tools hold it.
#include "history/DateWindow.h"
#include "history/FileTranscriptRecord.h"
#include "history/NewestFirstSelection.h"
#include "history/RecordPage.h"

#include <QString>
#include <vector>

namespace mivato {
class FileTranscriptStoring {
public:
    virtual ~FileTranscriptStoring() = default;
    virtual QString fileURL() const = 0;
    virtual void append(const FileTranscriptRecord& record) = 0;
    virtual std::vector<FileTranscriptRecord> load() = 0;

    // The `limit` newest records that `window` holds, newest first, those of
    // one date in file order, and how many it holds; fails as `load` does. A
    // store that can find them without loading every record does so; by
    // default they are chosen from `load`.
    virtual RecordPage<FileTranscriptRecord> page(const DateWindow& window, int limit)
    {
        return NewestFirstSelection<FileTranscriptRecord>::choose(
            load(), window, limit, [](const FileTranscriptRecord& record) { return record.date; });
    }
};
} // namespace mivato
