/*
 * Scans JSON text in plain loops, so depth checks and raw slicing build no document. `stringEnd`
 * carries the scans over quoted text, so brackets, commas and colons inside strings count for
 * nothing. `arrayElements` and `objectMembers` trim and validate before they call `split`, which
 * relies on valid input. The views they return point into the caller's text, which must outlive
 * them.
 */
#include "base/JsonText.h"

#include <type_traits>

namespace mivato::JsonText {
namespace {
bool isSpace(char c)
{
    // Exactly the four whitespace characters JSON allows; `std::isspace` would accept more.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The end of the string that opens at `at` (one past its closing quote).
std::size_t stringEnd(std::string_view text, std::size_t at)
{
    // Skipping the character after a backslash keeps an escaped quote from ending the string.
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    // An unterminated string runs to the end, so scans of invalid text still stop.
    return text.size();
}

// Splits the inside of a valid container at its top-level commas; with
// `colons`, each part is also split at its first top-level colon.
template <typename Part> std::vector<Part> split(std::string_view inside, bool colons)
{
    // For the inside "a":1,"b":[2,3] the comma at index 5 ends the first member, while the one
    // between 2 and 3 lies at depth 1 and is passed over.
    std::vector<Part> parts;
    int depth = 0;
    std::size_t start = 0;
    std::size_t colon = std::string_view::npos;
    auto finish = [&](std::size_t end) {
        const std::string_view part = inside.substr(start, end - start);
        if constexpr (std::is_same_v<Part, Member>) {
            // `colon` counts from the start of `inside`, hence the subtraction. A valid object has
            // a colon in each member, so it is set here.
            parts.push_back({ trimmed(part.substr(0, colon - start)), trimmed(part.substr(colon - start + 1)) });
        } else {
            parts.push_back(trimmed(part));
        }
    };
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '"') {
            // One less than the end, because the loop's own step then moves past the closing
            // quote.
            i = stringEnd(inside, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (depth == 0 && c == ':' && colons && colon == std::string_view::npos) {
            colon = i;
        } else if (depth == 0 && c == ',') {
            finish(i);
            start = i + 1;
            colon = std::string_view::npos;
        }
    }
    // The last part has no comma after it. Blank insides, as in [ ], must give no parts and not
    // one empty part.
    if (!trimmed(inside).empty())
        finish(inside.size());
    return parts;
}
} // namespace

bool withinDepth(std::string_view text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i) - 1;
        } else if (c == '[' || c == '{') {
            // Level 256 passes; opening level 257 ends the scan at once.
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool isValid(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return false;
    // The accepting parser keeps its nesting on the heap, so any depth is safe here.
    return nlohmann::json::accept(text.begin(), text.end());
}

std::optional<nlohmann::json> parse(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos || !withinDepth(text))
        return std::nullopt;
    // The last argument turns parse exceptions off; a failure comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::optional<nlohmann::json> parse(const QByteArray& text)
{
    return parse(view(text));
}

std::optional<std::vector<std::string_view>> arrayElements(std::string_view text)
{
    text = trimmed(text);
    // The length test keeps `size() - 2` from wrapping. Valid text that opens with a bracket also
    // closes with one, so cutting one character from each end is right.
    if (text.size() < 2 || text.front() != '[' || !isValid(text))
        return std::nullopt;
    return split<std::string_view>(text.substr(1, text.size() - 2), false);
}

std::optional<std::vector<Member>> objectMembers(std::string_view text)
{
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '{' || !isValid(text))
        return std::nullopt;
    // Duplicate keys each keep their own entry here, unlike in a built document.
    return split<Member>(text.substr(1, text.size() - 2), true);
}

std::optional<std::string> keyText(std::string_view rawKey)
{
    // The raw key with its quotes is itself a JSON string, so the parser resolves its escapes.
    const std::optional<nlohmann::json> key = parse(rawKey);
    if (!key || !key->is_string())
        return std::nullopt;
    return key->get<std::string>();
}
} // namespace mivato::JsonText
