/*
 * Builds the configuration text for each client from one command and its arguments, and pulls the
 * command back out of existing configuration. On the writing side configurationText picks JSON or
 * TOML, and tomlQuoted escapes what goes into the TOML. On the reading side the JSON readers and
 * codexEntry yield an optional command, in the form installationStatus takes to compare with the
 * expected entry. The TOML reader is a line scanner that looks at one table and two keys, not a
 * full parser. No state is kept between calls.
 */
#include "MCPClientConfigLogic.h"

#include "MCPJSONEncoder.h"

#include <cstdio>

namespace mivato::MCPClientConfigLogic {
namespace {
const char* const horizontalSpace = " \t\v\f";

std::string trimmed(const std::string& text)
{
    // Text of nothing but spaces has no first position, and substr would throw on npos, so it
    // returns empty here.
    const auto first = text.find_first_not_of(horizontalSpace);
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(horizontalSpace);
    return text.substr(first, last - first + 1);
}

bool startsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

std::string lastPathComponent(std::string path)
{
    // Trailing slashes would leave an empty last component: "/opt/mivato-mcp/" gives "mivato-mcp".
    // A lone "/" survives the loop and yields an empty string.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Appends one code point as one to four UTF-8 bytes. U+00E9 takes the two-byte branch: 0xC0 | 3 is
// 0xC3 and 0x80 | 0x29 is 0xA9. The range is not checked here; unescaped rules out surrogates and
// values above 0x10FFFF first.
void appendUtf8(std::string& out, unsigned long codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

// Reads the escapes of a TOML basic string in one pass. A sequence that is no
// valid escape is kept as written.
std::string unescaped(const std::string& body)
{
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied like an ordinary
        // character.
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out += body[i];
            continue;
        }
        const char next = body[i + 1];
        const char* simple = nullptr;
        switch (next) {
        case '\\':
            simple = "\\";
            break;
        case '"':
            simple = "\"";
            break;
        case 'b':
            simple = "\b";
            break;
        case 't':
            simple = "\t";
            break;
        case 'n':
            simple = "\n";
            break;
        case 'f':
            simple = "\f";
            break;
        case 'r':
            simple = "\r";
            break;
        default:
            break;
        }
        if (simple) {
            out += simple;
            ++i;
            continue;
        }
        // A lower-case u takes four hex digits and an upper-case U eight; zero marks every other
        // character as no Unicode escape.
        const size_t digits = next == 'u' ? 4 : next == 'U' ? 8 : 0;
        if (digits && i + 2 + digits <= body.size()) {
            const std::string hex = body.substr(i + 2, digits);
            // The digits are checked before the conversion because stoul would also accept leading
            // spaces, a sign or a 0x prefix, and throws when it finds no number.
            if (hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
                const unsigned long codePoint = std::stoul(hex, nullptr, 16);
                if (codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
                    appendUtf8(out, codePoint);
                    i += 1 + digits;
                    continue;
                }
            }
        }
        // Only the backslash is copied; the character after it is handled in the next round.
        out += body[i];
    }
    return out;
}

// A value in double quotes loses them and its escapes; anything else is kept.
std::string unquoted(const std::string& value)
{
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return unescaped(value.substr(1, value.size() - 2));
    return value;
}

// An encoder failure becomes an empty string, so callers of jsonEntryData and desktopManifestData
// see empty text instead of an exception.
std::string encodedOrEmpty(const MCPValue& value)
{
    try {
        return mcpJSONEncoder().encode(value);
    } catch (...) {
        return {};
    }
}
} // namespace

std::optional<MCPClientEntry> makeEntry(const std::string& command, std::vector<std::string> args)
{
    if (!startsWith(command, "/"))
        return std::nullopt;
    return MCPClientEntry { command, std::move(args) };
}

// Compares the file name alone, so the bridge in another folder still counts as ours and
// installationStatus can report it as stale.
bool isOurCommand(const std::string& command)
{
    return lastPathComponent(command) == helperExecutableName;
}

// The file name is judged before the full path. With "/opt/a/mivato-mcp" expected,
// "/opt/b/mivato-mcp" is stalePath and "/opt/b/other" is foreignEntry, each carrying the found
// command; the other two kinds leave it empty.
InstallationStatus installationStatus(const std::optional<std::string>& foundCommand, const MCPClientEntry& expected)
{
    using Kind = InstallationStatus::Kind;
    if (!foundCommand)
        return { Kind::notInstalled, {} };
    if (!isOurCommand(*foundCommand))
        return { Kind::foreignEntry, *foundCommand };
    if (*foundCommand == expected.command)
        return { Kind::upToDate, {} };
    return { Kind::stalePath, *foundCommand };
}

MCPValue jsonServerEntry(const MCPClientEntry& entry)
{
    MCPValue::Object object { { "command", entry.command }, { "type", "stdio" } };
    // An entry without arguments gets no "args" member at all, rather than an empty array.
    if (!entry.args.empty()) {
        MCPValue::Array args(entry.args.begin(), entry.args.end());
        object.emplace("args", std::move(args));
    }
    return object;
}

std::string jsonEntryData(const MCPClientEntry& entry)
{
    return encodedOrEmpty(jsonServerEntry(entry));
}

MCPValue desktopExtensionManifest(const MCPClientEntry& entry)
{
    return MCPValue::object({
        { "manifest_version", desktopManifestVersion },
        { "name", serverName },
        { "server", MCPValue::object({ { "type", "binary" }, { "mcp_config", jsonServerEntry(entry) } }) },
    });
}

std::string desktopManifestData(const MCPClientEntry& entry)
{
    return encodedOrEmpty(desktopExtensionManifest(entry));
}

std::string tomlQuoted(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // control characters below, so the comparison uses the unsigned value.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
                out += escape;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string codexTOMLBlock(const MCPClientEntry& entry)
{
    std::string text = std::string("[mcp_servers.") + serverName + "]\n";
    text += "command = " + tomlQuoted(entry.command) + "\n";
    if (!entry.args.empty()) {
        text += "args = [";
        for (size_t i = 0; i < entry.args.size(); ++i)
            text += (i ? ", " : "") + tomlQuoted(entry.args[i]);
        text += "]\n";
    }
    return text;
}

std::string configurationText(MCPClientKind kind, const MCPClientEntry& entry)
{
    switch (kind) {
    case MCPClientKind::claudeCode:
        return jsonEntryData(entry);
    case MCPClientKind::claudeDesktop:
        return desktopManifestData(entry);
    // Codex leaves the switch for the TOML return below, so every path returns a value.
    case MCPClientKind::codex:
        break;
    }
    return codexTOMLBlock(entry);
}

// A missing command and one that is not a string both give nothing.
std::optional<std::string> jsonEntryCommand(const MCPValue& entry)
{
    const MCPValue* command = entry.member("command");
    if (!command || !command->stringValue())
        return std::nullopt;
    return *command->stringValue();
}

// Descends from "server" through "mcp_config" to the command, checking that each level is an
// object before looking inside it.
std::optional<std::string> desktopExtensionCommand(const MCPValue& manifest)
{
    const MCPValue* server = manifest.member("server");
    if (!server || !server->objectValue())
        return std::nullopt;
    const MCPValue* config = server->member("mcp_config");
    if (!config || !config->objectValue())
        return std::nullopt;
    return jsonEntryCommand(*config);
}

std::optional<CodexEntry> codexEntry(const std::string& name, const std::string& toml)
{
    const std::string header = "[mcp_servers." + name + "]";
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t newline = toml.find('\n', start);
        // The remainder after the last newline is kept as a line too, so text without a final
        // newline loses nothing.
        lines.push_back(toml.substr(start, newline == std::string::npos ? std::string::npos : newline - start));
        if (newline == std::string::npos)
            break;
        start = newline + 1;
    }
    size_t index = 0;
    // The whole trimmed line must equal the header, so a subtable such as [mcp_servers.mivato.env]
    // does not match.
    while (index < lines.size() && trimmed(lines[index]) != header)
        ++index;
    if (index == lines.size())
        return std::nullopt;
    CodexEntry entry;
    for (++index; index < lines.size(); ++index) {
        const std::string line = trimmed(lines[index]);
        // The next line that opens with a bracket ends the table, which keeps keys of later tables
        // out of this entry.
        if (startsWith(line, "["))
            break;
        if (line.empty() || startsWith(line, "#"))
            continue;
        // The split is at the first equals sign, so the value may contain more of them.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        // A repeated key overwrites the earlier value. A table without a command still gives an
        // entry, with its command unset.
        if (key == "command")
            entry.command = unquoted(value);
        else if (key == "args")
            entry.args = parseTOMLStringArray(value);
    }
    return entry;
}

// A missing table and a table without a command look the same to the caller; codexEntry tells them
// apart.
std::optional<std::string> codexCommand(const std::string& name, const std::string& toml)
{
    const auto entry = codexEntry(name, toml);
    return entry ? entry->command : std::nullopt;
}

std::vector<std::string> parseTOMLStringArray(const std::string& value)
{
    if (value.size() < 2 || value.front() != '[' || value.back() != ']')
        return {};
    const std::string inner = value.substr(1, value.size() - 2);
    if (trimmed(inner).empty())
        return {};
    std::vector<std::string> out;
    size_t start = 0;
    // After a trailing comma start equals the length, where substr is still valid and returns an
    // empty piece, which is dropped. The inner text "a","b" thus gives a and b, with or without a
    // comma at the end.
    while (start <= inner.size()) {
        const size_t comma = inner.find(',', start);
        const std::string piece = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty())
            out.push_back(unquoted(trimmed(piece)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}
} // namespace mivato::MCPClientConfigLogic
