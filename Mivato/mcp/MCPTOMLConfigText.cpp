/*
 * Reads, sets and removes the command of one server entry in TOML text while keeping the rest of
 * the text as written. toml++ decides what the document means, but edits are spliced into the
 * original string at offsets found by a small scanner, since writing out the parsed table would
 * lose comments and layout. The scanner does not check syntax, so both editing functions parse the
 * text before and after and return nullopt unless other settings are unchanged.
 */
#include "mcp/MCPTOMLConfigText.h"

#include "MCPClientConfigLogic.h"

#include <toml++/toml.h>
#include <vector>

namespace mivato::MCPTOMLConfigText {
namespace {
using MCPClientConfigLogic::serverName;
constexpr const char* serversKey = "mcp_servers";

struct Statement {
    enum class Kind { trivia, table, keyValue } kind = Kind::trivia;
    std::size_t begin = 0;
    std::size_t end = 0; // past its line's end
    std::vector<std::string> key; // the table's name or the dotted key
    // valueBegin and valueEnd are set only for a keyValue statement; like begin and end they are
    // byte offsets into the scanned text.
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// index may equal the text's size but not pass it, because compare throws beyond that. Text that
// ends too early simply does not match.
bool at(const std::string& text, std::size_t index, std::string_view what)
{
    return text.compare(index, what.size(), what) == 0;
}

std::size_t lineEnd(const std::string& text, std::size_t index)
{
    const std::size_t newline = text.find('\n', index);
    return newline == std::string::npos ? text.size() : newline + 1;
}

std::size_t skipBlank(const std::string& text, std::size_t index)
{
    while (index < text.size() && (text[index] == ' ' || text[index] == '\t'))
        ++index;
    return index;
}

// Past the string that opens at `index`, of any of the four kinds.
std::size_t stringEnd(const std::string& text, std::size_t index)
{
    const char quote = text[index];
    // In TOML only double-quoted strings have escapes; in a single-quoted one a backslash is an
    // ordinary character and must not hide the closing quote.
    const bool escapes = quote == '"';
    const std::string triple(3, quote);
    const bool multiLine = at(text, index, triple);
    const std::size_t closing = multiLine ? 3 : 1;
    for (index += closing; index < text.size(); ++index) {
        if (escapes && text[index] == '\\') {
            ++index;
            continue;
        }
        if (!multiLine && text[index] == quote)
            return index + 1;
        if (multiLine && at(text, index, triple)) {
            index += 3;
            // Up to two quotes right before the delimiter belong to the string.
            for (int extra = 0; extra < 2 && index < text.size() && text[index] == quote; ++extra)
                ++index;
            return index;
        }
    }
    return text.size();
}

// Finds the end of a value without interpreting it: a string by its closing quote, an array or
// inline table by bracket depth, anything else at the first blank, line end, comma or #. For [1,
// [2]] the depth goes 1, 2, 1, 0 and the result is just past the last bracket.
std::size_t valueEnd(const std::string& text, std::size_t index)
{
    if (index >= text.size())
        return index;
    if (text[index] == '"' || text[index] == '\'')
        return stringEnd(text, index);
    if (text[index] == '[' || text[index] == '{') {
        int depth = 0;
        while (index < text.size()) {
            const char c = text[index];
            // Brackets inside strings and comments must not change the depth, so both are jumped
            // over whole.
            if (c == '"' || c == '\'') {
                index = stringEnd(text, index);
                continue;
            }
            if (c == '#') {
                index = lineEnd(text, index);
                continue;
            }
            if (c == '[' || c == '{')
                ++depth;
            else if ((c == ']' || c == '}') && --depth == 0)
                return index + 1;
            ++index;
        }
        return index;
    }
    while (index < text.size() && std::string_view(" \t\r\n#,").find(text[index]) == std::string_view::npos)
        ++index;
    return index;
}

// A dotted key up to (not including) one of `stops`; quoted parts lose their quotes.
std::vector<std::string> dottedKey(const std::string& text, std::size_t& index, std::string_view stops)
{
    // index is left on the stop character, or on a line break or the text's end if that comes
    // first. The key a."b.c" gives the two parts a and b.c, because a dot inside quotes does not
    // split.
    std::vector<std::string> parts;
    std::string part;
    for (index = skipBlank(text, index); index < text.size() && stops.find(text[index]) == std::string_view::npos;) {
        const char c = text[index];
        if (c == '"' || c == '\'') {
            const std::size_t end = stringEnd(text, index);
            const std::string quoted = text.substr(index, end - index);
            part += quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : quoted;
            index = end;
        } else if (c == '.') {
            parts.push_back(part);
            part.clear();
            ++index;
        } else if (c == '\n') {
            break;
        } else {
            if (c != ' ' && c != '\t')
                part += c;
            ++index;
        }
    }
    parts.push_back(part);
    return parts;
}

// The statements cover the text without gaps, each beginning where the one before ended, so their
// offsets can be used for cutting. An array over several lines stays one statement, because the
// line end is looked for only after the value's end.
std::vector<Statement> statementsOf(const std::string& text)
{
    std::vector<Statement> statements;
    std::size_t index = 0;
    while (index < text.size()) {
        Statement statement;
        statement.begin = index;
        const std::size_t first = skipBlank(text, index);
        if (first >= text.size() || text[first] == '\n' || text[first] == '\r' || text[first] == '#') {
            statement.end = lineEnd(text, first);
        } else if (text[first] == '[') {
            statement.kind = Statement::Kind::table;
            std::size_t name = first + (at(text, first, "[[") ? 2 : 1);
            statement.key = dottedKey(text, name, "]");
            if (at(text, first, "[["))
                statement.key.insert(statement.key.begin(), "[["); // never equal to a table's name
            statement.end = lineEnd(text, name);
        } else {
            statement.kind = Statement::Kind::keyValue;
            std::size_t equals = first;
            statement.key = dottedKey(text, equals, "=");
            statement.valueBegin = skipBlank(text, equals + 1);
            statement.valueEnd = valueEnd(text, statement.valueBegin);
            statement.end = lineEnd(text, statement.valueEnd);
        }
        statements.push_back(statement);
        index = statement.end;
    }
    return statements;
}

const std::vector<std::string>& ourTable()
{
    static const std::vector<std::string> name { serversKey, serverName };
    return name;
}

// True for our table's own header and for longer names that start with it, so nested tables count
// as part of the entry.
bool isOursOrBelow(const Statement& statement)
{
    const auto& ours = ourTable();
    // An array-of-tables key carries the "[[" marker as its first part, so the comparison starts
    // one part later.
    const std::size_t skip = !statement.key.empty() && statement.key.front() == "[[" ? 1 : 0;
    return statement.key.size() >= ours.size() + skip
        && std::equal(ours.begin(), ours.end(), statement.key.begin() + std::ptrdiff_t(skip));
}

std::optional<toml::table> parsed(const std::string& text)
{
    try {
        return toml::parse(text);
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
}

// The document as far as it is not ours: without our table, and without a
// servers table left empty (our table may have brought or emptied it).
toml::table othersOf(toml::table document)
{
    if (toml::table* servers = document[serversKey].as_table()) {
        servers->erase(serverName);
        if (servers->empty())
            document.erase(serversKey);
    }
    return document;
}

// The pointer leads into the given document and is valid only while that document lives. It is
// null when either level is missing or not a table.
const toml::table* entryOf(const toml::table& document)
{
    const toml::table* servers = document[serversKey].as_table();
    return servers ? (*servers)[serverName].as_table() : nullptr;
}

toml::table withoutCommand(toml::table entry)
{
    entry.erase("command");
    return entry;
}

// Finds only an entry that has its own table header; one written as an inline table is not seen
// here, and the callers handle that case.
std::optional<std::size_t> ourHeader(const std::vector<Statement>& statements)
{
    for (std::size_t index = 0; index < statements.size(); ++index) {
        if (statements[index].kind == Statement::Kind::table && statements[index].key == ourTable())
            return index;
    }
    return std::nullopt;
}
} // namespace

bool parses(const std::string& text)
{
    return parsed(text).has_value();
}

// Gives nullopt alike for text that does not parse, a missing entry and a command that is not a
// string.
std::optional<std::string> command(const std::string& text)
{
    const std::optional<toml::table> document = parsed(text);
    const toml::table* entry = document ? entryOf(*document) : nullptr;
    if (!entry)
        return std::nullopt;
    return (*entry)["command"].value<std::string>();
}

// Replaces the command's value, adds the key to a table that lacks it, or appends a whole new
// block when our table has no header.
std::optional<std::string> withCommand(const std::string& text, const std::string& command)
{
    const std::optional<toml::table> before = parsed(text);
    if (!before)
        return std::nullopt;
    const std::string value = MCPClientConfigLogic::tomlQuoted(command);
    const std::vector<Statement> statements = statementsOf(text);
    std::string edited;
    if (const auto header = ourHeader(statements)) {
        // The search stops at the next header of any kind, since a command key below that belongs
        // to another table.
        std::optional<Statement> found;
        for (std::size_t index = *header + 1;
             index < statements.size() && statements[index].kind != Statement::Kind::table; ++index) {
            if (statements[index].kind == Statement::Kind::keyValue
                && statements[index].key == std::vector<std::string> { "command" })
                found = statements[index];
        }
        if (found) {
            // Only the value's own bytes are exchanged, so a comment behind it on the same line
            // stays.
            edited = text.substr(0, found->valueBegin) + value + text.substr(found->valueEnd);
        } else {
            // Directly below the header the key is sure to land in our table and not in a nested
            // one further down. A header on the last line may lack its line break, which is then
            // added first.
            const std::size_t after = statements[*header].end;
            const bool newline = after > 0 && text[after - 1] == '\n';
            edited = text.substr(0, after) + (newline ? "" : "\n") + "command = " + value + "\n" + text.substr(after);
        }
    } else {
        // The block is set off by an empty line: text ending in "x" without a line break gets two
        // breaks, text that already ends in one gets one more, and empty text gets none.
        edited = text;
        if (!edited.empty() && edited.back() != '\n')
            edited += '\n';
        if (!edited.empty())
            edited += '\n';
        edited += MCPClientConfigLogic::codexTOMLBlock({ command, {} });
    }

    // If the entry already exists as an inline table, the appended block defines it a second time
    // and this parse fails, so the caller gets nullopt.
    const std::optional<toml::table> after = parsed(edited);
    if (!after)
        return std::nullopt;
    if (othersOf(*before) != othersOf(*after))
        return std::nullopt;
    const toml::table* newEntry = entryOf(*after);
    // A missing or non-string command also compares unequal here.
    if (!newEntry || (*newEntry)["command"].value<std::string>() != command)
        return std::nullopt;
    // An entry that was there before must keep all its other keys and nested tables; only the
    // command may differ.
    if (const toml::table* oldEntry = entryOf(*before);
        oldEntry && withoutCommand(*oldEntry) != withoutCommand(*newEntry))
        return std::nullopt;
    return edited;
}

// Cuts out our table with the nested tables that follow it. Text without the entry comes back
// unchanged, and nullopt means the text does not parse or the entry could not be cut out alone.
std::optional<std::string> withoutEntry(const std::string& text)
{
    const std::optional<toml::table> before = parsed(text);
    if (!before)
        return std::nullopt;
    const std::vector<Statement> statements = statementsOf(text);
    const auto header = ourHeader(statements);
    // An entry that parses but has no header, such as an inline table, cannot be cut by statements
    // and is refused.
    if (!header)
        return entryOf(*before) ? std::nullopt : std::optional<std::string>(text);
    // A nested table of ours that stands behind a foreign table is not reached; the final check
    // then still finds the entry and returns nullopt.
    std::size_t last = *header + 1;
    while (last < statements.size()
        && (statements[last].kind != Statement::Kind::table || isOursOrBelow(statements[last])))
        ++last;
    // Comments and blank lines right before the next table belong to it.
    if (last < statements.size()) {
        while (last > *header + 1 && statements[last - 1].kind == Statement::Kind::trivia)
            --last;
    }
    // When no other table follows, the cut runs to the end of the text and takes trailing comments
    // along.
    const std::size_t end = last < statements.size() ? statements[last].begin : text.size();
    // The blank line an install put before the table goes with it.
    std::size_t begin = statements[*header].begin;
    // The search starts at the statement before the header. Landing at or past the header means
    // that line is blank; a comment line is hit earlier and stays.
    if (*header > 0 && statements[*header - 1].kind == Statement::Kind::trivia
        && text.find_first_not_of(" \t\r\n", statements[*header - 1].begin) >= begin)
        begin = statements[*header - 1].begin;
    const std::string edited = text.substr(0, begin) + text.substr(end);

    const std::optional<toml::table> after = parsed(edited);
    if (!after || entryOf(*after) || othersOf(*before) != othersOf(*after))
        return std::nullopt;
    return edited;
}
} // namespace mivato::MCPTOMLConfigText
