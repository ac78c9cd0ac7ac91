// The client card's rules: which state a client is in, and what its card says and offers.
#include "mcp/MCPClientCardLogic.h"
#include "mcp/MCPClientActions.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::MCPClientCardLogic;
using Kind = State::Kind;

namespace {
// Both values are only compared as text or tested for presence by these rules, so neither path has
// to exist on the machine.
const MCPClientConfigLogic::MCPClientEntry ours { "/opt/Mivato/mivato-mcp", {} };
const std::optional<QString> located = QStringLiteral("/usr/bin/claude");
} // namespace

TEST(MCPClientCardLogicTest, StateFollowsTheLocationAndTheRegisteredCommand)
{
    // A missing location decides first: the client is notFound whatever command is registered.
    // After that the command is compared with ours, and a different one is told apart by its last
    // path component. So /home/u/Old/mivato-mcp is a stale path of ours, while /opt/mivato-mcp/run
    // ends in "run" and belongs to someone else.
    const struct {
        const char* what;
        std::optional<QString> location;
        std::optional<std::string> existing;
        State expected;
    } cases[] = {
        { "npx", located, "npx", { Kind::foreignEntry, "npx" } },
        { "a folder named like the bridge", located, "/opt/mivato-mcp/run",
            { Kind::foreignEntry, "/opt/mivato-mcp/run" } },
        { "the bridge elsewhere", located, "/home/u/Old/mivato-mcp", { Kind::stalePath, "/home/u/Old/mivato-mcp" } },
        { "the same command", located, ours.command, { Kind::upToDate, {} } },
        { "no entry", located, std::nullopt, { Kind::notInstalled, {} } },
        { "not located but configured", std::nullopt, ours.command, { Kind::notFound, {} } },
        { "not located, foreign entry", std::nullopt, "npx", { Kind::notFound, {} } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(state(c.location, c.existing, ours), c.expected) << c.what;
}

TEST(MCPClientCardLogicTest, EachStateHasItsLabelToneAndButtons)
{
    // The states are built by hand, which also covers checking, a state that none of the cases
    // above produces. Removal is offered only where the entry is ours, that is for stalePath and
    // upToDate. A foreign entry gets no button at all, and notFound has the same Install action as
    // notInstalled but with its last flag false.
    const struct {
        State state;
        const char* label;
        Tone tone;
        std::optional<PrimaryAction> primary;
        bool remove;
    } cases[] = {
        { { Kind::stalePath, "/x/mivato-mcp" }, "Path is outdated", Tone::warning,
            PrimaryAction { Action::updatePath, "Update path", true }, true },
        { { Kind::foreignEntry, "npx" }, "Name already in use", Tone::danger, std::nullopt, false },
        { { Kind::checking, {} }, "Checking…", Tone::tertiary, std::nullopt, false },
        { { Kind::notFound, {} }, "Not found", Tone::tertiary, PrimaryAction { Action::install, "Install", false },
            false },
        { { Kind::notInstalled, {} }, "Not installed", Tone::secondary,
            PrimaryAction { Action::install, "Install", true }, false },
        { { Kind::upToDate, {} }, "Already installed", Tone::success, std::nullopt, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The labels are UTF-8 literals, and "Checking…" holds a character outside ASCII.
        EXPECT_EQ(stateLabel(c.state), QString::fromUtf8(c.label));
        EXPECT_EQ(tone(c.state), c.tone);
        EXPECT_EQ(primaryAction(c.state), c.primary);
        EXPECT_EQ(offersRemove(c.state), c.remove);
    }
}

TEST(MCPClientCardLogicTest, TheConflictTextNamesTheServerThenTheOtherCommand)
{
    // The command is inserted whole, arguments included, so the user can recognise the entry that
    // is in the way.
    EXPECT_EQ(conflictExplanation(QStringLiteral("npx -y other")),
        QString::fromUtf8("An entry named \"mivato\" is already registered here for another server (npx -y other). "
                          "Mivato won't overwrite it — you'll need to resolve this manually in the client's config "
                          "file."));
}

TEST(MCPClientCardLogicTest, ExistingCommandsComeFromEachClientsOwnFile)
{
    test::TempHome home;
    const QString json = home.path() + "/.claude.json";
    const QString toml = home.path() + "/config.toml";
    // Each file has content beside our entry, a theme or another table, so the command must be
    // found by its place in the structure. Arguments are not part of the answer.
    test::writeFile(json, R"({"theme":"dark","mcpServers":{"mivato":{"command":"/a/mivato-mcp","args":["x"]}}})");
    test::writeFile(toml, "[other]\nx = 1\n\n[mcp_servers.mivato]\ncommand = \"/b/mivato-mcp\"\nargs = []\n");
    EXPECT_EQ(MCPClientActions::existingCommandAt(MCPClientKind::claudeCode, json), "/a/mivato-mcp");
    EXPECT_EQ(MCPClientActions::existingCommandAt(MCPClientKind::codex, toml), "/b/mivato-mcp");
    // The desktop client's extensions are never read; missing or broken files give none.
    EXPECT_EQ(MCPClientActions::existingCommandAt(MCPClientKind::claudeDesktop, json), std::nullopt);
    // No file has been created under this name, so this is the missing case; the next lines
    // overwrite the good TOML with a header that never closes for the broken one.
    EXPECT_EQ(MCPClientActions::existingCommandAt(MCPClientKind::codex, home.path() + "/none.toml"), std::nullopt);
    test::writeFile(toml, "[mcp_servers.mivato\ncommand = ");
    EXPECT_EQ(MCPClientActions::existingCommandAt(MCPClientKind::codex, toml), std::nullopt);
}

TEST(MCPClientCardLogicTest, ClaudeDesktopIsRemovedOnlyByHandAndNoFileIsTouched)
{
    // The temporary home must exist before forCurrentUser() is called, so that the current user's
    // paths lie inside it and not in the real home.
    test::TempHome home;
    const MCPClientActions actions = MCPClientActions::forCurrentUser();
    const MCPRemovalOutcome outcome = test::run(actions.remove(MCPClientKind::claudeDesktop));
    EXPECT_EQ(outcome.kind, MCPRemovalOutcome::Kind::manualOnly);
    EXPECT_EQ(outcome.message.toStdString(), *MCPClientKinds::manualRemovalNote(MCPClientKind::claudeDesktop));
    // Hidden entries are listed too, because the client files tested above include a dot file that
    // a plain listing would miss.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
