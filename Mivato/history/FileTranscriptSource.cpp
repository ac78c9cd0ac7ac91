/*
 * Stores a source as an object whose single key names the kind and wraps the value, so reading
 * takes the kind from whichever key is there.
 */
#include "history/FileTranscriptSource.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const FileTranscriptSource& source)
{
    if (source.kind == FileTranscriptSource::Kind::link)
        return { { "link", { { "url", JsonFields::toUtf8(source.value) } } } };
    return { { "file", { { "path", JsonFields::toUtf8(source.value) } } } };
}

FileTranscriptSource fileTranscriptSourceFromJson(const nlohmann::json& json)
{
    JsonFields::object(json);
    // Both keys add up to 2 and neither to 0, and each case throws; past this check a missing
    // "file" means that "link" is present.
    if (int(json.contains("file")) + int(json.contains("link")) != 1)
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, QStringLiteral("Invalid number of keys found, expected one."));
    if (json.contains("file"))
        return FileTranscriptSource::file(JsonFields::string(JsonFields::objectMember(json, "file"), "path"));
    return FileTranscriptSource::link(JsonFields::string(JsonFields::objectMember(json, "link"), "url"));
}
} // namespace mivato
