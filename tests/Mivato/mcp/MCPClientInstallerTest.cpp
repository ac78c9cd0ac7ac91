#include "mcp/MCPClientInstaller.h"
#include "MCPClientConfigLogic.h"
#include "base/Error.h"
#include "mcp/MCPBundleBuilder.h"
#include "mcp/MCPClientLocator.h"
#include "mcp/MCPConfigFileEditor.h"
#include "mcp/SystemMCPProcessRunner.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;
using test::fileMode;
using test::readFile;
using test::writeFile;
using Install = MCPInstallOutcome::Kind;
using Removal = MCPRemovalOutcome::Kind;

namespace {
// Only written into entries and compared as text; no test runs it.
const QString helper = QStringLiteral("/opt/Mivato/mivato-mcp");

// Records the bundle paths it is asked to open and returns a preset answer, so no desktop program
// starts. A false answer makes the install fail.
struct FakeOpener : MCPDesktopBundleOpening {
    bool answer = true;
    QStringList opened;
    bool open(const QString& bundlePath) override
    {
        opened.append(bundlePath);
        return answer;
    }
};

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
QString shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace("'", "'\\''");
    return "'" + quoted + "'";
}

// Members are initialised in the order they are declared, so home comes first: the folders, and
// then the locator, are built from its path.
class MCPClientInstallerTest : public ::testing::Test {
protected:
    test::TempHome home;
    QString stubFolder = home.path() + "/stub-bin";
    QString record = home.path() + "/arguments";
    QString bundleFolder = home.path() + "/.cache/app.mivato.Mivato/mcp-bundle";
    SystemMCPProcessRunner runner { 10s };
    FakeOpener opener;
    // The search path for claude starts with a relative entry, so the stub behind it is found only
    // if that entry does not get in the way.
    MCPClientLocator locator { MCPClientLocator::candidatePaths("claude", home.path(), "relative:" + stubFolder),
        MCPClientLocator::candidatePaths("codex", home.path(), stubFolder), home.path() + "/.config/Claude" };

    // A client tool that records its arguments NUL-separated, runs `body`,
    // writes `standardError` and exits with `status`.
    QString stub(const QString& tool, int status, const QString& standardError = {}, const QString& body = {},
        const QString& folder = {})
    {
        // Writing the same tool again replaces its script, which lets a test change the tool's
        // behaviour between two calls.
        const QString path = (folder.isEmpty() ? stubFolder : folder) + "/" + tool;
        // The arguments are recorded before the body runs, so they are kept even if the body never
        // returns. The redirection truncates the record, which therefore holds the latest call
        // only. A body ending in exec replaces the shell, and the error text and exit status after
        // it no longer apply.
        writeFile(path,
            ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > " + shellQuoted(record) + "\n" + body
                + "\nprintf '%s' " + shellQuoted(standardError) + " >&2\nexit " + QString::number(status) + "\n")
                .toUtf8());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // NUL cannot occur inside an argument, so spaces, quotes and newlines survive the round trip.
    // A call without arguments leaves an empty record; that splits into one empty piece, and
    // removing it gives an empty list.
    QStringList recordedArguments() const
    {
        QStringList out;
        for (const QByteArray& piece : readFile(record).split('\0'))
            out.append(QString::fromUtf8(piece));
        out.removeLast(); // after the last NUL
        return out;
    }

    // Builds a new installer over the shared locator, opener and paths, so a test can exchange
    // just the runner or the helper path.
    MCPClientInstaller installer(MCPProcessRunning& using_runner, QString helperPath = helper)
    {
        return MCPClientInstaller({ locator, using_runner, opener, bundleFolder, home.path() + "/.claude.json",
            home.path() + "/.codex/config.toml", helperPath });
    }
    MCPClientInstaller installer() { return installer(runner); }

    QString claudePath() const { return home.path() + "/.claude.json"; }
    QString codexPath() const { return home.path() + "/.codex/config.toml"; }
};

QStringList zipListing(const QString& bundle)
{
    QProcess unzip;
    // The -Z1 option prints bare names, one to a line; the empty piece after the last newline is
    // dropped so that it does not count as an entry.
    unzip.start("unzip", { "-Z1", bundle });
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

TEST_F(MCPClientInstallerTest, ToolsGetExactlyTheirArgumentsAndAFailingInstallReportsItsErrorText)
{
    // The entry is passed as a single argument and compared as text, so key order and spacing
    // matter.
    const QString entryJSON = R"({"command":"/opt/Mivato/mivato-mcp","type":"stdio"})";
    stub("claude", 0);
    stub("codex", 0);
    // The temporary installer lives until the end of the full expression, so it outlasts the task
    // that run() waits for.
    EXPECT_EQ(test::run(installer().install(MCPClientKind::claudeCode)).kind, Install::installedViaCLI);
    EXPECT_EQ(recordedArguments(), (QStringList { "mcp", "add-json", "mivato", entryJSON, "--scope", "user" }));
    EXPECT_EQ(test::run(installer().install(MCPClientKind::codex)).kind, Install::installedViaCLI);
    EXPECT_EQ(recordedArguments(), (QStringList { "mcp", "add", "mivato", "--", helper }));

    // A non-zero install ends there, with the tool's own words (even none); no file is edited.
    stub("claude", 1);
    EXPECT_EQ(test::run(installer().install(MCPClientKind::claudeCode)), (MCPInstallOutcome { Install::failed, "" }));
    stub("codex", 3, "codex: not logged in\n");
    EXPECT_EQ(test::run(installer().install(MCPClientKind::codex)),
        (MCPInstallOutcome { Install::failed, "codex: not logged in\n" }));
    // This covers the two successful installs above as well: when the tool has done the work, the
    // files are not written.
    EXPECT_FALSE(QFile::exists(claudePath()));
    EXPECT_FALSE(QFile::exists(codexPath()));

    // The codex stub still exits with 3 and its own message, so this different text shows that a
    // relative helper path is refused before the tool's answer counts.
    EXPECT_EQ(test::run(installer(runner, "mivato-mcp").install(MCPClientKind::codex)),
        (MCPInstallOutcome { Install::failed, QString::fromUtf8("Путь к хелперу не абсолютный: mivato-mcp") }));
}

TEST_F(MCPClientInstallerTest, RemovalUsesTheToolAndFallsBackToTheFileWhenItFails)
{
    // With neither a tool nor a file there is nothing to remove, and that is reported as
    // notInstalled rather than as a failure.
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::claudeCode)).kind, Removal::notInstalled);
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::codex)).kind, Removal::notInstalled);

    // The stubs exit with 0 but never edit a file, so these entries survive both removals by tool
    // and are still there for the fallback further down.
    MCPConfigFileEditor::upsertClaudeCodeEntry({ helper.toStdString(), {} }, claudePath());
    MCPConfigFileEditor::upsertCodexEntry({ helper.toStdString(), {} }, codexPath());
    stub("claude", 0);
    stub("codex", 0);
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::claudeCode)).kind, Removal::removedViaCLI);
    EXPECT_EQ(recordedArguments(), (QStringList { "mcp", "remove", "mivato", "--scope", "user" }));
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::codex)).kind, Removal::removedViaCLI);
    EXPECT_EQ(recordedArguments(), (QStringList { "mcp", "remove", "mivato" }));

    // Unlike an install, a removal goes on after a non-zero exit and edits the file itself.
    stub("claude", 2, "no such server");
    stub("codex", 2);
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::claudeCode)).kind, Removal::removedViaFallbackEdit);
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::codex)).kind, Removal::removedViaFallbackEdit);
    // The JSON file keeps an empty mcpServers object, while the TOML file ends up empty because
    // our table was all it held.
    EXPECT_EQ(readFile(claudePath()), QByteArray(R"({"mcpServers":{}})"));
    EXPECT_EQ(readFile(codexPath()), QByteArray());
    EXPECT_EQ(test::run(installer().remove(MCPClientKind::claudeDesktop)).kind, Removal::manualOnly);
}

TEST_F(MCPClientInstallerTest, WithoutAToolTheConfigurationFileIsEdited)
{
    // No stub has been written yet, so the locator finds no tool and the files are created
    // directly.
    EXPECT_EQ(test::run(installer().install(MCPClientKind::claudeCode)).kind, Install::installedViaFallbackEdit);
    EXPECT_EQ(test::run(installer().install(MCPClientKind::codex)).kind, Install::installedViaFallbackEdit);
    EXPECT_EQ(MCPConfigFileEditor::existingJSONCommand(claudePath()), helper.toStdString());
    EXPECT_EQ(readFile(codexPath()), QByteArray("[mcp_servers.mivato]\ncommand = \"/opt/Mivato/mivato-mcp\"\n"));

    // A file that cannot be parsed is reported and left byte for byte as it was, since rewriting
    // it would lose the user's settings.
    writeFile(claudePath(), "{broken");
    const MCPInstallOutcome outcome = test::run(installer().install(MCPClientKind::claudeCode));
    EXPECT_EQ(outcome,
        (MCPInstallOutcome { Install::failed, claudePath() + " is not valid JSON; Mivato did not change it." }));
    EXPECT_EQ(readFile(claudePath()), QByteArray("{broken"));
}

TEST_F(MCPClientInstallerTest, TheLocatorFindsTheUsersOwnCopyFirstAndResolvesLinks)
{
    // The real script lies outside the searched folders and can be reached only through the link
    // in .local/bin. Getting its own path back shows that the link was resolved.
    const QString real = stub("claude", 0, {}, {}, home.path() + "/real");
    QDir().mkpath(home.path() + "/.local/bin");
    QFile::link(real, home.path() + "/.local/bin/claude");
    stub("claude", 1); // on PATH, but later in the list
    const MCPClientLocator current = MCPClientLocator::forCurrentUser();
    EXPECT_EQ(current.locate(MCPClientKind::claudeCode), real);
    EXPECT_EQ(locator.locate(MCPClientKind::claudeCode), real);
    EXPECT_EQ(locator.locate(MCPClientKind::codex), std::nullopt);
    // The desktop client is located by its configuration folder and not by a program, so creating
    // that folder is enough to make it appear.
    EXPECT_EQ(locator.locate(MCPClientKind::claudeDesktop), std::nullopt);
    QDir().mkpath(home.path() + "/.config/Claude");
    EXPECT_EQ(current.locate(MCPClientKind::claudeDesktop), home.path() + "/.config/Claude");
    // The copy on PATH exits with 1, so a successful install proves that the linked copy was the
    // one run.
    EXPECT_EQ(test::run(installer().install(MCPClientKind::claudeCode)).kind, Install::installedViaCLI);
}

TEST_F(MCPClientInstallerTest, AToolGetsEndOfInputAtOnceAndAHangingOneIsStoppedWhileTheAppKeepsRunning)
{
    // cat reads until its input ends. If the tool's standard input stayed open, it would hang
    // until the runner's ten-second limit, past the five seconds allowed here.
    stub("claude", 0, {}, "cat > " + shellQuoted(home.path() + "/input"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(test::run(installer().install(MCPClientKind::claudeCode)).kind, Install::installedViaCLI);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(readFile(home.path() + "/input"), QByteArray());

    // exec keeps the process id, so the number written by the shell is also that of the sleep, and
    // the check below looks at the very process that hung.
    stub("claude", 0, {}, "echo $$ > " + shellQuoted(home.path() + "/pid") + "\nexec sleep 30");
    stub("codex", 0, {}, "exec sleep 30");
    SystemMCPProcessRunner impatient { 400ms };
    // Counts how often the event loop turns during the wait. In 400 ms a 20 ms timer can fire
    // about 20 times; asking for 8 leaves slack on a slow machine, while a blocking wait would
    // give next to none.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    clock.restart();
    EXPECT_EQ(test::run(installer(impatient).install(MCPClientKind::claudeCode)),
        (MCPInstallOutcome { Install::failed, "claude did not finish within 0.4 seconds and was stopped." }));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GE(ticks, 8);
    const QByteArray pid = readFile(home.path() + "/pid").trimmed();
    // An empty id would turn the next path into /proc/ itself, which exists, and that check would
    // then fail for a misleading reason.
    EXPECT_FALSE(pid.isEmpty());
    EXPECT_FALSE(QFile::exists("/proc/" + pid)); // killed and reaped, not left running

    // A removal whose tool hung is not followed by an edit of the same file.
    MCPConfigFileEditor::upsertCodexEntry({ helper.toStdString(), {} }, codexPath());
    // The counterpart of the fallback above: a tool that exits with an error is followed by an
    // edit, a tool that was stopped is not, because it may have been at work on the same file.
    const QByteArray before = readFile(codexPath());
    EXPECT_EQ(test::run(installer(impatient).remove(MCPClientKind::codex)),
        (MCPRemovalOutcome { Removal::failed, "codex did not finish within 0.4 seconds and was stopped." }));
    EXPECT_EQ(readFile(codexPath()), before);
}

TEST_F(MCPClientInstallerTest, ATaskThatCannotStartReportsTheLaunchError)
{
    const MCPProcessResult result = test::run(runner.run(home.path() + "/missing", {}));
    // A process that ran exits with a status from 0 to 255, so -1 cannot be mistaken for a tool's
    // own answer. The reason for the failed start travels in standardError.
    EXPECT_EQ(result.exitStatus, -1);
    EXPECT_FALSE(result.standardError.isEmpty());
}

TEST_F(MCPClientInstallerTest, ClaudeDesktopGetsAPrivateBundleHoldingOnlyTheManifest)
{
    const MCPInstallOutcome first = test::run(installer().install(MCPClientKind::claudeDesktop));
    const QString bundle = bundleFolder + "/mivato.mcpb";
    EXPECT_EQ(first.kind, Install::openedDesktopInstaller);
    EXPECT_EQ(opener.opened, QStringList { bundle });
    // An exact listing, so a helper program or any other extra file in the bundle would fail the
    // test.
    EXPECT_EQ(zipListing(bundle), QStringList { "manifest.json" });
    QProcess unzip;
    unzip.start("unzip", { "-p", bundle, "manifest.json" });
    unzip.waitForFinished();
    // Compared byte for byte with what the manifest builder produces for the same helper path.
    EXPECT_EQ(unzip.readAllStandardOutput().toStdString(),
        MCPClientConfigLogic::desktopManifestData({ helper.toStdString(), {} }));
    // Only the owner may enter the folder, and the full listing shows that no manifest or working
    // file stays behind beside the bundle.
    EXPECT_EQ(fileMode(bundleFolder), 0700u);
    EXPECT_EQ(QDir(bundleFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "mivato.mcpb" });

    // The second install builds anew rather than adding to whatever lies there.
    writeFile(bundle, "not a zip");
    // The bundle is built before the opener is asked. When opening fails, the install fails too,
    // but the finished bundle stays in place and the message carries its path.
    opener.answer = false;
    const MCPInstallOutcome second = test::run(installer().install(MCPClientKind::claudeDesktop));
    EXPECT_EQ(second.kind, Install::failed);
    EXPECT_TRUE(second.message.contains(bundle));
    EXPECT_EQ(zipListing(bundle), QStringList { "manifest.json" });
}

TEST_F(MCPClientInstallerTest, AFailingZipEndsTheDesktopInstall)
{
    // The stub's path goes straight to the builder, so only this test sees a zip that fails.
    const QString fakeZip = stub("zip", 12, "zip error: nothing to do");
    MCPBundleBuilder builder(runner, bundleFolder, fakeZip);
    try {
        test::run(builder.build({ helper.toStdString(), {} }));
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.localizedDescription(), "zip failed with status 12: zip error: nothing to do");
    }
    // Neither a partial bundle nor the manifest remains after the failure.
    EXPECT_EQ(QDir(bundleFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}
