/*
 * Reads, sets and removes one server's entry in a JSON configuration by splicing the original
 * string, so the layout and order of everything else survive. The JSON library first confirms that
 * the text parses, a small scanner then finds the character spans of members, and the edit
 * replaces just those spans. Before an edited text is returned it is parsed again and compared
 * with the original; if anything outside the entry differs, the result is nullopt.
 */
#include "mcp/MCPJSONConfigText.h"

#include "MCPClientConfigLogic.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace mivato::MCPJSONConfigText {
namespace {
using MCPClientConfigLogic::serverName;
using nlohmann::json;
constexpr const char* serversKey = "mcpServers";

// Offsets into the scanned text, with the ends exclusive; an edit further forward makes them
// stale. In {"a": 1} keyBegin is 1 (the quote), valueBegin 6 and valueEnd 7. `key` is the decoded
// name without quotes.
struct Member {
    std::string key;
    std::size_t keyBegin = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// The scanner only ever sees text that parsed as JSON, so it needs no checks.
std::size_t skipSpace(const std::string& text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

// Expects `at` on the opening quote and returns the position after the closing one. The character
// after a backslash is skipped, so \" does not end the string.
std::size_t stringEnd(const std::string& text, std::size_t at)
{
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\')
            ++at;
    }
    return at + 1;
}

std::size_t valueEnd(const std::string& text, std::size_t at)
{
    if (text[at] == '"')
        return stringEnd(text, at);
    if (text[at] == '{' || text[at] == '[') {
        // One counter serves both kinds of bracket, because in valid JSON they are properly
        // nested.
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            // Strings are jumped as a whole; otherwise the brace in {"a":"}"} would end the object
            // too early.
            if (c == '"') {
                at = stringEnd(text, at);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return at + 1;
            ++at;
        }
        return at;
    }
    // Numbers, true, false and null have no closing mark, so they run to the next delimiter or the
    // end of the text.
    while (at < text.size() && std::string_view(",}] \t\r\n").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

// The members of the object whose '{' is at `open`.
std::vector<Member> membersOf(const std::string& text, std::size_t open)
{
    // Lists one level only, as valueEnd jumps over nested objects. Duplicate names stay separate
    // members, which withoutEntry relies on.
    std::vector<Member> members;
    std::size_t at = skipSpace(text, open + 1);
    while (at < text.size() && text[at] == '"') {
        Member member;
        member.keyBegin = at;
        const std::size_t keyEnd = stringEnd(text, at);
        member.key = json::parse(text.substr(at, keyEnd - at)).get<std::string>();
        at = skipSpace(text, skipSpace(text, keyEnd) + 1); // past ':'
        member.valueBegin = at;
        member.valueEnd = valueEnd(text, at);
        members.push_back(member);
        at = skipSpace(text, member.valueEnd);
        if (at < text.size() && text[at] == ',')
            at = skipSpace(text, at + 1);
    }
    return members;
}

// The last one wins, as in every JSON reader the clients use.
const Member* find(const std::vector<Member>& members, const std::string& key)
{
    const Member* found = nullptr;
    for (const Member& member : members) {
        if (member.key == key)
            found = &member;
    }
    return found;
}

// Adds a member after the object's last one, indented like it.
std::string inserting(const std::string& text, std::size_t open, const std::vector<Member>& members,
    const std::string& key, const std::string& value)
{
    // The key is quoted and escaped here; `value` must already be JSON text.
    const std::string member = json(key).dump() + ": " + value;
    if (members.empty())
        return text.substr(0, open + 1) + member + text.substr(open + 1);
    const Member& last = members.back();
    std::size_t indentBegin = last.keyBegin;
    // Walks back over the whitespace before the last key, line break included, and reuses it for
    // the new member. Without any, a single space is used: adding b to {"a":1} gives {"a":1, "b":
    // 2}.
    while (indentBegin > 0 && std::string_view(" \t\r\n").find(text[indentBegin - 1]) != std::string_view::npos)
        --indentBegin;
    const std::string indent = text.substr(indentBegin, last.keyBegin - indentBegin);
    return text.substr(0, last.valueEnd) + "," + (indent.empty() ? " " : indent) + member + text.substr(last.valueEnd);
}

std::string replacing(const std::string& text, std::size_t begin, std::size_t end, const std::string& with)
{
    return text.substr(0, begin) + with + text.substr(end);
}

// The third argument turns exceptions off, so bad input arrives as a discarded value. A valid
// document whose root is an array or a plain value is refused as well.
std::optional<json> parsedObject(const std::string& text)
{
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

// The document as far as it is not ours: without the entry, and without a
// servers object left empty (the entry may have brought or emptied it).
json othersOf(json document)
{
    const auto servers = document.find(serversKey);
    if (servers != document.end() && servers->is_object()) {
        servers->erase(serverName);
        if (servers->empty())
            document.erase(serversKey);
    }
    return document;
}

// Points into `document`, which must outlive the result. The entry can be of any JSON type, so
// callers test for an object themselves.
const json* entryOf(const json& document)
{
    const auto servers = document.find(serversKey);
    if (servers == document.end() || !servers->is_object())
        return nullptr;
    const auto entry = servers->find(serverName);
    return entry == servers->end() ? nullptr : &*entry;
}

json withoutCommand(json entry)
{
    if (entry.is_object())
        entry.erase("command");
    return entry;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

std::optional<std::string> command(const std::string& text)
{
    const std::optional<json> document = parsedObject(text);
    const json* entry = document ? entryOf(*document) : nullptr;
    if (!entry || !entry->is_object())
        return std::nullopt;
    const auto found = entry->find("command");
    if (found == entry->end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::string> withCommand(const std::string& text, const std::string& command)
{
    // Used when there is no entry to keep; an existing object entry has just its command changed.
    const std::string freshEntry = json::object({ { "command", command }, { "type", "stdio" } }).dump();
    // An empty or blank file counts as a configuration without settings, although it is not valid
    // JSON.
    if (isBlank(text))
        return json::object({ { serversKey, { { serverName, json::parse(freshEntry) } } } }).dump();
    const std::optional<json> before = parsedObject(text);
    if (!before)
        return std::nullopt;

    std::string edited;
    const std::size_t root = skipSpace(text, 0);
    const std::vector<Member> rootMembers = membersOf(text, root);
    const Member* servers = find(rootMembers, serversKey);
    if (!servers) {
        edited
            = inserting(text, root, rootMembers, serversKey, "{" + json(serverName).dump() + ": " + freshEntry + "}");
    } else if (text[servers->valueBegin] != '{') {
        return std::nullopt; // not ours to replace
    } else {
        const std::vector<Member> serverMembers = membersOf(text, servers->valueBegin);
        const Member* entry = find(serverMembers, serverName);
        if (!entry) {
            edited = inserting(text, servers->valueBegin, serverMembers, serverName, freshEntry);
        } else if (text[entry->valueBegin] != '{') {
            // An entry that is not an object has no members worth keeping, so its whole value is
            // replaced.
            edited = replacing(text, entry->valueBegin, entry->valueEnd, freshEntry);
        } else {
            // Touches the command's value alone, so arguments or other settings in the entry stay
            // as written.
            const std::vector<Member> entryMembers = membersOf(text, entry->valueBegin);
            if (const Member* found = find(entryMembers, "command"))
                edited = replacing(text, found->valueBegin, found->valueEnd, json(command).dump());
            else
                edited = inserting(text, entry->valueBegin, entryMembers, "command", json(command).dump());
        }
    }

    // The checks from here on compare meaning, not text: the result parses, everything outside the
    // entry is equal, and the entry holds the new command.
    const std::optional<json> after = parsedObject(edited);
    if (!after)
        return std::nullopt;
    if (othersOf(*before) != othersOf(*after))
        return std::nullopt;
    const json* oldEntry = entryOf(*before);
    const json* newEntry = entryOf(*after);
    if (!newEntry || !newEntry->is_object() || newEntry->value("command", json()) != json(command))
        return std::nullopt;
    // Applies where an object entry was there before: its other members must be unchanged. An
    // entry of another type was replaced, so there is nothing to compare.
    if (oldEntry && oldEntry->is_object() && withoutCommand(*oldEntry) != withoutCommand(*newEntry))
        return std::nullopt;
    return edited;
}

std::optional<std::string> withoutEntry(const std::string& text)
{
    if (isBlank(text))
        return text;
    const std::optional<json> before = parsedObject(text);
    if (!before)
        return std::nullopt;
    // Having nothing to remove is a success and returns the text unchanged; nullopt is kept for
    // failures.
    if (!entryOf(*before))
        return text;
    const std::size_t root = skipSpace(text, 0);
    const std::vector<Member> rootMembers = membersOf(text, root);
    // Cannot be null here, since entryOf has just found the entry inside this member.
    const Member* servers = find(rootMembers, serversKey);
    const std::vector<Member> members = membersOf(text, servers->valueBegin);
    std::string edited = text;
    // Every member of that name goes, the last first so earlier spans hold.
    for (std::size_t index = members.size(); index-- > 0;) {
        if (members[index].key != serverName)
            continue;
        // Scanned again because an earlier removal may have shifted the spans. The opening brace
        // lies before each edit and keeps its place, and working backwards keeps `index` valid:
        // for names x, s, y, s, index 3 goes first, then index 1 among three members.
        const std::vector<Member> current = membersOf(edited, servers->valueBegin);
        const std::size_t count = current.size();
        // The sole member goes together with the space around it, leaving {}. othersOf ignores an
        // empty servers object, so the final comparison accepts that.
        if (count == 1) {
            const std::size_t close = skipSpace(edited, current[0].valueEnd);
            edited = replacing(edited, servers->valueBegin + 1, close, "");
        } else if (index + 1 < count) {
            // Cutting up to the next key takes the comma after the member along.
            edited = replacing(edited, current[index].keyBegin, current[index + 1].keyBegin, "");
        } else {
            // The last member has no comma after it, so the cut starts at the end of the previous
            // value and takes the comma before it.
            edited = replacing(edited, current[index - 1].valueEnd, current[index].valueEnd, "");
        }
    }
    const std::optional<json> after = parsedObject(edited);
    if (!after || entryOf(*after) || othersOf(*before) != othersOf(*after))
        return std::nullopt;
    return edited;
}
} // namespace mivato::MCPJSONConfigText
