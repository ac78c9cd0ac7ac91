#pragma once
// JSON text as the stores meet it on disk, handled without recursion before a
// document is built: a depth check, a strict parse, and the raw text of the
// elements of an array or the members of an object, so a store can carry what
// it does not understand through a rewrite byte for byte.
//
// Building, copying and writing a document recurses once per nesting level,
// so text nested beyond `maxDepth` is never turned into a document: each store
// treats it as unreadable under its own rule. No stored value of this
// application nests more than a handful of levels.
//
//     const std::optional<nlohmann::json> json = JsonText::parse(line);
//     if (!json) ... // not JSON, nested too deep, or holding a NUL byte
//     const std::optional<Entry> entry = JsonText::decode(line, entryFromJson);
//
// Thread rule: free functions without state; any thread.
#include "base/DecodingError.h"

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mivato::JsonText {
inline constexpr int maxDepth = 256;

// Whether no array or object in `text` opens more than `maxDepth` levels
// deep. Strings are skipped; the text need not be valid JSON.
bool withinDepth(std::string_view text);

// The document `text` holds, or nothing when it is not exactly one JSON
// value, is nested beyond `maxDepth`, or holds a NUL byte anywhere (a parser
// would otherwise take the NUL for the end and ignore what follows).
std::optional<nlohmann::json> parse(std::string_view text);
std::optional<nlohmann::json> parse(const QByteArray& text);

// The value `text` holds as `fromJson` reads it; nothing when `parse` finds no
// document or `fromJson` rejects it (a DecodingError, or a JSON type error).
// For stored text, where a damaged value is skipped rather than reported.
template <typename Text, typename FromJson>
auto decode(const Text& text, FromJson&& fromJson)
    -> std::optional<std::decay_t<std::invoke_result_t<FromJson&, const nlohmann::json&>>>
{
    const std::optional<nlohmann::json> json = parse(text);
    if (!json)
        return std::nullopt;
    try {
        return fromJson(*json);
    } catch (const DecodingError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Whether `text` is exactly one JSON value (any depth), checked without
// building it.
bool isValid(std::string_view text);

// The raw text of each element of the array `text` holds, without the
// whitespace around it; nothing when `text` is not a valid JSON array.
std::optional<std::vector<std::string_view>> arrayElements(std::string_view text);

struct Member {
    std::string_view key; // the key's raw text, quotes included
    std::string_view value; // the value's raw text
};
// The members of the object `text` holds, in file order; nothing when `text`
// is not a valid JSON object.
std::optional<std::vector<Member>> objectMembers(std::string_view text);

// The text of a key as a member's raw key spells it, escapes resolved.
std::optional<std::string> keyText(std::string_view rawKey);

inline std::string_view view(const QByteArray& bytes)
{
    return { bytes.constData(), std::size_t(bytes.size()) };
}
} // namespace mivato::JsonText
