#include "mcp/MCPConfigFileEditor.h"
#include "MCPClientConfigLogic.h"
#include "MCPJSONDecoder.h"
#include "mcp/MCPConfigEditingError.h"
#include "support/TempHome.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;
using test::fileMode;
using test::readFile;
using test::writeFile;
namespace Editor = MCPConfigFileEditor;
using MCPClientConfigLogic::MCPClientEntry;

namespace {
const MCPClientEntry bridge { "/opt/Mivato/mivato-mcp", {} };

MCPValue parsed(const QString& path)
{
    return mcpJSONDecoder().decodeValue(readFile(path).toStdString());
}

std::optional<MCPConfigEditingErrorKind> editFailure(const std::function<void()>& edit)
{
    try {
        edit();
    } catch (const MCPConfigEditingError& error) {
        return error.kind();
    }
    return std::nullopt;
}

class MCPConfigFileEditorTest : public ::testing::Test {
protected:
    test::TempHome home;
    QString claudePath = home.path() + "/.claude.json";
    QString codexPath = home.path() + "/.codex/config.toml";
};
} // namespace

TEST_F(MCPConfigFileEditorTest, JSONInstallKeepsOtherServersAndSettingsAndBacksUpThePreviousFile)
{
    const QByteArray before = R"({"mcpServers":{"mivato":{"command":"/old/mivato-mcp","env":{"A":"1"}},)"
                              R"("other":{"command":"/usr/bin/other","args":["-v"]}},"theme":"dark","count":1})";
    writeFile(claudePath, before);
    QFile::setPermissions(claudePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);

    Editor::upsertClaudeCodeEntry(bridge, claudePath);

    const MCPValue root = parsed(claudePath);
    EXPECT_EQ(*root.member("theme")->stringValue(), "dark");
    EXPECT_TRUE(readFile(claudePath).startsWith(R"({"count":1,"mcpServers":{)"));
    const MCPValue* servers = root.member("mcpServers");
    EXPECT_EQ(*servers->member("mivato"), MCPClientConfigLogic::jsonServerEntry(bridge)); // "env" dropped
    EXPECT_EQ(*servers->member("other")->member("args"), MCPValue::array({ "-v" }));
    EXPECT_EQ(readFile(claudePath + ".bak"), before);
    EXPECT_EQ(fileMode(claudePath), 0600u);
    EXPECT_EQ(fileMode(claudePath + ".bak"), 0600u);
    EXPECT_EQ(Editor::existingJSONCommand(claudePath), bridge.command);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(home.path()).entryList({ ".claude.json.*.tmp" }, QDir::Hidden | QDir::Files), QStringList());

    // The backup always holds the content from just before the latest write.
    const QByteArray second = readFile(claudePath);
    Editor::removeClaudeCodeEntry(claudePath);
    EXPECT_EQ(readFile(claudePath + ".bak"), second);
    EXPECT_EQ(Editor::existingJSONCommand(claudePath), std::nullopt);
    EXPECT_NE(parsed(claudePath).member("mcpServers")->member("other"), nullptr);
}

TEST_F(MCPConfigFileEditorTest, JSONInstallCreatesAMissingFileAndRemovingTheOnlyEntryLeavesAnEmptyTable)
{
    Editor::upsertClaudeCodeEntry(bridge, claudePath);
    EXPECT_EQ(readFile(claudePath),
        QByteArray(R"({"mcpServers":{"mivato":{"command":"/opt/Mivato/mivato-mcp",)"
                   R"("type":"stdio"}}})"));
    EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
    EXPECT_EQ(fileMode(claudePath), 0600u);

    Editor::removeClaudeCodeEntry(claudePath);
    EXPECT_EQ(readFile(claudePath), QByteArray(R"({"mcpServers":{}})"));
}

TEST_F(MCPConfigFileEditorTest, AFileThatIsNotAJSONObjectIsLeftAloneAndReported)
{
    for (const QByteArray& content :
        { QByteArray("{\"mcpServers\": {"), QByteArray("[1,2]"), QByteArray("\xff\xfe") }) {
        SCOPED_TRACE(content.toStdString());
        writeFile(claudePath, content);
        QFile::remove(claudePath + ".bak");
        EXPECT_EQ(editFailure([&] { Editor::upsertClaudeCodeEntry(bridge, claudePath); }),
            MCPConfigEditingErrorKind::notValidJSON);
        EXPECT_EQ(
            editFailure([&] { Editor::removeClaudeCodeEntry(claudePath); }), MCPConfigEditingErrorKind::notValidJSON);
        EXPECT_EQ(readFile(claudePath), content);
        EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
    }
    try {
        Editor::upsertClaudeCodeEntry(bridge, claudePath);
        ADD_FAILURE() << "an unparsable file was replaced";
    } catch (const MCPConfigEditingError& error) {
        EXPECT_EQ(error.localizedDescription(), claudePath + " is not valid JSON; Mivato did not change it.");
    }
}

TEST_F(MCPConfigFileEditorTest, AnUnreadableFileIsLeftAloneAndReported)
{
    if (test::rerunUnprivileged())
        return;
    writeFile(claudePath, R"({"secret":"token"})");
    writeFile(codexPath, "[profile]\nkey = \"token\"\n");
    QFile::setPermissions(claudePath, {});
    QFile::setPermissions(codexPath, {});

    EXPECT_EQ(
        editFailure([&] { Editor::upsertClaudeCodeEntry(bridge, claudePath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::removeClaudeCodeEntry(claudePath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::upsertCodexEntry(bridge, codexPath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::removeCodexEntry(codexPath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(Editor::existingJSONCommand(claudePath), std::nullopt);

    QFile::setPermissions(claudePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(codexPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(claudePath), QByteArray(R"({"secret":"token"})"));
    EXPECT_EQ(readFile(codexPath), QByteArray("[profile]\nkey = \"token\"\n"));
    EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
    EXPECT_FALSE(QFile::exists(codexPath + ".bak"));
}

TEST_F(MCPConfigFileEditorTest, TOMLInstallMovesTheTableToTheEndAndRemovalDropsItWithItsSubTables)
{
    const QByteArray head = "model = \"o3\"\n\n[mcp_servers.other]\ncommand = \"/usr/bin/other\"\n";
    const QByteArray ours = "[mcp_servers.mivato]\ncommand = \"/old/mivato-mcp\"\n\n"
                            "[mcp_servers.mivato.env]\nTOKEN = \"x\"\n\n"
                            "[[mcp_servers.mivato.tools]]\nname = \"a\"\n\n";
    const QByteArray tail = "[mcp_servers.mivato-beta]\ncommand = \"/beta\"\n\n[profiles.fast]\nmodel = \"mini\"\n";
    writeFile(codexPath, head + "\n" + ours + tail);

    Editor::upsertCodexEntry(bridge, codexPath);
    // An install leaves the sub-tables where they were: they are the user's.
    EXPECT_EQ(readFile(codexPath),
        head + "\n[mcp_servers.mivato.env]\nTOKEN = \"x\"\n\n[[mcp_servers.mivato.tools]]\nname = \"a\"\n\n" + tail
            + "\n[mcp_servers.mivato]\ncommand = \"/opt/Mivato/mivato-mcp\"\n");
    EXPECT_EQ(fileMode(codexPath), 0600u);
    EXPECT_EQ(readFile(codexPath + ".bak"), head + "\n" + ours + tail);

    writeFile(codexPath, head + "\n" + ours + tail);
    Editor::removeCodexEntry(codexPath);
    // Left behind, "[mcp_servers.mivato.env]" would still define the server, without a command.
    EXPECT_EQ(readFile(codexPath), head + "\n" + tail.trimmed());
}

TEST_F(MCPConfigFileEditorTest, TOMLInstallCreatesTheFolderAndWritesAnyPathSafelyQuoted)
{
    Editor::upsertCodexEntry(bridge, codexPath);
    EXPECT_EQ(readFile(codexPath), QByteArray("[mcp_servers.mivato]\ncommand = \"/opt/Mivato/mivato-mcp\"\n"));

    const MCPClientEntry odd { "/opt/a \"b\" \\c\n[evil]\ncommand = \"x\"/mivato-mcp", {} };
    Editor::upsertCodexEntry(odd, codexPath);
    const std::string text = readFile(codexPath).toStdString();
    EXPECT_EQ(
        text, "[mcp_servers.mivato]\ncommand = \"/opt/a \\\"b\\\" \\\\c\\n[evil]\\ncommand = \\\"x\\\"/mivato-mcp\"\n");
    EXPECT_EQ(MCPClientConfigLogic::codexCommand("mivato", text), odd.command);
}

TEST(MCPConfigFileEditorTextTest, RemovingATOMLTableLeavesEverythingElseByteForByte)
{
    using Editor::SubTables;
    struct Case {
        const char* name;
        std::string text;
        SubTables subTables;
        std::string expected;
    } cases[] = {
        { "absent", "a = 1\r\n  [x]\n", SubTables::drop, "a = 1\r\n  [x]\n" },
        { "indented header", "a = 1\n  [mcp_servers.mivato]\t\ncommand = \"c\"\n[x]\n", SubTables::keep,
            "a = 1\n[x]\n" },
        { "at the end", "[x]\n\n[mcp_servers.mivato]\ncommand = \"c\"\n", SubTables::keep, "[x]\n" },
        { "sub-table kept", "[mcp_servers.mivato]\nc = 1\n[mcp_servers.mivato.env]\nA = 1\n", SubTables::keep,
            "[mcp_servers.mivato.env]\nA = 1\n" },
        { "sub-table dropped", "[mcp_servers.mivato]\nc = 1\n[mcp_servers.mivato.env]\nA = 1\n", SubTables::drop, "" },
        { "similar names stay", "[mcp_servers.mivato2]\nc = 1\n[mcp_servers.mivatox.env]\n", SubTables::drop,
            "[mcp_servers.mivato2]\nc = 1\n[mcp_servers.mivatox.env]\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Editor::removingTOMLSection("mivato", c.text, c.subTables), c.expected);
    }
    EXPECT_EQ(Editor::appendingTOMLBlock("[b]\n", " \n\n"), "[b]\n");
    EXPECT_EQ(Editor::appendingTOMLBlock("[b]\n", "\n[a]\nx = 1\n\n\n"), "[a]\nx = 1\n\n[b]\n");
}
