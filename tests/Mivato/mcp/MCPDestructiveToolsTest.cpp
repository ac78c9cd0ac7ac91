// The two removal tools in front of the confirmation queue, the whole library
// round once against the real model store and a local hub, and the structured
// results checked against the published output schemas.
#include "mcp/MCPDestructiveTools.h"
#include "FakeModelStore.h"
#include "MCPCallResult.h"
#include "MCPDispatchLogic.h"
#include "mcp/MCPAssembly.h"
#include "mcp/MCPLibraryTools.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelHubClient.h"
#include "support/AwaitTask.h"
#include "support/FakeModelHub.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <set>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using Clock = MCPConfirmationLogic::Clock;
using namespace std::chrono_literals;

namespace {
// Copies the first catalogue entry and replaces its identity and size. The fixed 1,200,000,000
// bytes are what the summary below prints as 1.2 GB.
ModelDescriptor model(const QString& identifier, const QString& name)
{
    ModelDescriptor descriptor = ModelDescriptor::catalogue().first();
    descriptor.identifier = identifier;
    descriptor.displayName = name;
    descriptor.approximateTotalSizeBytes = 1'200'000'000;
    return descriptor;
}

// Accepts any JSON value as arguments, not just an object, so that the tests can send an array or
// a bare string the way a careless client might.
MCPWireRequest wireRequest(const std::string& tool, const json& arguments)
{
    return { 4, { "Claude", std::nullopt }, tool, MCPValue::fromJson(arguments), "r" };
}

// What the AI client reads.
json clientResult(const MCPToolOutcome& outcome)
{
    // Goes through the same conversion as a real reply, so checks on it cover the error flag and
    // wording and not merely the outcome type.
    return MCPCallResult::fromOutcome(outcome).toJson();
}

// Structured results collected for the schema check.
struct Samples {
    json list = json::array();
    void add(const std::string& tool, const MCPToolOutcome& outcome, const std::string& label)
    {
        const auto* text = std::get_if<MCPToolOutcome::Text>(&outcome.value);
        // A failed ASSERT leaves this function but not the calling test: the sample is then
        // missing from the list, the test is marked failed, and later steps still run.
        ASSERT_TRUE(text && text->structured) << label;
        list.push_back({ { "tool", tool }, { "schema", "output" }, { "valid", true }, { "label", label },
            { "value", text->structured->toJson() } });
    }
};

// The queue and the tools share one queue object, so a test can submit through a tool and then
// decide through the queue as the user would. The members are built from top to bottom, each from
// those above it, and home is destroyed last so the vocabulary's folder outlives its editor.
struct Fixture {
    TempHome home;
    std::shared_ptr<VocabularyEditor> editor = std::make_shared<VocabularyEditor>(
        std::make_shared<VocabularyStore>(home.dataFolder() + "/vocabulary.json"), [] {});
    std::shared_ptr<FakeModelStore> store = std::make_shared<FakeModelStore>();
    Clock::time_point now { std::chrono::seconds(1'700'000'000) };
    std::shared_ptr<MCPConfirmationQueue> queue
        = std::make_shared<MCPConfirmationQueue>(editor, store, 300, [this] { return now; });
    // The models that model_remove recognises: with this list "tiny" is accepted and anything else
    // is refused as unknown.
    QList<ModelDescriptor> known { model("tiny", "Tiny") };
    MCPDestructiveTools tools { queue, known };

    MCPToolOutcome call(const std::string& tool, const json& arguments)
    {
        return run(tools.call(wireRequest(tool, arguments), {}, {}));
    }
};

std::string failureOf(const MCPToolOutcome& outcome)
{
    const auto* error = std::get_if<MCPToolError>(&outcome.value);
    // A marker instead of an exception for the other outcomes, so a wrong result shows up as a
    // readable text mismatch and the remaining cases still run.
    return error ? error->description() : "(not a failure)";
}
} // namespace

// Arguments are checked in full before anything is queued. A single bad element, as in "a", 1,
// "b", rejects the whole call and does not leave a request for the good words, so the user never
// sees a question the client did not properly ask.
TEST(MCPDestructiveTools, refusesMalformedArgumentsWithoutQueueingAnything)
{
    const std::string wordsArray = "vocabulary_remove requires a \"words\" array of strings.";
    const std::string identifierString = "model_remove requires an \"identifier\" string argument.";
    const struct {
        std::string tool;
        json arguments;
        std::string message;
    } cases[] = {
        { "vocabulary_remove", json::object(), wordsArray },
        { "vocabulary_remove", json::array({ "a" }), wordsArray },
        { "vocabulary_remove", { { "words", "teh" } }, wordsArray },
        { "vocabulary_remove", { { "words", json::array() } }, "\"words\" must contain at least one word to remove." },
        { "vocabulary_remove", { { "words", { "a", 1, "b" } } }, "Every element of \"words\" must be a string." },
        { "vocabulary_remove", { { "words", { "a", nullptr } } }, "Every element of \"words\" must be a string." },
        { "model_remove", json::object(), identifierString },
        { "model_remove", "tiny", identifierString },
        { "model_remove", { { "identifier", 5 } }, identifierString },
        { "model_remove", { { "identifier", "TINY" } },
            "Unknown model identifier \"TINY\". Call models_list to see available identifiers." },
        { "other", json::object(), "MCPDestructiveTools cannot handle tool \"other\"." },
    };
    Fixture f;
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(f.call(c.tool, c.arguments)), c.message) << c.tool << " " << c.arguments.dump();
    // Checked once after all cases, which is enough because they share one fixture: a request left
    // by any of them would still be pending, as the clock does not move.
    EXPECT_TRUE(f.queue->pendingConfirmations().empty());
    EXPECT_TRUE(f.tools.handles("vocabulary_remove") && f.tools.handles("model_remove"));
    // Tool names are matched exactly, and so are model identifiers ("TINY" is refused above),
    // unlike vocabulary words, whose case is ignored.
    EXPECT_FALSE(f.tools.handles("Model_remove"));
}

// Walks one tool call through its possible answers. The client always sends the same kind of call;
// what changes between calls is the decision made on the queue or the time on the clock.
TEST(MCPDestructiveTools, answerFollowsTheRequestsState)
{
    Fixture f;
    f.editor->add("teh", "the");
    const auto pending = f.call("vocabulary_remove", { { "words", { "teh" } } });
    const auto* awaiting = std::get_if<MCPToolOutcome::AwaitingConfirmation>(&pending.value);
    ASSERT_TRUE(awaiting);
    EXPECT_EQ(awaiting->summary, "Remove the vocabulary rule: \"teh\" \u2192 \"the\".");
    const json read = clientResult(pending);
    // A pending request reads as an error to the client although nothing went wrong, because a
    // plain success could be taken to mean that the removal had been done.
    EXPECT_EQ(read["isError"], true);
    EXPECT_THAT(read["content"][0]["text"].get<std::string>(),
        testing::StartsWith("This action has NOT been performed. It is a pending request (id "
            + awaiting->id.uuidString()
            + ") awaiting confirmation from the user: Remove the vocabulary rule: \"teh\" \u2192 \"the\"."));
    EXPECT_THAT(awaiting->id.uuidString(), testing::MatchesRegex("[0-9A-F-]{36}"));

    f.queue->confirm(awaiting->id);
    EXPECT_TRUE(f.editor->entries().isEmpty());
    // Spelled differently from the first call on purpose: "TEH " is trimmed and matched without
    // case, so it finds the confirmed request and reports its result instead of asking again.
    const auto confirmed = f.call("vocabulary_remove", { { "words", { "TEH " } } });
    const auto* text = std::get_if<MCPToolOutcome::Text>(&confirmed.value);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "The user confirmed this action, and it has been performed.");
    EXPECT_EQ(text->structured, MCPValue::object({ { "removed", MCPValue::array({ "teh" }) } }));
    EXPECT_EQ(clientResult(confirmed)["isError"], false);

    const auto model = f.call("model_remove", { { "identifier", "tiny" } });
    const auto modelID = std::get<MCPToolOutcome::AwaitingConfirmation>(model.value).id;
    EXPECT_EQ(std::get<MCPToolOutcome::AwaitingConfirmation>(model.value).summary,
        "Remove \"Tiny\" from disk, freeing 1.2 GB.");
    // Decided on the queue, as the interface would do it. The tools offer the client no way to
    // confirm or deny its own request.
    f.queue->deny(modelID);
    EXPECT_EQ(failureOf(f.call("model_remove", { { "identifier", "tiny" } })),
        "The user denied this action. It was not performed.");

    const auto other = f.call("vocabulary_remove", { { "words", { "x" } } });
    ASSERT_TRUE(std::holds_alternative<MCPToolOutcome::AwaitingConfirmation>(other.value));
    // Exactly the lifetime, so the request for "x" has just expired when the same call is
    // repeated.
    f.now += 300s;
    EXPECT_THAT(failureOf(f.call("vocabulary_remove", { { "words", { "x" } } })),
        testing::StartsWith("This confirmation request expired"));
}

// Installed, listed, removed through the user's confirmation: the real store
// over a local hub, and the model's folder gone from disk at the end.
TEST(MCPDestructiveTools, aModelInstalledAndRemovedForRealWithEveryResultInSchema)
{
    TempHome home;
    const QString revision = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    FakeModelHub hub;
    // The repository path and revision given here must equal those in the descriptor below, and
    // the two file names its components, or the installation would ask the hub for files it does
    // not have.
    hub.addFile("org/tiny", revision, "model.int8.onnx", QByteArray(4096, 'm'));
    hub.addFile("org/tiny", revision, "tokens.txt", "a 0\nb 1\n");
    ModelDescriptor tiny = model("tiny-sense", "Tiny Sense");
    tiny.family = ModelFamily::senseVoice();
    tiny.repoRemotePath = "org/tiny";
    tiny.repoRevision = revision;
    tiny.components
        = { { "model.int8.onnx", std::nullopt, std::nullopt }, { "tokens.txt", std::nullopt, std::nullopt } };
    tiny.directoryName = "tiny-sense";
    // An estimate and not a checksum: the hub serves 4096 + 8 = 4104 bytes, and the installation
    // still succeeds.
    tiny.approximateTotalSizeBytes = 5000;
    // Used by the store and again by the test to find the model's folder, so the checks on disk
    // look where the store really writes.
    const ModelStorage storage(home.path() + "/Models");
    auto store = std::make_shared<CompositeModelStore>(storage,
        std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), 5000 }), QList<ModelDescriptor> { tiny });
    auto editor = std::make_shared<VocabularyEditor>(
        std::make_shared<VocabularyStore>(home.dataFolder() + "/vocabulary.json"), [] {});
    // Runs on the real clock, unlike the fixture's queue, so the steps between a request and its
    // confirmation must not outlast its lifetime.
    auto queue = MCPAssembly::makeConfirmationQueue(store, editor, [] { return Clock::now(); });
    MCPLibraryTools library(editor, store, { tiny }, nullptr);
    MCPDestructiveTools destructive(queue, { tiny });
    // Works for both tool groups through their common interface. It passes a progress callback
    // that drops every report, where the fixture passes an empty one, because this test also
    // installs a model.
    const auto call = [](MCPToolHandling& group, const std::string& tool, const json& arguments) {
        return run(group.call(wireRequest(tool, arguments), [](const MCPWireProgress&) {}, {}));
    };
    Samples samples;

    samples.add("vocabulary_list", call(library, "vocabulary_list", json::object()), "empty vocabulary");
    samples.add("vocabulary_add",
        call(library, "vocabulary_add",
            { { "rules",
                { { { "word", "teh" }, { "replacement", "the" } }, { { "word", "Mivato" }, { "replacement", "" } },
                    { { "word", " " }, { "replacement", "x" } } } } }),
        "added and skipped");
    samples.add("vocabulary_list", call(library, "vocabulary_list", json::object()), "rule and term");
    samples.add("models_list", call(library, "models_list", json::object()), "nothing installed");

    const auto installed = call(library, "model_install", { { "identifier", "tiny-sense" } });
    EXPECT_EQ(std::get<MCPToolOutcome::Text>(installed.value).text, "Installed \"Tiny Sense\".");
    samples.add("model_install", installed, "installed");
    const auto listed = call(library, "models_list", json::object());
    EXPECT_EQ(std::get<MCPToolOutcome::Text>(listed.value).text, "- Tiny Sense (tiny-sense): installed");
    samples.add("models_list", listed, "installed");
    const QString folder = storage.modelFolder("tiny-sense");
    // Without this the later check that the folder is gone would also pass if nothing had been
    // installed.
    ASSERT_TRUE(QFileInfo(folder + "/tokens.txt").isFile());

    const auto pending = call(destructive, "model_remove", { { "identifier", "tiny-sense" } });
    const auto id = std::get<MCPToolOutcome::AwaitingConfirmation>(pending.value).id;
    EXPECT_TRUE(QFileInfo::exists(folder)); // asking removes nothing
    // The removal happens inside confirm(), so the folder can be checked on the next line without
    // waiting.
    queue->confirm(id);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The structured result exists only after the decision, hence the second, identical call: the
    // first one returned a pending request, which Samples would reject.
    samples.add("model_remove", call(destructive, "model_remove", { { "identifier", "tiny-sense" } }), "removed");

    const auto words = call(destructive, "vocabulary_remove", { { "words", { "teh", "nothing" } } });
    queue->confirm(std::get<MCPToolOutcome::AwaitingConfirmation>(words.value).id);
    // The words come back in reverse order and other case and still reach the confirmed request.
    // One had a rule and one had none, so the sample shows a partly successful removal.
    samples.add("vocabulary_remove", call(destructive, "vocabulary_remove", { { "words", { "nothing", "TEH" } } }),
        "one of two removed");

    QTemporaryDir scratch;
    const QString toolsPath = scratch.filePath("tools.json");
    const QString samplesPath = scratch.filePath("samples.json");
    // The six tools of these groups; the others' results are checked with their groups.
    json tools = MCPDispatchLogic::toolsListResult(true).toJson();
    const std::set<std::string> ours { "vocabulary_list", "vocabulary_add", "models_list", "model_install",
        "vocabulary_remove", "model_remove" };
    json kept = json::array();
    for (const json& tool : tools["tools"])
        if (ours.contains(tool["name"].get<std::string>()))
            kept.push_back(tool);
    // Stops the test if one of the six names is no longer listed. A tool filtered out by a
    // renaming would otherwise go to the script without a schema for its samples.
    ASSERT_EQ(kept.size(), ours.size());
    tools["tools"] = kept;
    writeFile(toolsPath, QByteArray::fromStdString(tools.dump()));
    writeFile(samplesPath, QByteArray::fromStdString(samples.list.dump()));
    QProcess node;
    // Error output joins the normal output, so a script that crashes prints its reason in the
    // failure messages below.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start("node", { MIVATO_SOURCE_DIR "/tests/mcp-library/validate-schemas.mjs", toolsPath, samplesPath });
    // Also fails when node cannot be started, so it has to be on the path. The limit is one
    // minute.
    ASSERT_TRUE(node.waitForFinished(60'000));
    const QString output = QString::fromUtf8(node.readAll());
    EXPECT_EQ(node.exitCode(), 0) << output.toStdString();
    // Asked for besides the exit code, so a script that ends early without its summary does not
    // pass. The comma keeps "10 failed" from matching.
    EXPECT_TRUE(output.contains(" passed, 0 failed")) << output.toStdString();
}

TEST(MCPAssembly, confirmationActionsAndToolsExistOnlyWithAModelStore)
{
    TempHome home;
    MemoryPreferenceStore preferenceStore;
    AppPreferences preferences(preferenceStore);
    // Set before assembling, so that updateSocketServer() further down has a reason to open the
    // socket.
    preferences.setMCPEnabled(true);
    MCPCallJournal journal;
    const auto callTool = [](MCPAssembly& mcp, const std::string& tool) {
        return run(mcp.toolService().handle(wireRequest(tool, json::object()), {}, {}));
    };

    MCPAssemblyInputs bareInputs(preferences, journal);
    bareInputs.helperPath = "/nowhere";
    auto bare = MCPAssembly::assemble(bareInputs);
    EXPECT_FALSE(bare->confirmationQueue());
    EXPECT_EQ(failureOf(callTool(*bare, "vocabulary_list")), "Unknown MCP tool \"vocabulary_list\".");
    // The actions can be called even without a queue behind them: they give an empty list and an
    // unknown status, so a view needs no special case.
    const MCPViewActions bareActions = bare->viewActions();
    EXPECT_TRUE(bareActions.pendingConfirmations().empty());
    EXPECT_EQ(bareActions.confirmationStatus(MCPUUID::random()), MCPConfirmationLogic::Status::unknown);

    int reloads = 0;
    auto store = std::make_shared<FakeModelStore>();
    MCPAssemblyInputs inputs(preferences, journal);
    inputs.vocabularyStore = std::make_shared<VocabularyStore>(home.dataFolder() + "/vocabulary.json");
    inputs.onVocabularyChanged = [&] { ++reloads; };
    inputs.modelStore = store;
    inputs.socketFolder = home.dataFolder();
    inputs.helperPath = "/nowhere";
    auto mcp = MCPAssembly::assemble(inputs);
    EXPECT_EQ(std::get<MCPToolOutcome::Text>(callTool(*mcp, "vocabulary_list").value).text,
        "The vocabulary is empty \u2014 no rules are defined yet.");
    // The inputs name no list of models, so the request uses an identifier from the catalogue, one
    // the assembled tools know.
    const auto request = run(mcp->toolService().handle(
        wireRequest(
            "model_remove", { { "identifier", ModelDescriptor::catalogue().first().identifier.toStdString() } }),
        {}, {}));
    const auto id = std::get<MCPToolOutcome::AwaitingConfirmation>(request.value).id;
    // Taken while the assembly is alive and used again after it is destroyed, as a screen that
    // stays open would do.
    const MCPViewActions actions = mcp->viewActions();
    ASSERT_EQ(actions.pendingConfirmations().size(), 1u);
    EXPECT_EQ(actions.confirmationStatus(id), MCPConfirmationLogic::Status::pending);
    // Denied through the view's actions and read back through them, which shows that they act on
    // the same queue the tool call filled.
    actions.denyConfirmation(id);
    EXPECT_EQ(actions.confirmationStatus(id), MCPConfirmationLogic::Status::denied);

    mcp->updateSocketServer();
    EXPECT_TRUE(QFileInfo::exists(home.dataFolder() + "/mcp.sock"));
    mcp.reset(); // the queue goes with it; the screen's actions fall quiet
    EXPECT_FALSE(QFileInfo::exists(home.dataFolder() + "/mcp.sock"));
    EXPECT_TRUE(actions.pendingConfirmations().empty());
    EXPECT_EQ(actions.confirmationStatus(id), MCPConfirmationLogic::Status::unknown);
    // Must do nothing rather than reach into the destroyed queue. The counter stays at zero, as no
    // step of this test changes the vocabulary.
    actions.confirmConfirmation(id);
    EXPECT_EQ(reloads, 0);
}
