#include "MCPJSONDecoder.h"

#include "MCPDecodingError.h"
#include "MCPValue.h"

#include <cstring>

namespace mivato {

namespace {

// Refuses, before anything is built, text that nests deeper than any value may
// (nlohmann's parser is iterative, but copying and writing its values are not),
// and text with a NUL byte: the parser takes NUL for the end of input, so
// `{...}\0garbage` would otherwise pass as the object alone. A NUL can never be
// part of valid JSON, not even inside a string.
void checkShape(std::string_view text)
{
    if (std::memchr(text.data(), '\0', text.size()) != nullptr)
        throw MCPDecodingError({}, "JSON text holds a NUL byte");
    int depth = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        switch (*at++) {
        case '"':
            // Skip the string; an unterminated one is the parser's to report.
            while (at < end && *at != '"')
                at += *at == '\\' ? 2 : 1;
            ++at;
            break;
        case '[':
        case '{':
            if (++depth > MCPValue::maxNestingDepth)
                throw MCPDecodingError(
                    {}, "JSON text nested deeper than " + std::to_string(MCPValue::maxNestingDepth) + " levels");
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
}

} // namespace

nlohmann::json MCPJSONDecoder::decode(std::string_view text) const
{
    checkShape(text);
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw MCPDecodingError({}, error.what());
    }
}

MCPValue MCPJSONDecoder::decodeValue(std::string_view text) const
{
    return MCPValue::fromJson(decode(text));
}

const MCPJSONDecoder& mcpJSONDecoder()
{
    static const MCPJSONDecoder decoder;
    return decoder;
}

} // namespace mivato
