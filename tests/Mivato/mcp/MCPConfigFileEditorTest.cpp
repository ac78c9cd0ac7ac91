/*
 * Checks that edits to other programs' configuration files change our entry and nothing else. The
 * text tests feed strings to the JSON and TOML editors and compare the whole result, first after
 * an install and then after a removal. The file tests go through the path-based functions, which
 * add reading, backup, permissions and error kinds. A refused edit must leave the file's bytes as
 * they were and create no backup.
 */
#include "mcp/MCPConfigFileEditor.h"
#include "MCPClientConfigLogic.h"
#include "MCPJSONDecoder.h"
#include "mcp/MCPConfigEditingError.h"
#include "mcp/MCPJSONConfigText.h"
#include "mcp/MCPTOMLConfigText.h"
#include "support/ForeignFile.h"
#include "support/TempHome.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace mivato;
using test::fileMode;
using test::readFile;
using test::writeFile;
namespace Editor = MCPConfigFileEditor;
using MCPClientConfigLogic::MCPClientEntry;

namespace {
// The entry being installed; its path is only written and compared, so nothing has to exist there.
const MCPClientEntry bridge { "/opt/Mivato/mivato-mcp", {} };

// Gives the kind of a refused edit, or nothing when the edit went through, so comparing with an
// expected kind also fails if the edit wrongly succeeds. Other exception types pass through and
// fail the test.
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

TEST_F(MCPConfigFileEditorTest, JSONEditsTouchOnlyOurEntryAndBackUpThePreviousFile)
{
    // Our entry has an extra env value, and other data surrounds it. All of it must survive an
    // upsert, which replaces only the command's value.
    const QByteArray before = R"({"mcpServers":{"mivato":{"command":"/old/mivato-mcp","env":{"A":"1"}},)"
                              R"("other":{"command":"/usr/bin/other","args":["-v"]}},"theme":"dark","count":1})";
    writeFile(claudePath, before);
    // An unusual mode on purpose: a newly created file gets 0600, so finding 0604 afterwards shows
    // that the old file's mode was carried over.
    QFile::setPermissions(claudePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);

    Editor::upsertClaudeCodeEntry(bridge, claudePath);

    QByteArray expected = before;
    expected.replace("/old/mivato-mcp", "/opt/Mivato/mivato-mcp");
    EXPECT_EQ(readFile(claudePath), expected);
    EXPECT_EQ(readFile(claudePath + ".bak"), before);
    EXPECT_EQ(fileMode(claudePath), 0604u);
    // The backup is readable by its owner alone even though the original could be read by others.
    EXPECT_EQ(fileMode(claudePath + ".bak"), 0600u);
    EXPECT_EQ(Editor::existingJSONCommand(claudePath), bridge.command);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(home.path()).entryList({ ".claude.json.*.tmp" }, QDir::Hidden | QDir::Files), QStringList());

    // The backup always holds the content from just before the latest write.
    Editor::removeClaudeCodeEntry(claudePath);
    // The backup now holds the result of the upsert and no longer the original text, because the
    // second write replaced it.
    EXPECT_EQ(readFile(claudePath + ".bak"), expected);
    EXPECT_EQ(readFile(claudePath),
        QByteArray(R"({"mcpServers":{"other":{"command":"/usr/bin/other","args":["-v"]}},"theme":"dark","count":1})"));
}

TEST(MCPConfigFileEditorTextTest, JSONEntriesAreAddedAndRemovedInPlace)
{
    // The cases fix the exact bytes, layout included. The 23-digit number is more than a double
    // can hold exactly, so it survives only if the text is edited in place and not parsed and
    // written out again. New entries follow the indentation of their neighbours, as in "among
    // other servers". Removal takes the whole entry, so the args of the entry without a command go
    // too.
    struct Case {
        const char* name;
        std::string before;
        std::string installed; // empty: the edit is refused
        std::string removed;
    } cases[] = {
        { "no servers yet", "{\n  \"n\": 12345678901234567890123\n}\n",
            "{\n  \"n\": 12345678901234567890123,\n  \"mcpServers\": {\"mivato\": "
            "{\"command\":\"/opt/Mivato/mivato-mcp\",\"type\":\"stdio\"}}\n}\n",
            "{\n  \"n\": 12345678901234567890123,\n  \"mcpServers\": {}\n}\n" },
        { "among other servers", "{\"mcpServers\": {\n    \"b\": {},\n    \"a\": {}\n}}",
            "{\"mcpServers\": {\n    \"b\": {},\n    \"a\": {},\n    \"mivato\": "
            "{\"command\":\"/opt/Mivato/mivato-mcp\",\"type\":\"stdio\"}\n}}",
            "{\"mcpServers\": {\n    \"b\": {},\n    \"a\": {}\n}}" },
        { "entry without a command", R"({"mcpServers":{"mivato":{"args":["x"]}}})",
            R"({"mcpServers":{"mivato":{"args":["x"], "command": "/opt/Mivato/mivato-mcp"}}})",
            R"({"mcpServers":{}})" },
        { "first of several", R"({"mcpServers":{"mivato":{"command":"/o/mivato-mcp"},"z":1}})",
            R"({"mcpServers":{"mivato":{"command":"/opt/Mivato/mivato-mcp"},"z":1}})", R"({"mcpServers":{"z":1}})" },
        { "servers not an object", R"({"mcpServers":[1]})", "", R"({"mcpServers":[1]})" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused edit gives no value, which the comparison below reads as an empty string.
        const auto installed = MCPJSONConfigText::withCommand(c.before, bridge.command);
        EXPECT_EQ(installed.value_or(""), c.installed);
        // Removal starts from the installed text, or from the original when the install was
        // refused. It undoes the entry but not the table: "no servers yet" ends with an empty
        // mcpServers that was not there before.
        EXPECT_EQ(MCPJSONConfigText::withoutEntry(installed.value_or(c.before)), c.removed);
    }
}

TEST_F(MCPConfigFileEditorTest, JSONInstallCreatesAMissingFileAndRemovingTheOnlyEntryLeavesAnEmptyTable)
{
    // There is no earlier content to keep here, so no backup may appear, and the new file is
    // private to its owner.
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
    // Three ways to be unusable: an object that is cut off, valid JSON whose top level is an
    // array, and bytes that are not UTF-8.
    for (const QByteArray& content :
        { QByteArray("{\"mcpServers\": {"), QByteArray("[1,2]"), QByteArray("\xff\xfe") }) {
        SCOPED_TRACE(content.toStdString());
        writeFile(claudePath, content);
        // Cleared so that the check at the end of the round speaks for this content alone.
        QFile::remove(claudePath + ".bak");
        EXPECT_EQ(editFailure([&] { Editor::upsertClaudeCodeEntry(bridge, claudePath); }),
            MCPConfigEditingErrorKind::notValidJSON);
        EXPECT_EQ(
            editFailure([&] { Editor::removeClaudeCodeEntry(claudePath); }), MCPConfigEditingErrorKind::notValidJSON);
        EXPECT_EQ(readFile(claudePath), content);
        EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
    }
    // The file still holds the last content of the loop, so the same refusal is provoked once
    // more, this time for its message.
    try {
        Editor::upsertClaudeCodeEntry(bridge, claudePath);
        ADD_FAILURE() << "an unparsable file was replaced";
    } catch (const MCPConfigEditingError& error) {
        EXPECT_EQ(error.localizedDescription(), claudePath + " is not valid JSON; Mivato did not change it.");
    }
}

TEST_F(MCPConfigFileEditorTest, AnUnreadableFileIsLeftAloneAndReported)
{
    // Root can read a file whatever its permission bits say, so the refusals below appear only for
    // an ordinary user. A true result ends the test here.
    if (test::rerunUnprivileged())
        return;
    writeFile(claudePath, R"({"secret":"token"})");
    writeFile(codexPath, "[profile]\nkey = \"token\"\n");
    // Without any permission bits even the owner cannot open the files.
    QFile::setPermissions(claudePath, {});
    QFile::setPermissions(codexPath, {});

    EXPECT_EQ(
        editFailure([&] { Editor::upsertClaudeCodeEntry(bridge, claudePath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::removeClaudeCodeEntry(claudePath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::upsertCodexEntry(bridge, codexPath); }), MCPConfigEditingErrorKind::readFailed);
    EXPECT_EQ(editFailure([&] { Editor::removeCodexEntry(codexPath); }), MCPConfigEditingErrorKind::readFailed);
    // Looking up a command does not throw as the edits do; an unreadable file simply yields none.
    EXPECT_EQ(Editor::existingJSONCommand(claudePath), std::nullopt);

    // Access is restored so that the test itself can read the files and compare their content.
    QFile::setPermissions(claudePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(codexPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(claudePath), QByteArray(R"({"secret":"token"})"));
    EXPECT_EQ(readFile(codexPath), QByteArray("[profile]\nkey = \"token\"\n"));
    EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
    EXPECT_FALSE(QFile::exists(codexPath + ".bak"));
}

TEST(MCPConfigFileEditorTextTest, TOMLTablesAreEditedInPlaceAndOnlyWhenTheResultIsContained)
{
    // The line an install must produce. It is spliced into the expected texts, whose other bytes
    // come from the input unchanged.
    const std::string ours = "command = \"/opt/Mivato/mivato-mcp\"";
    // Header text inside a multi-line string is not a table, and [ mcp_servers . "mivato" ] is the
    // same table as the plain spelling. A missing command goes directly below the header. Removal
    // ends at the next table that is not ours, keeping the blank line and comment before it, and
    // mivato2 is a different name. An appended table brings one blank line with it, and removal
    // takes that line away again, so "absent" returns to its starting bytes.
    struct Case {
        const char* name;
        std::string before;
        std::string installed; // empty: the edit is refused
        std::string removed; // empty: the removal is refused
    } cases[] = {
        { "absent", "a = 1\r\n  [x]\n", "a = 1\r\n  [x]\n\n[mcp_servers.mivato]\n" + ours + "\n", "a = 1\r\n  [x]\n" },
        { "header inside a multi-line string",
            "s = '''\n[mcp_servers.mivato]\n'''\n[mcp_servers.mivato]\n# note\ncommand = \"/o/mivato-mcp\"\nx = "
            "1\n[y]\n",
            "s = '''\n[mcp_servers.mivato]\n'''\n[mcp_servers.mivato]\n# note\n" + ours + "\nx = 1\n[y]\n",
            "s = '''\n[mcp_servers.mivato]\n'''\n[y]\n" },
        { "spaced header without a command", "a = 1\n  [ mcp_servers . \"mivato\" ]\t\nx = [\n 1,\n]\n[x]\n",
            "a = 1\n  [ mcp_servers . \"mivato\" ]\t\n" + ours + "\nx = [\n 1,\n]\n[x]\n", "a = 1\n[x]\n" },
        { "sub-tables go with it, the next table's comment stays",
            "[mcp_servers.mivato]\ncommand = \"c\"\n[mcp_servers.mivato.env]\nA = 1\n[[mcp_servers.mivato.t]]\n\n# "
            "next\n[z]\n",
            "[mcp_servers.mivato]\n" + ours
                + "\n[mcp_servers.mivato.env]\nA = 1\n[[mcp_servers.mivato.t]]\n\n# next\n[z]\n",
            "\n# next\n[z]\n" },
        { "similar names stay", "[mcp_servers.mivato2]\nc = 1\n[mcp_servers.mivatox.env]\n",
            "[mcp_servers.mivato2]\nc = 1\n[mcp_servers.mivatox.env]\n\n[mcp_servers.mivato]\n" + ours + "\n",
            "[mcp_servers.mivato2]\nc = 1\n[mcp_servers.mivatox.env]\n" },
        { "an inline entry cannot be edited in place", "mcp_servers = { mivato = { command = \"/o/mivato-mcp\" } }\n",
            "", "" },
        { "not TOML", "[a\n", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the inline entry and the broken header there is no installed text, so the removal
        // below starts from the original and must be refused as well.
        const auto installed = MCPTOMLConfigText::withCommand(c.before, bridge.command);
        EXPECT_EQ(installed.value_or(""), c.installed);
        EXPECT_EQ(MCPTOMLConfigText::withoutEntry(installed.value_or(c.before)).value_or(""), c.removed);
    }
}

TEST_F(MCPConfigFileEditorTest, ATOMLEditThatWouldReachBeyondOurTableWritesNothing)
{
    // The two refused texts from the table above, now through files, where the reason becomes
    // visible as an error kind.
    for (const QByteArray& content :
        { QByteArray("mcp_servers = { mivato = { command = \"/o/mivato-mcp\" } }\n"), QByteArray("[a\n") }) {
        SCOPED_TRACE(content.toStdString());
        writeFile(codexPath, content);
        // "[a" cannot be parsed at all. The inline entry is valid TOML, but it has no table of its
        // own to edit, so it gets the other kind.
        const auto expected = content.startsWith("[a") ? MCPConfigEditingErrorKind::notValidTOML
                                                       : MCPConfigEditingErrorKind::editNotContained;
        EXPECT_EQ(editFailure([&] { Editor::upsertCodexEntry(bridge, codexPath); }), expected);
        EXPECT_EQ(editFailure([&] { Editor::removeCodexEntry(codexPath); }), expected);
        EXPECT_EQ(readFile(codexPath), content);
        EXPECT_FALSE(QFile::exists(codexPath + ".bak"));
    }
}

TEST_F(MCPConfigFileEditorTest, TOMLInstallCreatesTheFolderAndWritesAnyPathSafelyQuoted)
{
    // The .codex folder does not exist in the fresh home, so the install has to create it.
    Editor::upsertCodexEntry(bridge, codexPath);
    EXPECT_EQ(readFile(codexPath), QByteArray("[mcp_servers.mivato]\ncommand = \"/opt/Mivato/mivato-mcp\"\n"));

    // A path with quotes, a backslash and line breaks. Written unescaped, its first quote would
    // end the string and the later lines would be read as a table of their own called evil.
    const MCPClientEntry odd { "/opt/a \"b\" \\c\n[evil]\ncommand = \"x\"/mivato-mcp", {} };
    // The file already has our table, so this replaces the command in place and must not add a
    // second table.
    Editor::upsertCodexEntry(odd, codexPath);
    const std::string text = readFile(codexPath).toStdString();
    EXPECT_EQ(
        text, "[mcp_servers.mivato]\ncommand = \"/opt/a \\\"b\\\" \\\\c\\n[evil]\\ncommand = \\\"x\\\"/mivato-mcp\"\n");
    // Reading the value back undoes the escaping and gives the original path, line breaks
    // included.
    EXPECT_EQ(Editor::existingTOMLCommand(codexPath), odd.command);
}

// Another program's file may be replaced by anything. Whatever it is, the
// editors refuse it at once: nothing waits on a pipe, nothing reads a device
// or a huge file into memory, nothing is written.
TEST_F(MCPConfigFileEditorTest, AConfigurationThatIsNoRegularFileOfSaneSizeIsRefusedUnread)
{
    // Each place is a name for the trace and a function that puts something unsuitable at a given
    // path.
    std::vector<std::pair<std::string, std::function<void(const QString&)>>> places;
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        // The kind that places nothing is left out: a missing file is not refused, since an
        // install creates it.
        if (foreign.node != test::ForeignFile::Node::nothing)
            places.emplace_back(foreign.name, [foreign](const QString& path) { ASSERT_TRUE(foreign.place(path)); });
    }
    for (const bool throughLink : { false, true }) {
        places.emplace_back(
            throughLink ? "a link to an oversize file" : "an oversize file", [throughLink](const QString& path) {
                // The link itself is tiny, so this variant is refused only if the size is taken
                // from the file it points to.
                const QString target = throughLink ? path + ".target" : path;
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // One byte over the limit, the smallest size that must be refused.
                ASSERT_TRUE(file.resize(Editor::maxConfigurationBytes + 1)); // sparse: costs no disk
                if (throughLink) {
                    ASSERT_TRUE(QFile::link(target, path));
                }
            });
    }
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        // Clears what the previous round placed. This removes the home folder as well, and
        // creating .codex inside it brings both back.
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path() + "/.codex");
        place(claudePath);
        place(codexPath);
        // All four edits run against the same two paths, so a refused edit must also leave the odd
        // file there for the next one to meet.
        for (const auto& edit :
            std::vector<std::function<void()>> { [&] { Editor::upsertClaudeCodeEntry(bridge, claudePath); },
                [&] { Editor::removeClaudeCodeEntry(claudePath); },
                [&] { Editor::upsertCodexEntry(bridge, codexPath); }, [&] { Editor::removeCodexEntry(codexPath); } })
            EXPECT_EQ(editFailure(edit), MCPConfigEditingErrorKind::readFailed);
        // The lookups face the same files but report no command instead of throwing.
        EXPECT_EQ(Editor::existingJSONCommand(claudePath), std::nullopt);
        EXPECT_EQ(Editor::existingTOMLCommand(codexPath), std::nullopt);
        // A backup would mean that the content had been read and copied, which is what the refusal
        // has to prevent.
        EXPECT_FALSE(QFile::exists(claudePath + ".bak"));
        EXPECT_FALSE(QFile::exists(codexPath + ".bak"));
    }
}
