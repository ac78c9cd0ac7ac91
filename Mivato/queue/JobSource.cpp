#include "queue/JobSource.h"

namespace mivato {
JobSource::DisplayLocation JobSource::displayLocation() const
{
    if (const auto* link = std::get_if<Link>(&value))
        return { link->url, true };
    if (const auto* recording = std::get_if<Recording>(&value))
        return { recording->path, false };
    return { std::get<File>(value).path, false };
}

FileTranscriptSource JobSource::transcriptSource() const
{
    const DisplayLocation location = displayLocation();
    return location.isLink ? FileTranscriptSource::link(location.text) : FileTranscriptSource::file(location.text);
}
} // namespace mivato
