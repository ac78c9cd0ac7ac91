#include "platform/files/JsonLineWriter.h"

#include "base/JsonFields.h"

#include <utility>

namespace mivato {
void JsonLineWriter::beginObject()
{
    separate();
    line_.append('{');
    afterValue_ = false;
}

void JsonLineWriter::endObject()
{
    line_.append('}');
    afterValue_ = true;
}

void JsonLineWriter::beginArray()
{
    separate();
    line_.append('[');
    afterValue_ = false;
}

void JsonLineWriter::endArray()
{
    line_.append(']');
    afterValue_ = true;
}

void JsonLineWriter::key(std::string_view key)
{
    separate();
    appendEscaped(nlohmann::json(key).dump());
    line_.append(':');
    afterValue_ = false;
}

void JsonLineWriter::value(const nlohmann::json& value)
{
    JsonFields::requireFinite(value);
    separate();
    appendEscaped(value.dump());
    afterValue_ = true;
}

QByteArray JsonLineWriter::take()
{
    afterValue_ = false;
    return std::exchange(line_, {});
}

void JsonLineWriter::separate()
{
    if (afterValue_)
        line_.append(',');
}

void JsonLineWriter::appendEscaped(std::string_view text)
{
    // A "/" can only stand inside a string in JSON text, so this escapes exactly
    // the slashes of the strings, as the files have always been written.
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', start)) {
        line_.append(text.data() + start, qsizetype(slash - start));
        line_.append("\\/", 2);
        start = slash + 1;
    }
    line_.append(text.data() + start, qsizetype(text.size() - start));
}
} // namespace mivato
