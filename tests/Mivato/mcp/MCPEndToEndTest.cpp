// An AI client on the official SDK, the real bridge program and the
// application's MCP side over real stores: what the client is told is checked
// against what the stores hold on disk afterwards.
#include "WireClient.h"
#include "mcp/MCPAssembly.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "support/FakeModelHub.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <gmock/gmock.h>
#include <signal.h>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using Outcome = MCPCallJournalEntry::Outcome;

namespace {
// Both ends get this one path: the client script, which launches the bridge from it, and the
// assembly, as its helperPath.
const QString bridgePath = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");

// The id and date are fresh on each call, so the disk checks below compare words and replacements
// and leave both out.
VocabularyEntry rule(const QString& word, const QString& replacement)
{
    return { QUuid::createUuid(), word, replacement, VocabularyEntry::now(), VocabularyEntry::Source::manual };
}

// The store file as word -> replacement.
std::map<std::string, std::string> rulesOnDisk(const QString& file)
{
    // A new store object reads the file here, so the result shows what was saved and not what the
    // application holds in memory. The map drops the order of the rules, and a word stored twice
    // would keep its last replacement.
    std::map<std::string, std::string> rules;
    for (const auto& entry : VocabularyStore(file).load().entries)
        rules[entry.word.toStdString()] = entry.replacement.toStdString();
    return rules;
}

std::string firstText(const json& result)
{
    // A result without content gives an empty string, so a text check fails with a readable
    // mismatch instead of an exception from indexing an empty array.
    return result.value("content", json::array()).empty() ? "" : result["content"][0].value("text", "");
}

// The client script in lockstep: each step is one line from it, each answer one line to it.
class ClientScript {
public:
    ClientScript()
    {
        process_.setProgram("node");
        process_.setArguments(
            { QStringLiteral(MIVATO_SOURCE_DIR "/tests/Mivato/mcp/end-to-end-client.mjs"), bridgePath });
        process_.start();
        // ASSERT macros return from the function and so cannot stand in a constructor. If node
        // does not start, the first step() finds the process not running and fails without waiting
        // out its minute.
        EXPECT_TRUE(process_.waitForStarted());
    }
    // Also runs when an ASSERT leaves the test early. Closing the input tells the script to end, a
    // kill follows after ten seconds, and the last wait collects the killed process; it returns at
    // once when the script has already gone.
    ~ClientScript()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10'000))
            process_.kill();
        process_.waitForFinished();
    }

    // The next step's report; keeps the event loop turning so the application answers meanwhile.
    json step(const std::string& expected)
    {
        QDeadlineTimer deadline(60'000);
        while (!deadline.hasExpired()) {
            // A line is taken once it is complete, so half a JSON object stays in the buffer. This
            // stands before the state check, so that a report written just before the script
            // exited is still read.
            if (process_.canReadLine()) {
                const json report = json::parse(process_.readLine().toStdString());
                // A wrong step name is recorded as a failure, but the report is still returned and
                // the test goes on with it.
                EXPECT_EQ(report.value("step", ""), expected) << report.dump();
                return report;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
            // The application side runs in this very process, so blocking on the script alone
            // would leave the call it is waiting for unanswered. Both waits are kept to five
            // milliseconds so that neither side holds up the other for long.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            process_.waitForReadyRead(5);
        }
        ADD_FAILURE() << "no step " << expected << "; client said: " << process_.readAllStandardError().toStdString();
        return json::object();
    }
    // dump() without an indent writes no line breaks and escapes those inside strings, so one
    // reply is one line. The process object buffers the write, and the turning loop of the next
    // step() sends it.
    void answer(const json& reply = json::object()) { process_.write(QByteArray::fromStdString(reply.dump() + "\n")); }
    bool finished(int timeoutMs)
    {
        process_.closeWriteChannel();
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(timeoutMs);
        // The wait's own result is ignored: a script that is still running after the timeout, one
        // that crashed and one that exited with a non-zero code all give false here.
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

// The one pending confirmation, after the event loop had the chance to post it.
std::optional<MCPConfirmationQueue::PendingConfirmation> onlyPending(const MCPViewActions& actions)
{
    // The result of the wait can be dropped, because a timeout leaves the list empty and the size
    // check below turns that into nullopt. Two pending confirmations give nullopt as well, so a
    // leftover from an earlier step is noticed.
    spinUntil([&] { return !actions.pendingConfirmations().empty(); }, 2000);
    const auto pending = actions.pendingConfirmations();
    if (pending.size() != 1)
        return std::nullopt;
    return pending.front();
}

bool processGone(pid_t pid)
{
    // Signal 0 delivers nothing and just asks whether the process can be signalled. The bridge is
    // started by the script and not by this test, so there is no process object here to wait on.
    return spinUntil([pid] { return ::kill(pid, 0) != 0; }, 10'000);
}
} // namespace

TEST(MCPEndToEnd, anSDKClientUsesTheLibraryToolsThroughTheBridgeOnRealStores)
{
    ASSERT_TRUE(QFileInfo::exists(bridgePath)) << "build mivato-mcp first";
    TempHome home;
    LogCapture logs;
    const QString vocabularyFile = home.dataFolder() + "/vocabulary.json";
    // Saved before the assembly exists, so the application starts from a filled store. The rule
    // for Mivato has an empty replacement, and the later disk checks expect it to stay as it is.
    VocabularyStore(vocabularyFile).save({ rule("teh", "the"), rule("brb", "be right back"), rule("Mivato", "") });

    // The catalogue with one model pinned to a commit the local hub publishes with tiny files.
    QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
        [](const ModelDescriptor& model) { return model.identifier == u"sensevoice-small-int8"; });
    ASSERT_NE(found, catalogue.end());
    found->repoRevision = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    // Copied after the revision is set, so that the files given to the hub below carry the
    // revision the catalogue asks for.
    const ModelDescriptor hubModel = *found;
    // A second one whose only file arrives so slowly that its installation can be abandoned midway.
    const auto slow = std::find_if(catalogue.begin(), catalogue.end(),
        [](const ModelDescriptor& model) { return model.identifier == u"whisper-small-216mb"; });
    ASSERT_NE(slow, catalogue.end());
    slow->repoRevision = found->repoRevision;
    const ModelDescriptor slowModel = *slow;
    FakeModelHub hub;
    for (const QString& component : hubModel.componentPaths)
        hub.addFile(hubModel.repoRemotePath, hubModel.repoRevision, component, QByteArray(2048, 'm'));
    for (const QString& component : slowModel.componentPaths) {
        hub.addFile(slowModel.repoRemotePath, slowModel.repoRevision, component, QByteArray(4096, 'w'));
        hub.configure({ .throttled = { component } });
    }
    // The test keeps the storage object to work out the same model folder as the store and to look
    // into it directly.
    const ModelStorage storage(home.path() + "/Models");
    auto modelStore = std::make_shared<CompositeModelStore>(
        storage, std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), 5000 }), catalogue);

    // The objects from here to the reload counter are declared before mcp and so outlive it. The
    // change callback holds a reference to the counter, and the checks below use preferences and
    // journal while the server runs.
    MemoryPreferenceStore preferenceStore;
    AppPreferences preferences(preferenceStore);
    MCPCallJournal journal;
    int vocabularyReloads = 0;
    MCPAssemblyInputs inputs(preferences, journal);
    inputs.vocabularyStore = std::make_shared<VocabularyStore>(vocabularyFile);
    inputs.onVocabularyChanged = [&] { ++vocabularyReloads; };
    inputs.modelStore = modelStore;
    inputs.knownModels = catalogue;
    inputs.socketFolder = home.dataFolder();
    inputs.helperPath = bridgePath.toStdString();
    auto mcp = MCPAssembly::assemble(std::move(inputs));
    const MCPViewActions actions = mcp->viewActions();
    const QString socketPath = home.dataFolder() + "/mcp.sock";
    actions.setMCPEnabled(true);
    // There is no wait here: the action must have made the socket by the time it returns. The
    // client starts after this, so its bridge finds a listening server.
    ASSERT_TRUE(QFileInfo::exists(socketPath)) << actions.lastSocketStartError().value_or("").toStdString();

    ClientScript client;
    const json tools = client.step("tools");
    // The script's first report carries the tool list and the bridge's process id, which is kept
    // for the check after the client closes.
    ASSERT_EQ(tools["tools"].size(), 12u) << tools;
    EXPECT_EQ(tools["tools"][1], "transcribe_url");
    const pid_t bridgePid = tools["bridgePid"].get<pid_t>();
    // The script goes on when it gets this line. Checks on what a call left behind therefore stand
    // before the answer, since the next call could already change the stores.
    client.answer();

    const json listed = client.step("vocabulary_list")["result"];
    EXPECT_FALSE(listed.value("isError", false)) << listed;
    EXPECT_EQ(listed["structuredContent"]["entries"].size(), 3u) << listed;
    EXPECT_THAT(firstText(listed), testing::AllOf(testing::HasSubstr("teh"), testing::HasSubstr("be right back")));
    client.answer();

    // Added, updated, then a rule without a replacement: the call stops there and keeps the first two.
    const json added = client.step("vocabulary_add")["result"];
    EXPECT_TRUE(added.value("isError", false)) << added;
    // The word teh goes from "the" to "THE" and gonna is new, so three rules become four even
    // though the call as a whole reports an error.
    EXPECT_EQ(rulesOnDisk(vocabularyFile),
        (std::map<std::string, std::string> {
            { "teh", "THE" }, { "brb", "be right back" }, { "Mivato", "" }, { "gonna", "going to" } }));
    EXPECT_THAT(firstText(added), testing::HasSubstr("Every rule needs"));
    client.answer();

    const json models = client.step("models_list")["result"];
    EXPECT_FALSE(models.value("isError", false)) << models;
    // A missing "installed" counts as true here and so fails the check, while a missing "isError"
    // above counts as success.
    for (const json& model : models["structuredContent"]["models"])
        EXPECT_FALSE(model.value("installed", true)) << model;
    client.answer();

    client.step("ready_to_install");
    // Answers also carry data: the script learns from them which model to name in its next call.
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });
    const json install = client.step("model_install");
    EXPECT_EQ(install["result"]["structuredContent"], json::parse(R"({"installed":true})")) << install;
    ASSERT_FALSE(install["progress"].empty()) << install;
    // The installer's phase messages, in order.
    std::vector<std::string> phases;
    for (const json& update : install["progress"])
        phases.push_back(update.value("message", ""));
    EXPECT_THAT(phases, testing::Contains(testing::HasSubstr("Downloading model files")));
    const QString modelFolder = storage.modelFolder(hubModel.directoryName);
    for (const QString& component : hubModel.componentPaths)
        EXPECT_TRUE(QFileInfo(modelFolder + "/" + component).isFile()) << component.toStdString();
    client.answer({ { "identifier", hubModel.identifier.toStdString() },
        { "abortIdentifier", slowModel.identifier.toStdString() } });

    const json aborted = client.step("model_install_aborted");
    EXPECT_TRUE(aborted["result"].contains("thrown")) << aborted;
    // The client gives up first and the application winds its download down afterwards, so the
    // store is looked at once no download is running. The one model left is the one installed
    // before.
    EXPECT_TRUE(spinUntil([] { return ModelNetworkGate::runningDownloads() == 0; }));
    const auto installedNow = modelStore->installedModels();
    EXPECT_EQ(installedNow.size(), 1);
    EXPECT_FALSE(std::any_of(installedNow.begin(), installedNow.end(),
        [&](const ModelDescriptor& model) { return model.identifier == slowModel.identifier; }));
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });

    // Removal waits for the user; the test answers as the MCP screen would.
    const json removal = client.step("model_remove")["result"];
    // A call that waits for the user comes back as an error whose text holds the confirmation's
    // id. The folder must still be there, and the same call sent again after the confirmation
    // reports the removal.
    EXPECT_TRUE(removal.value("isError", false)) << removal;
    auto pending = onlyPending(actions);
    ASSERT_TRUE(pending);
    EXPECT_THAT(firstText(removal), testing::HasSubstr(pending->id.uuidString()));
    EXPECT_TRUE(QFileInfo::exists(modelFolder));
    actions.confirmConfirmation(pending->id);
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });
    const json removed = client.step("model_remove_again")["result"];
    EXPECT_EQ(removed["structuredContent"], json::parse(R"({"removed":true})")) << removed;
    EXPECT_FALSE(QFileInfo::exists(modelFolder));
    client.answer();

    const json askedOnce = client.step("vocabulary_remove_denied")["result"];
    EXPECT_TRUE(askedOnce.value("isError", false)) << askedOnce;
    // onlyPending accepts exactly one entry, so this also checks that the confirmed model removal
    // has left the queue.
    pending = onlyPending(actions);
    ASSERT_TRUE(pending);
    actions.denyConfirmation(pending->id);
    client.answer();
    const json denied = client.step("vocabulary_remove_denied_again")["result"];
    EXPECT_TRUE(denied.value("isError", false)) << denied;
    EXPECT_THAT(firstText(denied), testing::HasSubstr("denied"));
    EXPECT_TRUE(rulesOnDisk(vocabularyFile).contains("gonna"));
    client.answer();

    client.step("vocabulary_remove");
    pending = onlyPending(actions);
    ASSERT_TRUE(pending);
    actions.confirmConfirmation(pending->id);
    client.answer();
    const json wordsRemoved = client.step("vocabulary_remove_again")["result"];
    EXPECT_EQ(wordsRemoved["structuredContent"]["removed"], json::parse(R"(["teh","brb"])")) << wordsRemoved;
    EXPECT_EQ(rulesOnDisk(vocabularyFile),
        (std::map<std::string, std::string> { { "Mivato", "" }, { "gonna", "going to" } }));
    EXPECT_GT(vocabularyReloads, 0);

    // The switch written off while the server still listens.
    preferences.setMCPEnabled(false);
    ASSERT_TRUE(QFileInfo::exists(socketPath));
    client.answer();
    const json off = client.step("switched_off")["result"];
    // The call still reaches the server and is turned down there; the journal check at the end
    // finds it as a denied vocabulary_list.
    EXPECT_TRUE(off.value("isError", false)) << off;
    EXPECT_THAT(firstText(off), testing::HasSubstr("MCP"));
    // Switched back on before the next answer, so that the foreign peer is turned away for its
    // executable and not because of the switch.
    preferences.setMCPEnabled(true);

    const std::size_t journalBeforeStranger = journal.entries().size();
    client.answer({ { "socketPath", socketPath.toStdString() } });
    const json foreign = client.step("foreign_peer");
    EXPECT_EQ(foreign["foreign"], json::parse(R"({"closed":true,"received":0})")) << foreign;
    EXPECT_TRUE(spinUntil([&] { return !logs.messages("mcp-socket").isEmpty(); }));
    EXPECT_THAT(logs.messages("mcp-socket").join("\n").toStdString(),
        testing::HasSubstr("rejected mcp socket peer: executableRejected("));
    // The foreign peer is cut off before it can make a call, so it leaves a line in the log and
    // none in the journal.
    EXPECT_EQ(journal.entries().size(), journalBeforeStranger);
    client.answer();

    // Closing the client ends the bridge; the application keeps serving.
    client.step("closed");
    // The script is still alive and waiting for its answer at this point, so the bridge has ended
    // because its client closed and not because the script exited.
    EXPECT_TRUE(processGone(bridgePid));
    client.answer();
    EXPECT_TRUE(client.finished(10'000));
    EXPECT_TRUE(QFileInfo::exists(socketPath));

    // The journal follows the calls in completion order.
    std::vector<std::pair<std::string, Outcome>> recorded;
    for (const auto& entry : actions.journalEntries()) {
        recorded.emplace_back(entry.tool, entry.outcome);
        EXPECT_EQ(entry.clientName, "e2e-client");
    }
    // Twelve calls in all. An abandoned installation and a removal the user refused both count as
    // failed, a call that waits for the user has its own outcome, and denied stands for the call
    // made while MCP was off.
    const std::vector<std::pair<std::string, Outcome>> expected { { "vocabulary_list", Outcome::succeeded },
        { "vocabulary_add", Outcome::failed }, { "models_list", Outcome::succeeded },
        { "model_install", Outcome::succeeded }, { "model_install", Outcome::failed },
        { "model_remove", Outcome::awaitingConfirmation }, { "model_remove", Outcome::succeeded },
        { "vocabulary_remove", Outcome::awaitingConfirmation }, { "vocabulary_remove", Outcome::failed },
        { "vocabulary_remove", Outcome::awaitingConfirmation }, { "vocabulary_remove", Outcome::succeeded },
        { "vocabulary_list", Outcome::denied } };
    EXPECT_EQ(recorded, expected);

    // Switching off through the action takes the socket away.
    actions.setMCPEnabled(false);
    EXPECT_FALSE(QFileInfo::exists(socketPath));
}
