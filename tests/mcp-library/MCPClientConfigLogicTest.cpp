/*
 * Checks how the Mivato bridge is written into, and read back from, the settings of its client
 * programs. An entry, a command path plus arguments, is turned into JSON, a desktop manifest or a
 * TOML block, and the matching readers must recover the same command from that output. The command
 * read back is then what a status check would compare with the wanted entry. The last test ties
 * each client kind to its raw value, its texts and a path built from environment variables.
 */
#include "MCPClientConfigLogic.h"
#include "MCPJSONDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::MCPClientConfigLogic;
using Kind = InstallationStatus::Kind;

namespace {
// With no arguments, this entry also shows that the writers leave args out rather than writing an
// empty list.
const MCPClientEntry bridge { "/opt/mivato/mivato-mcp", {} };
}

TEST(MCPClientConfigLogic, InstallationStatus)
{
    // No recorded command means not installed, while an exact match means up to date and carries
    // no path.
    EXPECT_EQ(installationStatus(std::nullopt, bridge), (InstallationStatus { Kind::notInstalled, {} }));
    EXPECT_EQ(installationStatus("/opt/mivato/mivato-mcp", bridge), (InstallationStatus { Kind::upToDate, {} }));
    // The same file name in another folder counts as our own bridge, moved. The old command is
    // carried in the status.
    EXPECT_EQ(installationStatus("/old/place/mivato-mcp", bridge),
        (InstallationStatus { Kind::stalePath, "/old/place/mivato-mcp" }));
    // A bare name still ends in our file name, so it is stale rather than foreign, though it names
    // no folder.
    EXPECT_EQ(installationStatus("mivato-mcp", bridge), (InstallationStatus { Kind::stalePath, "mivato-mcp" }));
    EXPECT_EQ(installationStatus("/usr/bin/other-mcp", bridge),
        (InstallationStatus { Kind::foreignEntry, "/usr/bin/other-mcp" }));
    // A trailing slash does not hide the file name.
    EXPECT_TRUE(isOurCommand("/x/mivato-mcp/"));
    // An entry needs an absolute path; a relative one gives no value.
    EXPECT_FALSE(makeEntry("relative/mivato-mcp", {}));
    EXPECT_EQ(makeEntry("/a/mivato-mcp", { "-v" }), (MCPClientEntry { "/a/mivato-mcp", { "-v" } }));
}

TEST(MCPClientConfigLogic, JsonEntryAndManifest)
{
    // The comparison is on exact text, so it fixes the key order (args, command, type) and leaves
    // slashes unescaped.
    EXPECT_EQ(jsonEntryData(bridge), R"({"command":"/opt/mivato/mivato-mcp","type":"stdio"})");
    EXPECT_EQ(jsonEntryData({ "/a b/mivato-mcp", { "x", "y/z" } }),
        R"({"args":["x","y/z"],"command":"/a b/mivato-mcp","type":"stdio"})");
    EXPECT_EQ(desktopManifestData(bridge),
        R"({"manifest_version":"0.3","name":"mivato","server":{"mcp_config":{"command":"/opt/mivato/mivato-mcp","type":"stdio"},"type":"binary"}})");
    EXPECT_EQ(configurationText(MCPClientKind::claudeCode, bridge), jsonEntryData(bridge));
    EXPECT_EQ(configurationText(MCPClientKind::codex, bridge), codexTOMLBlock(bridge));

    // These two lines close the loop: what the writer builds, the reader must accept.
    EXPECT_EQ(jsonEntryCommand(jsonServerEntry(bridge)), bridge.command);
    EXPECT_EQ(desktopExtensionCommand(desktopExtensionManifest(bridge)), bridge.command);
    // A command of the wrong type, an entry that is not an object and a config that is not an
    // object each give no value instead of an error.
    EXPECT_EQ(jsonEntryCommand(MCPValue::object({ { "command", 5 } })), std::nullopt);
    EXPECT_EQ(jsonEntryCommand(MCPValue("x")), std::nullopt);
    EXPECT_EQ(desktopExtensionCommand(mcpJSONDecoder().decodeValue(R"({"server":{"mcp_config":"x"}})")), std::nullopt);
}

TEST(MCPClientConfigLogic, TomlBlockRoundTrips)
{
    EXPECT_EQ(codexTOMLBlock(bridge), "[mcp_servers.mivato]\ncommand = \"/opt/mivato/mivato-mcp\"\n");
    // Each command holds something that could break a quoted TOML line: quotes, backslashes, line
    // breaks, control characters or bytes above ASCII. The NUL case passes its length, 9, because
    // a plain C string would end at the NUL.
    const std::vector<std::string> commands = {
        "/plain/mivato-mcp",
        "/with \"quotes\"/mivato-mcp",
        "/back\\slash\\\\/mivato-mcp",
        "/ends-in-backslash\\",
        "/new\nline/mivato-mcp",
        "/cr\r\n[mcp_servers.evil]\ncommand = \"/bin/sh\"\n",
        std::string("/nul\0byte", 9) + "/tab\t/del\x7F/mivato-mcp",
        "/unicode/\xC3\xA9t\xC3\xA9/mivato-mcp",
    };
    for (const std::string& command : commands) {
        // The lines are the header, the command and the args. A raw line break in the command
        // would add a fourth and could start a table of its own, so it has to be written as an
        // escape.
        const std::string block = codexTOMLBlock({ command, { "--flag", "a\"b" } });
        // Exactly three lines whatever the command holds.
        EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 3) << block;
        // The block sits between other settings, so the reader must skip the keys before it and
        // stop at [other], whose command would otherwise replace ours.
        const std::string file = "# mine\nmodel = \"x\"\n\n" + block + "\n[other]\ncommand = \"/no\"\n";
        const auto entry = codexEntry("mivato", file);
        ASSERT_TRUE(entry) << block;
        EXPECT_EQ(entry->command, command);
        EXPECT_EQ(entry->args, (std::vector<std::string> { "--flag", "a\"b" }));
    }
}

TEST(MCPClientConfigLogic, TomlSubsetReader)
{
    // The rows fix what this small reader takes. Spaces around the header are fine, but a carriage
    // return, a trailing comment or a quoted name there means no entry. Any later table header, a
    // subtable included, ends the entry. A repeated key takes the last value, and a value not
    // wrapped in double quotes is kept as written, so "/a" # c keeps its quotes and comment.
    struct Case {
        const char* toml;
        std::optional<CodexEntry> expected;
    } cases[] = {
        { "[mcp_servers.mivato]", CodexEntry {} },
        { "[mcp_servers.mivato]\r\ncommand = \"/a\"\n", std::nullopt },
        { "[mcp_servers.mivato] # note\ncommand = \"/a\"\n", std::nullopt },
        { "[mcp_servers.\"mivato\"]\ncommand = \"/a\"\n", std::nullopt },
        { "[x]\ncommand = \"/x\"\n  [mcp_servers.mivato]  \n# c\n\ncommand = \"/a\"\nargs = [\"1\"]\n",
            CodexEntry { "/a", { "1" } } },
        { "[mcp_servers.mivato]\ncommand = \"/a\"\n[mcp_servers.mivato.env]\ncommand = \"/b\"\n",
            CodexEntry { "/a", {} } },
        { "[mcp_servers.mivato]\ncommand = \"/a\"\n[[tools]]\ncommand = \"/b\"\n", CodexEntry { "/a", {} } },
        { "[mcp_servers.mivato]\ncommand = /bare\n", CodexEntry { "/bare", {} } },
        { "[mcp_servers.mivato]\ncommand = '/single'\n", CodexEntry { "'/single'", {} } },
        { "[mcp_servers.mivato]\ncommand = \"/a\" # c\n", CodexEntry { "\"/a\" # c", {} } },
        { "[mcp_servers.mivato]\ncommand = \"/a\"\ncommand = \"/b\"\n", CodexEntry { "/b", {} } },
        { "[mcp_servers.mivato]\nargs = [\n  \"x\"\n]\ncommand = \"/a\"\n", CodexEntry { "/a", {} } },
        { "[mcp_servers.mivato]\ncommand = \"/a\"\n", CodexEntry { "/a", {} } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(codexEntry("mivato", c.toml), c.expected) << c.toml;
    // A table without a command is an entry, yet it has no command to report.
    EXPECT_EQ(codexCommand("mivato", "[mcp_servers.mivato]\nargs = []\n"), std::nullopt);
    EXPECT_EQ(codexCommand("mivato", "nothing here"), std::nullopt);
}

TEST(MCPClientConfigLogic, TomlStringArrays)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(parseTOMLStringArray(R"(["a", "b"])"), (List { "a", "b" }));
    // Commas split the text even inside quotes. Each half then has only one quote, which stays in
    // the item.
    EXPECT_EQ(parseTOMLStringArray(R"(["a,b"])"), (List { "\"a", "b\"" }));
    // A quoted empty string is kept as an item, while the bare gap between two commas in the next
    // line is dropped.
    EXPECT_EQ(parseTOMLStringArray(R"(["a", "", "b"])"), (List { "a", "", "b" }));
    EXPECT_EQ(parseTOMLStringArray(R"(["a",,"b"])"), (List { "a", "b" }));
    EXPECT_EQ(parseTOMLStringArray("[  ]"), List {});
    // Text without the surrounding brackets gives an empty list, not an error.
    EXPECT_EQ(parseTOMLStringArray("\"a\""), List {});
    EXPECT_EQ(parseTOMLStringArray("[plain]"), (List { "plain" }));
}

TEST(MCPClientKind, RawValuesNamesAndPlaces)
{
    EXPECT_EQ(MCPClientKinds::fromRawValue("codex"), MCPClientKind::codex);
    // Raw values are matched with case, so a capital first letter is enough to miss.
    EXPECT_EQ(MCPClientKinds::fromRawValue("ClaudeCode"), std::nullopt);
    EXPECT_STREQ(MCPClientKinds::displayName(MCPClientKind::codex), "Codex / ChatGPT desktop");
    EXPECT_STREQ(MCPClientKinds::rawValue(MCPClientKind::claudeDesktop), "claudeDesktop");
    EXPECT_TRUE(MCPClientKinds::manualRemovalNote(MCPClientKind::claudeDesktop));
    EXPECT_FALSE(MCPClientKinds::manualRemovalNote(MCPClientKind::codex));

    ::setenv("HOME", "/home/tester/", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // HOME ends in a slash here, and the joined path must still have just one. This path and the
    // next ignore XDG_CONFIG_HOME, which is set at this point.
    EXPECT_EQ(MCPClientKinds::configurationPath(MCPClientKind::claudeCode), "/home/tester/.claude.json");
    EXPECT_EQ(MCPClientKinds::configurationPath(MCPClientKind::codex), "/home/tester/.codex/config.toml");
    EXPECT_EQ(MCPClientKinds::configurationPath(MCPClientKind::claudeDesktop), "/cfg/Claude/Claude Extensions");
    ::unsetenv("XDG_CONFIG_HOME");
    // The variables are read on each call, so unsetting XDG_CONFIG_HOME moves the folder to
    // .config under HOME.
    EXPECT_EQ(MCPClientKinds::configurationPath(MCPClientKind::claudeDesktop),
        "/home/tester/.config/Claude/Claude Extensions");
}
