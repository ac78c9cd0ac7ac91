#include "history/FileTranscriptStoreError.h"

namespace mivato {
namespace {
const char* describe(FileTranscriptStoreError::Kind kind)
{
    return kind == FileTranscriptStoreError::Kind::corruptedFile ? "the file-transcript file is not UTF-8 text"
                                                                 : "the data folder is unavailable";
}
} // namespace

FileTranscriptStoreError::FileTranscriptStoreError(Kind kind)
    : std::runtime_error(describe(kind))
    , kind_(kind)
{
}

QString FileTranscriptStoreError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
