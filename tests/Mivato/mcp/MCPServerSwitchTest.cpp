// The switch that decides whether anything listens on the MCP socket.
#include "mcp/MCPServerSwitch.h"
#include "ScriptedTools.h"
#include "mcp/MCPToolService.h"
#include "mcp/MCPViewActions.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;

namespace {
// The order of the members matters: preferences refers to store, service to preferences and
// journal, and box holds a plain pointer to service. Each is built after what it uses and
// destroyed before it.
struct Fixture {
    TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    MCPCallJournal journal;
    MCPToolService service { { std::make_shared<ScriptedTools>() }, preferences, journal,
        [] { return QDateTime::currentDateTime(); } };
    std::shared_ptr<MCPToolServiceBox> box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    std::string helper = QCoreApplication::applicationFilePath().toStdString();

    QString socketPath() const { return home.dataFolder() + "/mcp.sock"; }
};
} // namespace

TEST(MCPServerSwitch, listensExactlyWhileTheSwitchIsOn)
{
    Fixture f;
    MCPServerSwitch mcpSwitch(f.preferences, f.home.dataFolder(), f.box, f.helper);
    // The store is fresh and nothing has turned the switch on, so update() must leave the socket
    // file uncreated.
    mcpSwitch.update();
    EXPECT_FALSE(mcpSwitch.server());
    EXPECT_FALSE(QFileInfo::exists(f.socketPath()));

    // Turning the switch on takes effect at once, with no further update(), and also writes the
    // preference.
    mcpSwitch.setMCPEnabled(true);
    const MCPSocketServer* first = mcpSwitch.server();
    ASSERT_TRUE(first);
    mcpSwitch.setMCPEnabled(true);
    // Comparing pointers shows that a repeated "on" keeps the running server and does not replace
    // it, which would cut off its connections.
    EXPECT_EQ(mcpSwitch.server(), first);
    EXPECT_TRUE(f.preferences.mcpEnabled());
    EXPECT_TRUE(QFileInfo(f.socketPath()).exists());

    mcpSwitch.setMCPEnabled(false);
    EXPECT_FALSE(mcpSwitch.server());
    EXPECT_FALSE(QFileInfo::exists(f.socketPath()));
    EXPECT_FALSE(f.preferences.mcpEnabled());
}

TEST(MCPServerSwitch, logsAndKeepsWhyNothingListens)
{
    Fixture f;
    // Set before any switch exists, so update() alone has to act on the stored preference.
    f.preferences.setMCPEnabled(true);
    LogCapture logs;

    MCPServerSwitch noFolder(f.preferences, std::nullopt, f.box, f.helper);
    noFolder.update();
    EXPECT_FALSE(noFolder.server());
    EXPECT_EQ(
        logs.messages("environment"), QStringList { "mcp socket not started: the socket directory is unavailable" });
    // This message is kept exactly as logged, while the socketInUse error further down is kept
    // without the "mcp socket failed to start: " prefix that its log line has.
    EXPECT_EQ(noFolder.lastStartError(), QString("mcp socket not started: the socket directory is unavailable"));

    logs.clear();
    MCPServerSwitch running(f.preferences, f.home.dataFolder(), f.box, f.helper);
    running.update();
    ASSERT_TRUE(running.server());
    // Both switches share one folder and so one socket path. The later one must give way and leave
    // the first listening.
    MCPServerSwitch second(f.preferences, f.home.dataFolder(), f.box, f.helper);
    second.update();
    EXPECT_FALSE(second.server());
    const QString error = QStringLiteral("socketInUse(path: \"%1\")").arg(f.socketPath());
    EXPECT_EQ(logs.messages("environment"), QStringList { "mcp socket failed to start: " + error });
    EXPECT_EQ(second.lastStartError(), error);
    EXPECT_TRUE(running.server()->isListening());
}

TEST(MCPViewActions, reachTheSwitchAndJournalOnlyWhileTheyLive)
{
    Fixture f;
    auto journal = std::make_unique<MCPCallJournal>();
    journal->append({ QDateTime::currentDateTime(), "Claude", "foo", MCPCallJournalEntry::Outcome::failed, {} });
    auto mcpSwitch = std::make_shared<MCPServerSwitch>(f.preferences, f.home.dataFolder(), f.box, f.helper);
    // The actions must not keep the switch or the journal alive. After both resets below, the
    // socket file is gone and actions.journal tests false.
    const MCPViewActions actions = MCPViewActions::make(f.preferences, mcpSwitch, journal.get());

    actions.setMCPEnabled(true);
    EXPECT_TRUE(mcpSwitch->server());
    EXPECT_EQ(actions.journalEntries().size(), 1u);
    EXPECT_EQ(actions.lastSocketStartError(), std::nullopt);

    mcpSwitch.reset(); // the server goes with it
    journal.reset();
    EXPECT_FALSE(QFileInfo::exists(f.socketPath()));
    // With the switch destroyed, the call still stores the preference, and journalEntries() yields
    // an empty list.
    actions.setMCPEnabled(false);
    EXPECT_FALSE(f.preferences.mcpEnabled());
    EXPECT_TRUE(actions.journalEntries().empty());
    EXPECT_FALSE(actions.journal);
}
