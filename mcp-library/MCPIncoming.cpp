/*
 * Turns one line of text into exactly one MCPIncoming alternative. parse trims the line, decodes
 * it as JSON and sorts it by its top-level type, handing objects to fromObject, where the presence
 * of "id" separates requests from notifications. Decoding errors are turned into Malformed values
 * carrying the error to send back.
 */
#include "MCPIncoming.h"

#include "MCPDecodingError.h"
#include "MCPJSONDecoder.h"

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace mivato {

namespace {

// White space and line breaks in the Unicode sense: the space, line and
// paragraph separators, tab, LF, VT, FF, CR and NEL.
bool isTrimmed(UChar32 c)
{
    // Unicode classes these as control characters, so the separator categories below would miss
    // them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85)
        return true;
    const auto type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::string_view trimmed(std::string_view line)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    const auto length = static_cast<int32_t>(line.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        // Decodes one code point and moves next past it; c is negative for ill-formed UTF-8.
        // Trimming stops there and leaves the bytes for the decoder to refuse.
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !isTrimmed(c))
            break;
        start = next;
    }
    // The same walk backwards, never passing start. For "\t{} \n", start becomes 1 and end goes
    // from 5 to 3, leaving "{}".
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !isTrimmed(c))
            break;
        end = previous;
    }
    return line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

MCPIncoming invalidRequest()
{
    return { MCPIncoming::Malformed { MCPError::invalidRequest("Invalid Request") } };
}

} // namespace

MCPIncoming MCPIncoming::parse(std::string_view line)
{
    const auto text = trimmed(line);
    if (text.empty())
        return { Empty {} };
    nlohmann::json json;
    try {
        // Text with a NUL byte or too deep nesting also throws here, and is reported as a parse
        // error like bad syntax.
        json = mcpJSONDecoder().decode(text);
    } catch (const MCPDecodingError&) {
        return { Malformed { MCPError::parseError("Parse error") } };
    }
    if (json.is_object())
        return fromObject(json);
    if (json.is_array()) {
        Batch batch;
        batch.elements.reserve(json.size());
        // Elements are kept as plain values and not checked as requests; even an empty array is a
        // Batch.
        for (const auto& element : json)
            batch.elements.push_back(MCPValue::fromJson(element));
        return { std::move(batch) };
    }
    // Valid JSON that is a bare string, number, boolean or null.
    return invalidRequest();
}

MCPIncoming MCPIncoming::fromObject(const nlohmann::json& object)
{
    // The decoders' own texts never reach the client; only the fixed message does.
    try {
        // Tests presence, not value: {"id":null} is tried as a request and never falls back to
        // being a notification.
        if (object.contains("id"))
            return { MCPRequest::fromJson(object) };
        return { MCPNotification::fromJson(object) };
    } catch (const MCPDecodingError&) {
        return invalidRequest();
    }
}

} // namespace mivato
