// The tool service and its journal, and the hand-off to it from a connection thread.
#include "mcp/MCPToolService.h"
#include "ScriptedTools.h"
#include "WireClient.h"
#include "mcp/MCPRequestDispatch.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"

#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Outcome = MCPCallJournalEntry::Outcome;

namespace {
// Members are initialised in the order they are declared, and the service's initialiser uses
// tools, preferences and journal, so it has to stay below them.
struct Fixture {
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    MCPCallJournal journal;
    std::shared_ptr<ScriptedTools> tools = std::make_shared<ScriptedTools>();
    // The service's clock callback returns 1'700'000'000 plus this count and then raises it.
    // Successive readings are thus one second apart, and a test can tell from a timestamp which
    // call an entry belongs to.
    int clock = 0;
    MCPToolService service { { tools }, preferences, journal,
        [this] { return QDateTime::fromSecsSinceEpoch(1'700'000'000 + clock++); } };

    Fixture() { preferences.setMCPEnabled(true); }

    // Drives the task from handle() to its end before returning. Progress is thrown away, and the
    // default stop token can never ask for a stop.
    MCPToolOutcome call(const std::string& tool, const std::string& id = "r")
    {
        return run(service.handle(wireRequest(tool, id), [](const MCPWireProgress&) {}, {}));
    }
    // Static, so that tests which build their own service, or have none, can use the same request.
    static MCPWireRequest wireRequest(const std::string& tool, const std::string& id)
    {
        return { 4, { "Claude", std::nullopt }, tool, MCPValue::object({}), id };
    }
};

std::string failureMessage(const MCPToolOutcome& outcome)
{
    const auto* error = std::get_if<MCPToolError>(&outcome.value);
    return error ? error->description() : std::string("(not a failure)");
}
} // namespace

TEST(MCPToolService, deniesEveryCallWhileMCPIsOff)
{
    Fixture f;
    f.preferences.setMCPEnabled(false);
    // One name is known and one is not. Both get the denial, so the switch is checked before the
    // name is looked up; otherwise "foo" would give the unknown-tool error.
    for (const std::string tool : { "vocabulary_list", "foo" }) {
        const auto outcome = f.call(tool);
        const auto* denial = std::get_if<MCPDenial>(&outcome.value);
        ASSERT_TRUE(denial) << tool;
        EXPECT_EQ(denial->reason(), "MCP is turned off in Mivato's Settings \u2014 enable it to use this tool.");
    }
    EXPECT_TRUE(f.tools->started.empty());
    const auto entries = f.journal.entries();
    // A denied call never reaches the tools but is still entered in the journal.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].outcome, Outcome::denied);
    EXPECT_EQ(entries[1].tool, "foo");
    EXPECT_EQ(entries[1].clientName, "Claude");
    EXPECT_TRUE(entries[1].denial.has_value());
}

TEST(MCPToolService, answersOnlyExactToolNames)
{
    Fixture f;
    EXPECT_TRUE(std::holds_alternative<MCPToolOutcome::Text>(f.call("vocabulary_list").value));
    for (const std::string tool : { "Vocabulary_List", "foo" })
        EXPECT_EQ(failureMessage(f.call(tool)), "Unknown MCP tool \"" + tool + "\".");
    const auto entries = f.journal.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].outcome, Outcome::succeeded);
    // An unknown name counts as a failure of the call, not as a denial, although no tool ran.
    EXPECT_EQ(entries[1].outcome, Outcome::failed);
    EXPECT_EQ(entries[2].tool, "foo");
}

TEST(MCPToolService, journalKeepsTheNewest200InOrderOfCompletion)
{
    Fixture f;
    int changes = 0;
    QObject::connect(&f.journal, &MCPCallJournal::changed, [&] { ++changes; });
    // One call more than the journal keeps. The clock is read once per call, so c0 is stamped
    // 1'700'000'000 and c1 1'700'000'001; the front entry below shows that c0 was dropped.
    for (int i = 0; i < 201; ++i)
        f.call("vocabulary_list", "c" + std::to_string(i));
    auto entries = f.journal.entries();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front().timestamp, QDateTime::fromSecsSinceEpoch(1'700'000'001));
    EXPECT_EQ(changes, 201);

    // A long call that started first is entered after a quick one.
    MCPCallJournal journal;
    MCPToolService service({ f.tools }, f.preferences, journal, [] { return QDateTime::currentDateTime(); });
    auto slow = service.handle(Fixture::wireRequest("slow", "long"), [](const MCPWireProgress&) {}, {});
    run(service.handle(Fixture::wireRequest("vocabulary_list", "quick"), [](const MCPWireProgress&) {}, {}));
    // The slow call stays open until its id is in this set, so the quick one is sure to finish
    // first.
    f.tools->released.insert("long");
    run(std::move(slow));
    ASSERT_EQ(journal.entries().size(), 2u);
    EXPECT_EQ(journal.entries()[0].tool, "vocabulary_list");
    EXPECT_EQ(journal.entries()[1].tool, "slow");
}

TEST(MCPRequestDispatch, answersUnavailableOnceTheServiceIsGone)
{
    // This box holds no service. The handler must still finish the slot, or the waiting connection
    // would get no answer.
    auto box = std::make_shared<MCPToolServiceBox>();
    auto slot = std::make_shared<MCPCallSlot>();
    MCPRequestDispatch::handlerFor(box)(Fixture::wireRequest("vocabulary_list", "gone"), slot);
    ASSERT_TRUE(spinUntil([&] { return slot->isFinished(); }, 10s, wireTurning));
    // std::get throws if the slot yields anything but a response, so a progress message here would
    // fail the test.
    const auto response = std::get<MCPWireResponse>(slot->next());
    EXPECT_EQ(response.requestID, "gone");
    const nlohmann::json result = response.resultValue()->toJson();
    // The client gets an ordinary response under its own request id, with the failure marked
    // inside the result.
    EXPECT_EQ(result["isError"], true);
    EXPECT_EQ(result["content"][0]["text"], "Mivato's MCP tool service is unavailable.");
}
