/*
 * Turns the list of handled files into JSON bytes and back. Encoding goes file by file through
 * toJson; decoding runs processedFileIDFromJson on each element and gives up the whole list when
 * one does not decode.
 */
#include "settings/ProcessedFileID.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"

namespace mivato::FolderWatchLogic {
nlohmann::json toJson(const ProcessedFileID& file)
{
    return { { "path", JsonFields::toUtf8(file.path) }, { "size", file.size } };
}

ProcessedFileID processedFileIDFromJson(const nlohmann::json& json)
{
    const nlohmann::json& size = JsonFields::required(json, "size");
    // An unsigned value also counts as an integer, so the upper bound needs its own test: above
    // INT64_MAX the conversion to qint64 would change the number. A size written as 12.0 is a
    // floating-point value and is refused.
    if (!size.is_number_integer()
        || (size.is_number_unsigned() && size.get<std::uint64_t>() > std::uint64_t(INT64_MAX)))
        throw DecodingError(
            DecodingError::Kind::typeMismatch, QStringLiteral("Expected to decode Int for key \"size\"."));
    return { JsonFields::string(json, "path"), size.get<qint64>() };
}

QByteArray encodeProcessedFiles(const std::vector<ProcessedFileID>& files)
{
    // An explicit array, so that no files encode as [] and not as null. The path a/b is stored as
    // a\/b, which JSON reads back as a/b.
    nlohmann::json array = nlohmann::json::array();
    for (const ProcessedFileID& file : files)
        array.push_back(toJson(file));
    // Stored the way the value has always been written, with "/" escaped as
    // "\/". In the writer's output a "/" can only stand inside a string.
    return QByteArray::fromStdString(array.dump()).replace("/", "\\/");
}

std::optional<std::vector<ProcessedFileID>> decodeProcessedFiles(const QByteArray& data)
{
    return JsonText::decode(data, [](const nlohmann::json& json) {
        if (!json.is_array())
            throw DecodingError(
                DecodingError::Kind::typeMismatch, QStringLiteral("the processed files are not a list"));
        std::vector<ProcessedFileID> files;
        for (const nlohmann::json& element : json)
            files.push_back(processedFileIDFromJson(element));
        return files;
    });
}
} // namespace mivato::FolderWatchLogic
