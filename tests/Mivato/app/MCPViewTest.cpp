// The MCP page over a real application environment in a temporary home, with
// stand-ins for the clients' command-line tools on PATH; the confirmation
// list over a real confirmation queue on a fake clock.
#include "ui/settings/MCPView.h"

#include "AppFakes.h"
#include "MCPClientConfigLogic.h"
#include "app/AppEnvironment.h"
#include "base/Error.h"
#include "dictation/AppState.h"
#include "mcp/MCPAssembly.h"
#include "mcp/MCPToolService.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/AwaitTask.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/kit/KitSwitch.h"
#include "ui/settings/MCPClientCardView.h"
#include "ui/settings/MCPConfirmationListView.h"
#include "ui/settings/MCPJournalView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace std::chrono_literals;
using test::readFile;
using test::spinUntil;
using test::writeFile;
using Kind = MCPClientCardLogic::State::Kind;

namespace {
// Wraps text as one word for /bin/sh. Inside single quotes the shell expands nothing, so a quote
// in the text has to end the string, be added escaped and open it again: it's becomes 'it'\''s'.
QString shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace("'", "'\\''");
    return "'" + quoted + "'";
}

// Finds the label by its object name, so the card must not be null. After the page replaces its
// cards, pass a card looked up afresh.
QString stateText(MCPClientCardView* card)
{
    return card->findChild<QLabel*>(QStringLiteral("state"))->text();
}

// The card's visible push buttons (the snippet's disclosure left out), by title.
QStringList buttonTitles(QWidget* card)
{
    // Visibility is judged relative to the card, so a button counts when nothing between it and
    // the card hides it, whatever the state of the window around it. Disabled buttons are listed
    // too.
    QStringList titles;
    for (auto* button : card->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(card) && !button->isCheckable())
            titles.append(button->text());
    return titles;
}

// Unlike buttonTitles this also finds checkable buttons, which is how "Show config" is reached. A
// missing title records a failure here; a null card returns null without one, and click reports
// it.
QAbstractButton* button(QWidget* card, const QString& title)
{
    if (!card)
        return nullptr;
    for (auto* button : card->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(card) && button->text() == title)
            return button;
    ADD_FAILURE() << "no button " << title.toStdString();
    return nullptr;
}

// The assertion leaves only this helper, not the test that called it. A null target is thus a
// recorded failure while the test goes on with the next line.
void click(QAbstractButton* target)
{
    ASSERT_TRUE(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

class MCPViewTest : public ::testing::Test {
protected:
    // Declared first because the paths below are built from it during construction; members are
    // initialised in the order they are declared.
    test::TempHome home;
    QString stubFolder = home.path() + "/stub-bin";
    QString toolLog = home.path() + "/tool-calls";
    QString gate = home.path() + "/gate";
    test::ScopedEnvironmentVariable path { "PATH", (stubFolder + ":/usr/bin:/bin").toUtf8() };
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    // Built on the state and preferences above, so it comes after them and goes before them.
    std::unique_ptr<AppEnvironment> environment;
    std::unique_ptr<MCPView> page;
    // Worked out once for the fixture. The tests compare the registered commands with this path,
    // and an entry counts as up to date when it names it.
    const QString helper = MCPClientActions::forCurrentUser().helperPath;
    QString claudeConfig() const { return home.path() + "/.claude.json"; }
    QString codexConfig() const { return home.path() + "/.codex/config.toml"; }
    QString socket() const { return home.dataFolder() + "/mcp.sock"; }

    // Virtual so that a derived fixture can change the options before SetUp builds the
    // environment. The fake hotkey source stands in for the one the environment would otherwise
    // use.
    virtual AppEnvironment::Options options() const
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        return options;
    }

    void SetUp() override
    {
        // The local variable hides the method of the same name, hence the explicit this.
        const AppEnvironment::Options options = this->options();
        environment = std::make_unique<AppEnvironment>(
            state, nullptr, nullptr, AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
    }

    void TearDown() override
    {
        // The page was made from the environment's actions, so it has to go first.
        page.reset();
        environment.reset();
    }

    // A stand-in for a client's tool: notes its arguments, waits while the
    // gate is closed, then does what `body` says and exits with `status`.
    void stub(const QString& tool, const QString& body, int status = 0, const QString& standardError = {})
    {
        // The call is logged before the wait, so a test can see that a tool has started while it
        // is still held at the gate. A call such as claude mcp remove mivato is logged as just
        // that line, the tool's name first, which lets tests tell the tools apart in one log. The
        // error text is printed last, right before the exit.
        const QString file = stubFolder + "/" + tool;
        writeFile(file,
            ("#!/bin/sh\nprintf '%s %s\\n' " + tool + " \"$*\" >> " + shellQuoted(toolLog) + "\nwhile [ ! -e "
                + shellQuoted(gate) + " ]; do sleep 0.02; done\n" + body + "\nprintf '%s' " + shellQuoted(standardError)
                + " >&2\nexit " + QString::number(status) + "\n")
                .toUtf8());
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Tools that register and unregister the way the real ones write their files.
    void workingStubs()
    {
        // The call is claude mcp add-json mivato JSON, so $2 is the verb and $4 the entry. Either
        // verb overwrites the whole file: members such as "theme" do not survive this stub, and a
        // test that checks them must write the file again.
        stub("claude",
            "case \"$2\" in add-json) printf '{\"mcpServers\":{\"mivato\":%s}}' \"$4\" > \"$HOME/.claude.json\";;"
            " remove) printf '{\"mcpServers\":{}}' > \"$HOME/.claude.json\";; esac");
        // The call is codex mcp add mivato -- COMMAND, so the dashes are $4 and the command is $5.
        // Removal empties the file but leaves it in place.
        stub("codex",
            "mkdir -p \"$HOME/.codex\"; case \"$2\" in add) printf '[mcp_servers.mivato]\\ncommand = \"%s\"\\n' "
            "\"$5\" > \"$HOME/.codex/config.toml\";; remove) : > \"$HOME/.codex/config.toml\";; esac");
    }
    // The existence of the file is what counts, not its content. Once open, the gate stays open
    // for the rest of the test.
    void openGate() { writeFile(gate, ""); }

    // Opening again destroys the previous page, and with it the cards and switches taken from it.
    // The stubs and files a test needs should be in place before, since the cards start looking as
    // soon as the page is there.
    MCPView* open(MCPClientActions clients = MCPClientActions::forCurrentUser())
    {
        page = std::make_unique<MCPView>(MCPViewInputs { .actions = environment->mcpViewActions(),
            .clients = std::move(clients),
            .preferences = preferences,
            .includeLinkTool = true });
        page->resize(820, 900);
        page->show();
        return page.get();
    }

    // Searches the page's current cards, so the result holds only until the next replacement. Null
    // when the page has no card of that kind.
    MCPClientCardView* card(MCPClientKind kind) const
    {
        for (auto* c : page->cards())
            if (c->kind() == kind)
                return c;
        return nullptr;
    }
    // No cards at all counts as not settled; otherwise none_of would be true for an empty list and
    // a wait could end before there is anything to look at.
    bool settled() const
    {
        const auto cards = page->cards();
        return !cards.empty()
            && std::none_of(cards.begin(), cards.end(), [](auto* c) { return c->state().kind == Kind::checking; });
    }
    // Keeps the page's order, with Claude Code first and Codex last, so tests can compare all
    // three states at once.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> out;
        for (auto* c : page->cards())
            out.push_back(c->state().kind);
        return out;
    }

    // Clicks `title` on the card of `kind` and waits for the new cards to settle,
    // checking that every new card started in "Checking…".
    void act(MCPClientKind kind, const QString& title)
    {
        // Taken before the click, so that a replacement made during the click itself is counted as
        // well.
        const int revision = page->clientCardsRevision();
        QStringList firstLabels;
        // The labels are read inside the signal, at the moment of replacement. By the time the
        // wait below returns, the new cards may already have finished checking.
        const auto watching = QObject::connect(page.get(), &MCPView::clientCardsReplaced, [&] {
            for (auto* c : page->cards())
                firstLabels.append(stateText(c));
        });
        click(button(card(kind), title));
        ASSERT_TRUE(spinUntil([&] { return page->clientCardsRevision() == revision + 1; }, 60s));
        // The handler writes to a local list, so it must not outlive this call.
        QObject::disconnect(watching);
        EXPECT_EQ(firstLabels, (QStringList { "Checking…", "Checking…", "Checking…" }));
        ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    }
    QString log() const { return QString::fromUtf8(readFile(toolLog)); }
};
} // namespace

TEST_F(MCPViewTest, OpeningWritesNothingAndTheServiceSwitchRunsTheSocket)
{
    open();
    KitSwitch* service = page->serviceSwitch();
    KitSwitch* history = page->historySwitch();
    // The store is asked rather than the preferences, because the point is what has been written
    // by opening the page.
    EXPECT_FALSE(store.value(PreferenceKey::mcpEnabled));
    EXPECT_FALSE(store.value(PreferenceKey::mcpHistoryAccess));
    EXPECT_FALSE(service->isChecked());
    EXPECT_FALSE(history->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(socket()));

    // The click is handled synchronously: the preference and the socket are checked right after
    // it, without a wait.
    click(service);
    EXPECT_TRUE(preferences.mcpEnabled());
    EXPECT_TRUE(QFileInfo::exists(socket()));
    EXPECT_TRUE(history->isEnabled());
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("socketError"))->isVisibleTo(page.get()));
    click(history);
    EXPECT_TRUE(preferences.mcpHistoryAccess());

    // Off: the socket goes, and the history switch waits, disabled, with its value.
    click(service);
    EXPECT_FALSE(preferences.mcpEnabled());
    EXPECT_FALSE(QFileInfo::exists(socket()));
    EXPECT_FALSE(history->isEnabled());
    EXPECT_TRUE(history->isChecked());
    EXPECT_TRUE(preferences.mcpHistoryAccess());
}

TEST_F(MCPViewTest, ASocketThatCannotStartIsShownUnderTheSwitchWhileItIsOn)
{
    // A folder where the socket should be: nothing can listen there.
    QDir().mkpath(socket());
    // The folder has to be there before the switch is turned on. It also makes QFileInfo::exists
    // true for the socket path, so this test goes by the label alone.
    open();
    click(page->serviceSwitch());
    auto* error = page->findChild<QLabel*>(QStringLiteral("socketError"));
    ASSERT_TRUE(error->isVisibleTo(page.get()));
    EXPECT_FALSE(error->text().isEmpty());
    // The second click turns the service off, and with it goes the reason to show the error.
    click(page->serviceSwitch());
    EXPECT_FALSE(error->isVisibleTo(page.get()));
}

TEST_F(MCPViewTest, CardsInstallUpdateAndRemoveThroughTheToolsAndTheFiles)
{
    // The gate is still closed here, yet the cards settle below: finding the state of an entry
    // does not wait for the tools.
    workingStubs();
    writeFile(claudeConfig(), R"({"theme":"dark","mcpServers":{"mivato":{"command":"/old/place/mivato-mcp"}}})");
    open();
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::stalePath, Kind::notFound, Kind::notInstalled }));
    EXPECT_EQ(stateText(card(MCPClientKind::claudeCode)), "Path is outdated");
    EXPECT_EQ(buttonTitles(card(MCPClientKind::claudeCode)), (QStringList { "Update path", "Remove" }));

    // While the tool runs, the acting card reads "Checking…" and no card can be pressed.
    const int revision = page->clientCardsRevision();
    click(button(card(MCPClientKind::claudeCode), "Update path"));
    // The log line is written before the stub waits at the gate, so from here until openGate the
    // action is certain to be in progress.
    ASSERT_TRUE(spinUntil([&] { return log().contains("claude mcp add-json"); }, 20s));
    EXPECT_EQ(stateText(card(MCPClientKind::claudeCode)), "Checking…");
    EXPECT_EQ(stateText(card(MCPClientKind::codex)), "Not installed");
    for (auto* c : page->cards()) {
        // Checkable buttons are passed over, so the snippet's disclosure is not part of this rule.
        for (auto* b : c->findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(c) && !b->isCheckable()) {
                EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
            }
        }
    }
    // The cards are still the old ones; they are replaced only after the tool has finished.
    EXPECT_EQ(page->clientCardsRevision(), revision);
    openGate();
    ASSERT_TRUE(spinUntil([&] { return page->clientCardsRevision() == revision + 1; }, 60s));
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::upToDate, Kind::notFound, Kind::notInstalled }));
    EXPECT_TRUE(log().contains("claude mcp add-json mivato {\"command\":\"" + helper + "\",\"type\":\"stdio\"}"));

    act(MCPClientKind::codex, "Install");
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::upToDate, Kind::notFound, Kind::upToDate }));
    EXPECT_TRUE(log().contains("codex mcp add mivato -- " + helper));
    EXPECT_TRUE(QString::fromUtf8(readFile(codexConfig())).contains(helper));

    act(MCPClientKind::codex, "Remove");
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::upToDate, Kind::notFound, Kind::notInstalled }));
    EXPECT_TRUE(log().contains("codex mcp remove mivato"));

    // A tool that refuses the removal: the file is edited instead, and the user's other settings stay.
    writeFile(claudeConfig(), R"({"theme":"dark","mcpServers":{"mivato":{"command":")" + helper.toUtf8() + R"("}}})");
    // Replaces the working stub with one that does nothing and exits with 1. The configuration was
    // written anew just before, because the working stub had dropped "theme" when it updated the
    // path.
    stub("claude", {}, 1);
    act(MCPClientKind::claudeCode, "Remove");
    EXPECT_EQ(kinds(), (std::vector<Kind> { Kind::notInstalled, Kind::notFound, Kind::notInstalled }));
    const QByteArray edited = readFile(claudeConfig());
    // Compared as bytes, so the edited file must also keep the compact form without a space after
    // the colon.
    EXPECT_TRUE(edited.contains("\"theme\":\"dark\"")) << edited.toStdString();
    EXPECT_FALSE(edited.contains("mivato-mcp")) << edited.toStdString();
}

TEST_F(MCPViewTest, AFailedActionShowsItsMessageUnderItsCardUntilTheNextAction)
{
    workingStubs();
    // Must follow workingStubs, which writes a claude of its own; the later file wins.
    stub("claude", {}, 1, "claude: not logged in\n");
    openGate();
    open();
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    act(MCPClientKind::claudeCode, "Install");
    // Looked up after the action, so this is the label of the new card: the message has to be
    // carried over the replacement of the cards.
    auto* failure = card(MCPClientKind::claudeCode)->findChild<QLabel*>(QStringLiteral("failure"));
    ASSERT_TRUE(failure->isVisibleTo(card(MCPClientKind::claudeCode)));
    // The tool's error output ends in a newline, which is trimmed for display.
    EXPECT_EQ(failure->text(), "claude: not logged in");
    EXPECT_EQ(card(MCPClientKind::claudeCode)->state().kind, Kind::notInstalled);
    EXPECT_FALSE(card(MCPClientKind::codex)->findChild<QLabel*>(QStringLiteral("failure"))->isVisibleTo(page.get()));

    // An action on another card is enough to clear the message.
    act(MCPClientKind::codex, "Install");
    EXPECT_FALSE(card(MCPClientKind::claudeCode)
                     ->findChild<QLabel*>(QStringLiteral("failure"))
                     ->isVisibleTo(card(MCPClientKind::claudeCode)));
}

TEST_F(MCPViewTest, AForeignEntryOffersOnlyCancelWhichChangesNothing)
{
    workingStubs();
    openGate();
    writeFile(codexConfig(), "[mcp_servers.mivato]\ncommand = \"npx\"\nargs = [\"-y\", \"other-server\"]\n");
    open();
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    MCPClientCardView* codex = card(MCPClientKind::codex);
    // The second member of the state is the command found in the entry, here "npx" without its
    // arguments.
    EXPECT_EQ(codex->state(), (MCPClientCardLogic::State { Kind::foreignEntry, "npx" }));
    EXPECT_EQ(stateText(codex), "Name already in use");
    EXPECT_EQ(buttonTitles(codex), (QStringList { "Cancel" }));
    click(button(codex, "Cancel"));
    // Nothing announces that an action did not happen, so the event loop gets a short while in
    // which a wrongly started one could show itself.
    QTest::qWait(50);
    EXPECT_EQ(page->clientCardsRevision(), 0);
    // Same pointer as before: the card was neither replaced nor rebuilt.
    EXPECT_EQ(card(MCPClientKind::codex), codex);
    EXPECT_FALSE(log().contains("codex"));
}

TEST_F(MCPViewTest, CopyConfigPutsExactlyTheSnippetOnTheClipboard)
{
    open();
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    MCPClientCardView* claude = card(MCPClientKind::claudeCode);
    const QString expected = QString::fromStdString(
        MCPClientConfigLogic::configurationText(MCPClientKind::claudeCode, { helper.toStdString(), {} }));
    // Puts known other text there first, so a copy that did nothing could not pass on what the
    // clipboard held before.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    click(button(claude, "Show config"));
    EXPECT_EQ(claude->findChild<QLabel*>(QStringLiteral("snippet"))->text(), expected);
    click(button(claude, "Copy config"));
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

TEST_F(MCPViewTest, ABridgeWithoutAnAbsolutePathGetsNoCards)
{
    MCPClientActions clients = MCPClientActions::forCurrentUser();
    // A bare name would depend on the PATH of whichever client starts it, so it is not offered for
    // registration.
    clients.helperPath = QStringLiteral("mivato-mcp");
    open(clients);
    EXPECT_TRUE(page->cards().empty());
    EXPECT_TRUE(page->findChildren<MCPClientCardView*>().empty());
}

TEST_F(MCPViewTest, ACallThroughTheToolServiceTopsTheJournal)
{
    open();
    MCPJournalView* journal = page->journal();
    EXPECT_TRUE(journal->rows().empty());
    // Set through the preferences instead of the switch; the request then goes straight to the
    // tool service, without a socket or a bridge.
    preferences.setMCPEnabled(true);
    const MCPWireRequest request { 4, { "Claude", std::nullopt }, "vocabulary_list", MCPValue::object({}), "r1" };
    test::run(environment->mcp().toolService().handle(request, [](const MCPWireProgress&) {}, {}));
    // The journal may take up the call later, so the event loop is turned until a row is there.
    ASSERT_TRUE(spinUntil([&] { return !journal->rows().empty(); }, 20s));
    EXPECT_EQ(journal->rows()[0].tool, "vocabulary_list");
    EXPECT_EQ(journal->rows()[0].clientName, "Claude");
}

namespace {
const QString bridge = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");

// The page registering the real bridge, which the socket lets in.
class MCPViewBridgeTest : public MCPViewTest {
protected:
    AppEnvironment::Options options() const override
    {
        // Starts from the base options to keep the fake hotkey source. SetUp runs on the finished
        // object, so its call reaches this override.
        AppEnvironment::Options options = MCPViewTest::options();
        options.mcpHelperPath = bridge;
        return options;
    }
};
} // namespace

TEST_F(MCPViewBridgeTest, TheRegisteredCommandServesAnMCPClientAndRemovalKeepsTheUsersSettings)
{
    ASSERT_TRUE(QFileInfo::exists(bridge)) << "build mivato-mcp first";
    // Claude Code's tool where its installer puts it, outside PATH; it registers what it is given.
    const QString tool = home.path() + "/.local/bin/claude";
    // This script neither logs nor waits at the gate, so the test needs no openGate. Any verb but
    // add-json exits with 1, which is what later makes the removal fall back to editing the file.
    writeFile(tool,
        ("#!/bin/sh\ncase \"$2\" in add-json) printf '{\"numStartups\":3,\"mcpServers\":{\"mivato\":%s}}' \"$4\" > "
         "\"$HOME/.claude.json\";; *) exit 1;; esac\n"));
    QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The page must register the same path that the environment was given as its helper, or the
    // client would start one program while the socket expects another.
    open(MCPClientActions::forCurrentUser(bridge));
    click(page->serviceSwitch());
    ASSERT_TRUE(QFileInfo::exists(socket()));
    ASSERT_TRUE(spinUntil([&] { return settled(); }, 20s));
    act(MCPClientKind::claudeCode, "Install");
    EXPECT_EQ(card(MCPClientKind::claudeCode)->state().kind, Kind::upToDate);

    // An MCP client starts the command the configuration now names and lists the tools through it.
    const auto command = MCPClientActions::existingCommandAt(MCPClientKind::claudeCode, claudeConfig());
    // Also guards the dereference below: an absent command is not equal to the path and ends the
    // test here.
    ASSERT_EQ(command, bridge.toStdString());
    QProcess client;
    // The child inherits this process's environment, so node is looked up on the fixture's PATH
    // and has to be in one of the system folders.
    client.start(QStringLiteral("node"),
        { MIVATO_SOURCE_DIR "/tests/mcp-bridge/sdk-client.mjs", QString::fromStdString(*command), home.path(),
            home.path() + "/.local/share" });
    // The script gets end of input at once instead of a pipe that stays open.
    client.closeWriteChannel();
    // The application answers the client's calls on this thread, so it keeps turning meanwhile.
    ASSERT_TRUE(spinUntil([&] { return client.state() == QProcess::NotRunning; }, 120s));
    const QByteArray output = client.readAllStandardOutput();
    ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    // Only the last line of the output is the summary. Without the trim, the final newline would
    // make the last piece empty and the parse would throw.
    const auto summary = nlohmann::json::parse(output.trimmed().split('\n').last().toStdString());
    EXPECT_EQ(summary["server"]["name"], "mivato-mcp");
    std::vector<std::string> names;
    for (const auto& name : summary["tools"])
        names.push_back(name.get<std::string>());
    std::vector<std::string> expected;
    for (const auto& row : page->toolRows())
        expected.push_back(row.id.toStdString());
    // Compared as ordered lists: the page must show the tools the bridge serves, none missing or
    // extra, in the same order.
    EXPECT_EQ(names, expected);

    // The tool refuses the removal; the file is edited instead, and only our entry goes.
    act(MCPClientKind::claudeCode, "Remove");
    EXPECT_EQ(card(MCPClientKind::claudeCode)->state().kind, Kind::notInstalled);
    const auto edited = nlohmann::json::parse(readFile(claudeConfig()).toStdString());
    EXPECT_EQ(edited["numStartups"], 3);
    EXPECT_FALSE(edited["mcpServers"].contains("mivato")) << edited;
}

namespace {
// The real editor's shape with a removal that fails for one word.
struct FailingVocabulary : VocabularyEditing {
    QList<VocabularyEntry> entries() const override { return {}; }
    VocabularyLogic::MergeOutcome add(const QString&, const QString&) override { return {}; }
    void remove(const QString& word) override
    {
        // Any other word is removed without complaint, so a test picks the failure by the word it
        // submits.
        if (word == "locked")
            throw DiskFull();
    }
    struct DiskFull : Error {
        // Called in this constructor and not in the base's, because a virtual call made while
        // Error is being constructed would not reach the override below.
        DiskFull() { describe(); }
        QString localizedDescription() const override { return QStringLiteral("The disk is full."); }
    };
};

// The card of the request whose summary mentions `word`.
QWidget* requestCard(const MCPConfirmationListView& list, const QString& word)
{
    // Relies on the summary label being a direct child of its request's card. The first visible
    // match wins, so the words in a test must not occur in each other's summaries.
    for (auto* label : list.findChildren<QLabel*>(QStringLiteral("summary")))
        if (label->isVisibleTo(&list) && label->text().contains(word))
            return label->parentWidget();
    ADD_FAILURE() << "no request for " << word.toStdString();
    return nullptr;
}
} // namespace

TEST(MCPConfirmationListViewTest, RequestsAppearAndDenyConfirmAndExpiryTakeEffect)
{
    MemoryPreferenceStore store;
    MCPCallJournal journal;
    auto clock = MCPConfirmationLogic::Clock::time_point {} + 1000s;
    // The queue reads the time through a reference to the local clock, so adding to that variable
    // moves time for the queue without any waiting.
    MCPConfirmationQueue queue(std::make_shared<FailingVocabulary>(), nullptr, 300, [&] { return clock; });
    // The list works on the addresses of the journal and the queue, which are declared before it
    // and therefore outlive it.
    MCPConfirmationListView list(MCPViewActions::make(AppPreferences(store), {}, &journal, &queue));
    list.resize(600, 500);
    list.show();
    EXPECT_TRUE(list.rows().empty());

    // The ids are kept because a request's status can still be asked of the queue after its row
    // has gone from the list.
    const auto first = queue.submitVocabularyRemoval({ "alpha" });
    const auto second = queue.submitVocabularyRemoval({ "beta" });
    ASSERT_EQ(list.rows().size(), 2u);

    // Deny: gone at once.
    click(button(requestCard(list, "alpha"), "Deny"));
    EXPECT_EQ(list.rows().size(), 1u);
    EXPECT_FALSE(list.rows()[0].summary.contains("alpha"));
    EXPECT_EQ(queue.status(second.id), MCPConfirmationLogic::Status::pending);
    EXPECT_EQ(queue.status(first.id), MCPConfirmationLogic::Status::denied);

    // A confirmation whose removal fails: the row goes and the alert says why.
    queue.submitVocabularyRemoval({ "locked" });
    ASSERT_EQ(list.rows().size(), 2u);
    // Confirming runs the removal at once, and the exception it throws ends up as the failure
    // text. The request is used up all the same and is not offered for another try.
    click(button(requestCard(list, "locked"), "Confirm"));
    EXPECT_EQ(list.rows().size(), 1u);
    ASSERT_TRUE(list.failureText());
    EXPECT_EQ(*list.failureText(), "Mivato couldn't complete this action: The disk is full.");
    QMessageBox* alert = list.findChild<QMessageBox*>();
    ASSERT_TRUE(alert);
    // The alert exists right after the click but is shown only once the event loop turns.
    ASSERT_TRUE(spinUntil([&] { return alert->isVisible(); }, 5s));
    EXPECT_EQ(alert->windowTitle(), "Couldn't complete this action");
    EXPECT_EQ(alert->text(), *list.failureText());
    click(button(alert, "OK"));
    // Closing the alert is what clears the failure text.
    EXPECT_FALSE(list.failureText());

    // Expiry shows at the next refresh: no signal marks it, the timer does.
    clock += 301s;
    // Submitted at 1000 s, "beta" is now looked at from 1301 s, one second past the 300 given to
    // the queue. The check for an empty list comes first because the lambda indexes the first row.
    ASSERT_TRUE(spinUntil([&] { return !list.rows().empty() && list.rows()[0].isExpired; }, 20s));
    EXPECT_EQ(list.rows().size(), 1u);
    EXPECT_TRUE(requestCard(list, "beta"));
    // The expired request stays readable but has lost both Deny and Confirm.
    EXPECT_TRUE(buttonTitles(&list).isEmpty());
}
