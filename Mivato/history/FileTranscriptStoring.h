#pragma once
// The file-transcript store as the transcription queue, the transcribe screen
// and the MCP tools hold it.
#include "history/FileTranscriptRecord.h"

#include <QString>
#include <vector>

namespace mivato {
class FileTranscriptStoring {
public:
    virtual ~FileTranscriptStoring() = default;
    virtual QString fileURL() const = 0;
    virtual void append(const FileTranscriptRecord& record) = 0;
    virtual std::vector<FileTranscriptRecord> load() = 0;
};
} // namespace mivato
