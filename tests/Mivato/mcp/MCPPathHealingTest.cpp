/*
 * Each test writes a JSON and a TOML client configuration into a temporary home, calls
 * MCPPathHealing::healMCPClientPaths and compares three results: the outcome per client, the bytes
 * on disk and the lines logged under "environment". The fixture ties these together, since its
 * paths point both the helpers and the code under test at the same files. Whole files are compared
 * byte for byte, so damage to a neighbouring key or table fails a test just as a wrong command
 * does. Setup has to come before the call, because the outcome depends on what the files hold at
 * that moment.
 */
#include "mcp/MCPPathHealing.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;
using test::readFile;
using test::writeFile;
using Kind = MCPPathHealing::Outcome::Kind;

namespace {
// The path a healed entry must end up with. Case and the missing trailing slash matter, as two of
// the cases below differ from it in nothing else.
const QString current = QStringLiteral("/opt/Mivato/mivato-mcp");

// Puts the command between other keys, so a byte comparison also shows that "type" and "theme"
// survived. The command goes in unescaped and must therefore hold no quote or backslash.
QByteArray claudeConfig(const QString& command)
{
    return R"({"mcpServers":{"mivato":{"command":")" + command.toUtf8() + R"(","type":"stdio"}},"theme":"dark"})";
}

// Sets our table between [a] and [b], so a rewrite that runs past either end of the table shows up
// in the comparison.
QByteArray codexConfig(const QString& command)
{
    return "[a]\nx = 1\n\n[mcp_servers.mivato]\ncommand = \"" + command.toUtf8() + "\"\n\n[b]\ny = 2\n";
}

class MCPPathHealingTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::LogCapture log;
    // Has to stay below home, because members are initialised in declaration order and these paths
    // are built from home.path(). It is not const, so a test can swap one field, as the relative
    // path test does with helperPath.
    MCPPathHealing::Dependencies paths { home.path() + "/.claude.json", home.path() + "/.codex/config.toml", current };

    QStringList environmentLines() const { return log.messages(QStringLiteral("environment")); }
};
} // namespace

TEST_F(MCPPathHealingTest, RewritesOnlyAStaleBridgePath)
{
    struct Case {
        const char* name;
        // Written as the command in both files, so one row checks the JSON and the TOML route
        // alike.
        QString existing;
        Kind expected;
    } cases[] = {
        { "moved app", "/home/u/Old/mivato-mcp", Kind::healed },
        { "trailing slash", current + "/", Kind::healed },
        { "letter case", "/opt/mivato/mivato-mcp", Kind::healed },
        { "up to date", current, Kind::alreadyUpToDate },
        { "foreign", "/usr/bin/other-server", Kind::foreignEntry },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from an empty home. Otherwise the .bak files of a healed round would
        // still lie there when "up to date" checks that none exist. The call deletes the home
        // folder itself too, hence the mkpath after it.
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        writeFile(paths.claudeCodeConfigPath, claudeConfig(c.existing));
        writeFile(paths.codexConfigPath, codexConfig(c.existing));
        log.clear();

        const auto outcomes = MCPPathHealing::healMCPClientPaths(paths);

        // The outcome carries the replaced command only when something was healed: "moved app"
        // expects "/home/u/Old/mivato-mcp", while "foreign" expects an empty text.
        const QString was = c.expected == Kind::healed ? c.existing : QString();
        EXPECT_EQ(outcomes.at(MCPClientKind::claudeCode), (MCPPathHealing::Outcome { c.expected, was }));
        EXPECT_EQ(outcomes.at(MCPClientKind::codex), (MCPPathHealing::Outcome { c.expected, was }));
        if (c.expected == Kind::healed) {
            EXPECT_EQ(readFile(paths.claudeCodeConfigPath), claudeConfig(current));
            // The backup holds the bytes from before the rewrite, old command included.
            EXPECT_EQ(readFile(paths.claudeCodeConfigPath + ".bak"), claudeConfig(c.existing));
            EXPECT_EQ(readFile(paths.codexConfigPath), codexConfig(current));
            QStringList expected { "mcp helper path healed for Claude Code: was " + c.existing,
                "mcp helper path healed for Codex / ChatGPT desktop: was " + c.existing };
            QStringList lines = environmentLines();
            // Sorting makes the order in which the clients are handled irrelevant; "Claude" sorts
            // before "Codex", which is the order of the expected list.
            lines.sort();
            EXPECT_EQ(lines, expected);
        } else {
            // An entry that is current or belongs to another program leaves no trace: same bytes,
            // no backup and no log line.
            EXPECT_EQ(readFile(paths.claudeCodeConfigPath), claudeConfig(c.existing));
            EXPECT_EQ(readFile(paths.codexConfigPath), codexConfig(c.existing));
            EXPECT_FALSE(QFile::exists(paths.claudeCodeConfigPath + ".bak"));
            EXPECT_FALSE(QFile::exists(paths.codexConfigPath + ".bak"));
            EXPECT_EQ(environmentLines(), QStringList());
        }
    }
}

// The files as the clients themselves leave them: numbers beyond what a
// double holds, keys in the client's order, our entry with the user's own
// arguments and environment, and (TOML) a multi-line string holding a line
// that looks like our header, comments and further keys in our table.
TEST_F(MCPPathHealingTest, TheRepairChangesOnlyTheCommandAndKeepsEveryOtherByte)
{
    const QByteArray claude
        = "{\n  \"userID\": 12345678901234567890123,\n  \"numStartups\": 18446744073709551615,\n"
          "  \"zeta\": 1.50,\n  \"mcpServers\": {\n    \"mivato\": {\n"
          "      \"type\": \"stdio\",\n      \"command\": \"/old/mivato-mcp\",\n"
          "      \"args\": [\"--verbose\"],\n      \"env\": {\"MIVATO_LOG\": \"debug\"}\n    }\n  },\n"
          "  \"alpha\": \"\\u00e9\"\n}\n";
    // The decoy sits inside a string value and also ends in mivato-mcp, so a plain search for the
    // header line would pick the wrong command. The outcome below must name /old/mivato-mcp.
    const QByteArray codex
        = "model = \"o3\"\nnotes = \"\"\"\n[mcp_servers.mivato]\ncommand = \"/decoy/mivato-mcp\"\n\"\"\"\n\n"
          "[mcp_servers.mivato] # ours\n# keep this comment\ncommand = \"/old/mivato-mcp\"  # trailing\n"
          "args = [\n  \"--verbose\", # why\n]\nstartup_timeout_sec = 20\n\n"
          "[mcp_servers.mivato.env]\nMIVATO_LOG = \"debug\"\n\n[profiles.fast]\nmodel = \"mini\"\n";
    writeFile(paths.claudeCodeConfigPath, claude);
    writeFile(paths.codexConfigPath, codex);
    // A configuration the user made read-only stays so.
    QFile::setPermissions(paths.codexConfigPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    const auto outcomes = MCPPathHealing::healMCPClientPaths(paths);

    EXPECT_EQ(outcomes.at(MCPClientKind::claudeCode), (MCPPathHealing::Outcome { Kind::healed, "/old/mivato-mcp" }));
    EXPECT_EQ(outcomes.at(MCPClientKind::codex), (MCPPathHealing::Outcome { Kind::healed, "/old/mivato-mcp" }));
    QByteArray expectedClaude = claude;
    // QByteArray::replace changes every match, which is fine here because the quoted old path
    // occurs once.
    expectedClaude.replace("\"/old/mivato-mcp\"", "\"" + current.toUtf8() + "\"");
    EXPECT_EQ(readFile(paths.claudeCodeConfigPath), expectedClaude);
    QByteArray expectedCodex = codex;
    // Matching from "command = " through the closing quote leaves the decoy and the trailing
    // comment as they were.
    expectedCodex.replace("command = \"/old/mivato-mcp\"", "command = \"" + current.toUtf8() + "\"");
    EXPECT_EQ(readFile(paths.codexConfigPath), expectedCodex);
    // 0440 is the owner and group read bits set before the call, so the new content must come with
    // the old mode.
    EXPECT_EQ(test::fileMode(paths.codexConfigPath), 0440u);
    EXPECT_EQ(readFile(paths.codexConfigPath + ".bak"), codex);
}

TEST_F(MCPPathHealingTest, MissingOrUnusableFilesAreNotInstalledAndNothingIsCreated)
{
    // With neither file present, the call must not even create the .codex folder.
    auto outcomes = MCPPathHealing::healMCPClientPaths(paths);
    EXPECT_EQ(outcomes.at(MCPClientKind::claudeCode).kind, Kind::notInstalled);
    EXPECT_EQ(outcomes.at(MCPClientKind::codex).kind, Kind::notInstalled);
    EXPECT_FALSE(QFile::exists(paths.claudeCodeConfigPath));
    EXPECT_FALSE(QDir(home.path() + "/.codex").exists());

    writeFile(paths.claudeCodeConfigPath, "not json");
    // Here our table exists but has no command, so there is no path to replace.
    writeFile(paths.codexConfigPath, "[mcp_servers.mivato]\nargs = []\n");
    outcomes = MCPPathHealing::healMCPClientPaths(paths);
    EXPECT_EQ(outcomes.at(MCPClientKind::claudeCode).kind, Kind::notInstalled);
    EXPECT_EQ(outcomes.at(MCPClientKind::codex).kind, Kind::notInstalled);
    EXPECT_EQ(readFile(paths.claudeCodeConfigPath), QByteArray("not json"));
    // The log is not cleared between the two calls, so this covers both.
    EXPECT_EQ(environmentLines(), QStringList());
}

TEST_F(MCPPathHealingTest, ARelativeBridgePathFailsForEachClientWithoutReading)
{
    writeFile(paths.claudeCodeConfigPath, claudeConfig("/old/mivato-mcp"));
    // Only the helper path changes. The JSON entry written above is stale and would be healed if
    // this path were absolute.
    paths.helperPath = QStringLiteral("build/mivato-mcp");
    const auto outcomes = MCPPathHealing::healMCPClientPaths(paths);
    const QString reason = QString::fromUtf8("Путь к хелперу не абсолютный: build/mivato-mcp");
    EXPECT_EQ(outcomes.at(MCPClientKind::claudeCode), (MCPPathHealing::Outcome { Kind::failed, reason }));
    // The TOML file was never written, yet the result is failed and not notInstalled, so the
    // helper path is judged before a missing file is.
    EXPECT_EQ(outcomes.at(MCPClientKind::codex), (MCPPathHealing::Outcome { Kind::failed, reason }));
    QStringList lines = environmentLines();
    lines.sort();
    EXPECT_EQ(lines,
        (QStringList { "mcp helper path healing failed for Claude Code: " + reason,
            "mcp helper path healing failed for Codex / ChatGPT desktop: " + reason }));
    EXPECT_EQ(readFile(paths.claudeCodeConfigPath), claudeConfig("/old/mivato-mcp"));
    for (const test::LogLine& line : log.lines())
        EXPECT_EQ(line.type, QtCriticalMsg);
}

TEST_F(MCPPathHealingTest, ARewriteIntoAReadOnlyFolderFailsAndLeavesTheFile)
{
    // Permission bits on a folder do not hold back root, so the rest means something only for an
    // ordinary user. A true result ends the test here.
    if (test::rerunUnprivileged())
        return;
    writeFile(paths.codexConfigPath, codexConfig("/old/mivato-mcp"));
    const QString folder = home.path() + "/.codex";
    // Without the write bit the file can still be found and read, but nothing can be created,
    // renamed or removed in the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    const auto outcomes = MCPPathHealing::healMCPClientPaths(paths);

    // Write permission returns before the checks, so the folder can be emptied again even if one
    // of them fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const MCPPathHealing::Outcome codex = outcomes.at(MCPClientKind::codex);
    EXPECT_EQ(codex.kind, Kind::failed);
    EXPECT_EQ(readFile(paths.codexConfigPath), codexConfig("/old/mivato-mcp"));
    // Hidden entries are listed too, so a leftover temporary file or a backup would be noticed.
    EXPECT_EQ(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { "config.toml" });
    EXPECT_EQ(environmentLines(),
        QStringList { "mcp helper path healing failed for Codex / ChatGPT desktop: " + codex.text });
    EXPECT_FALSE(codex.text.contains("[a]")); // never the file's content
}
