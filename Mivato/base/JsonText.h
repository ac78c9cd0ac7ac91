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
//
// Thread rule: free functions without state; any thread.
#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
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
