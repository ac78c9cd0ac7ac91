#include "queue/JobSource.h"

#include <QHash>

namespace mivato {
JobSource::DisplayLocation JobSource::displayLocation() const
{
    if (const auto* link = std::get_if<Link>(&value))
        return { link->url, true };
    if (const auto* recording = std::get_if<Recording>(&value))
        return { recording->path, false };
    return { std::get<File>(value).path, false };
}

size_t qHash(const JobSource& source, size_t seed)
{
    // The location text tells nearly all sources apart; the case and a
    // track's recording and side only refine it.
    const JobSource::DisplayLocation location = source.displayLocation();
    return ::qHash(location.text, seed) ^ size_t(source.value.index());
}

FileTranscriptSource JobSource::transcriptSource() const
{
    const DisplayLocation location = displayLocation();
    return location.isLink ? FileTranscriptSource::link(location.text) : FileTranscriptSource::file(location.text);
}
} // namespace mivato
