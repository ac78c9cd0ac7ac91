// An AI client on the official SDK, the real bridge program and the real
// application: what the client is told is checked against what the stores
// hold on disk afterwards. Stage "reach" runs the composition root in this
// process over data made beforehand through the real stores; stage "launch"
// leaves the bridge to start the built program itself. Runs only inside
// scripts/test-env.sh, each stage on a session bus of its own.
#include "AppFakes.h"
#include "app/AppEnvironment.h"
#include "base/CanonicalUuid.h"
#include "base/TestHost.h"
#include "dictation/AppState.h"
#include "history/FileTranscriptStore.h"
#include "history/RecordingStore.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPHistoryTools.h"
#include "mcp/MCPPathHealing.h"
#include "queue/TranscriptionQueue.h"
#include "settings/JsonFilePreferenceStore.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "support/CatalogueModel.h"
#include "support/FakeModelHub.h"
#include "support/FakeNotificationServer.h"
#include "support/LogCapture.h"
#include "support/PrivateXvfb.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using testing::HasSubstr;
using namespace std::chrono_literals;
using Outcome = MCPCallJournalEntry::Outcome;

namespace {
// The same path serves both sides: the client script is told to start this program, and the
// fixture names it to the application as its helper.
const QString bridgePath = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");
const QString applicationPath = QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");

// Each call makes a fresh id and stamps the current time, so tests compare rules by word and
// replacement and not by whole entry.
VocabularyEntry rule(const QString& word, const QString& replacement)
{
    return { QUuid::createUuid(), word, replacement, VocabularyEntry::now(), VocabularyEntry::Source::manual };
}

// The store file as word -> replacement.
std::map<std::string, std::string> rulesOnDisk(const QString& file)
{
    // The file is loaded anew on each call, so this shows what was stored and not what the running
    // application holds in memory. A rule without a replacement appears as an empty string, and if
    // a word occurred twice the later entry would win.
    std::map<std::string, std::string> rules;
    for (const auto& entry : VocabularyStore(file).load().entries)
        rules[entry.word.toStdString()] = entry.replacement.toStdString();
    return rules;
}

// A result with missing or empty content gives an empty string, so a text check on it fails with a
// readable message where indexing an empty array would be undefined.
std::string firstText(const json& result)
{
    return result.value("content", json::array()).empty() ? "" : result["content"][0].value("text", "");
}

// Ids are compared as text with what the tools answer, so both sides must use the same canonical
// spelling.
std::string idOf(const QUuid& id)
{
    return canonicalUuidString(id).toStdString();
}

// The pid of the process listening on a Unix socket, as the kernel reports
// it to whoever connects (0 when nothing listens).
pid_t socketServerPid(const QString& path)
{
    // Close-on-exec keeps this descriptor out of any child process started while it is open.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return 0;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // The structure was zeroed and at most its size minus one byte is copied, so the path stays
    // terminated whatever its length.
    std::copy_n(
        encoded.constData(), std::min<qsizetype>(encoded.size(), sizeof(address.sun_path) - 1), address.sun_path);
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    // Connecting comes first because the kernel knows the peer's credentials only on a connected
    // socket. If either call fails, the credentials are not used and the answer is 0.
    const bool known = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0;
    ::close(descriptor);
    return known ? credentials.pid : 0;
}

// Signal 0 delivers nothing and only asks whether the pid exists. An ended process still counts as
// existing until its parent reaps it, so this waits for the reaping too. It gives false if the pid
// is still there after ten seconds.
bool processGone(pid_t pid)
{
    return spinUntil([pid] { return ::kill(pid, 0) != 0; }, 10s);
}

// Whether the test runs on a session bus of its own; when not, runs it again
// there (with Qt on `platform` when one is given). The application reaches the
// desktop portal, the keyring and the notification server over the bus, and a
// service it wakes on the shared bus would stay there for every other test.
bool onOwnBus(const QByteArray& platform = {})
{
    // Set in the process that was started on the private bus: there the caller goes on with the
    // test. Only the outer process gets past this line.
    if (qEnvironmentVariableIsSet(privateBusVariable))
        return true;
    // The platform is changed only around the nested run, which inherits it, and put back
    // afterwards so later tests in this process see their own setting. An empty value and an unset
    // one are treated alike, and both end as unset.
    const QByteArray previous = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name together select the running test alone, so the nested process repeats
    // this one and no other.
    runOnAPrivateBus(QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name()));
    if (previous.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", previous);
    // False tells the caller that the test has already run elsewhere and that its own body must be
    // left out.
    return false;
}

// Ends whatever serves the socket when the test leaves early, so no
// application started for it outlives the test.
class SocketServerEnding {
public:
    explicit SocketServerEnding(QString socketPath)
        : socketPath_(std::move(socketPath))
    {
    }
    ~SocketServerEnding()
    {
        // The pid must be above zero, since kill with 0 would signal this process's own group.
        // After a test that ended normally nothing listens, the pid is 0 and nothing happens. The
        // wait follows only a signal that was delivered.
        if (const pid_t running = socketServerPid(socketPath_); running > 0 && ::kill(running, SIGTERM) == 0)
            processGone(running);
    }

private:
    QString socketPath_;
};

// The composition root reaches the desktop only while no test host is declared.
class TestHostOff {
public:
    // The flag belongs to the whole process, so it is switched back on when the object goes.
    // Anything that needs the desktop has to be built and destroyed within this object's life.
    TestHostOff() { setTestHost(false); }
    ~TestHostOff() { setTestHost(true); }
};

// The client script in lockstep: each step is one line from it, each answer one line to it.
class ClientScript {
public:
    explicit ClientScript(
        const QString& stage, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        // The environment must be set before the start. By default it is this process's own, which
        // includes the temporary folders set up by then.
        process_.setProcessEnvironment(environment);
        process_.setProgram("node");
        // The script receives the bridge's path and the stage name; the stage decides which
        // sequence of steps it plays, and the test has to expect the same sequence.
        process_.setArguments(
            { QStringLiteral(MIVATO_SOURCE_DIR "/tests/Mivato/app/mcp-end-to-end-client.mjs"), bridgePath, stage });
        process_.start();
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~ClientScript()
    {
        // Closing its input lets a script that waits for an answer see the end and leave by
        // itself. After ten seconds it is killed, and the last wait collects it so no process
        // object is destroyed while its child runs.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10'000))
            process_.kill();
        process_.waitForFinished();
    }

    // The next step's report; keeps the event loop turning so the application answers meanwhile.
    json step(const std::string& expected, int timeoutMs = 60'000)
    {
        // One deadline covers the whole wait, however many short rounds it takes. A report under
        // another step name is recorded as a failure but still returned.
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            // Only a complete line is parsed, so a report that has arrived in part waits for its
            // rest. This check comes before the one for an ended process, so a last line already
            // buffered is still delivered.
            if (process_.canReadLine()) {
                const json report = json::parse(process_.readLine().toStdString());
                EXPECT_EQ(report.value("step", ""), expected) << report.dump();
                return report;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
            // The application under test may live in this very thread: without turning the event
            // loop it could never answer the bridge, and the script would wait for a reply until
            // the deadline. Both waits are kept to 5 ms so neither side holds up the other.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            process_.waitForReadyRead(5);
        }
        // Reached when the time is up or the script ended without another line. The script's error
        // output goes into the failure, as that is where its own reason would be.
        ADD_FAILURE() << "no step " << expected << "; client said: " << process_.readAllStandardError().toStdString();
        return json::object();
    }
    void answer(const json& reply = json::object()) { process_.write(QByteArray::fromStdString(reply.dump() + "\n")); }
    bool finished(int timeoutMs)
    {
        // Closing the input first lets the script end. A script still running after the timeout
        // leaves the state other than NotRunning and counts as not finished, as does a crash or an
        // exit code other than 0.
        process_.closeWriteChannel();
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(timeoutMs);
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

// The one pending confirmation, after the event loop had the chance to post it.
std::optional<MCPConfirmationQueue::PendingConfirmation> onlyPending(const MCPViewActions& actions)
{
    // The wait ends at the first confirmation or after two seconds. With none, or with more than
    // one, nothing is returned, so a test never confirms or denies a request it did not mean.
    spinUntil([&] { return !actions.pendingConfirmations().empty(); }, 2s);
    const auto pending = actions.pendingConfirmations();
    if (pending.size() != 1)
        return std::nullopt;
    return pending.front();
}

TranscriptRecord dictation(const QDateTime& date, const QString& text)
{
    // The id is the one the record is created with. Tests read it back from the stored copy to
    // know which entry a tool should list.
    TranscriptRecord record;
    record.date = date;
    record.text = text;
    record.outcome = TranscriptDeliveryOutcome::delivered();
    return record;
}

// One call of the table and what it must answer: the listed ids in order and
// the total in the window, or a refusal containing `refusal`.
struct ListCall {
    // With a limit the two counts differ: five dictations and a limit of 2 give two ids but a
    // totalCount of 5. An empty refusal means that the call must succeed.
    std::string name;
    json arguments;
    std::vector<std::string> ids;
    int totalCount = 0;
    std::string refusal;
};

using JournalLine = std::pair<std::string, Outcome>;

// Runs the test again on a session bus of its own before the fixture below
// makes anything, so none of it is made on the shared bus.
struct RunOnOwnBus {
    // A base class is constructed before the members of the class derived from it, which is what
    // puts the nested run ahead of the fixture's stores and servers. The conditions go from left
    // to right: without the test environment or the bridge nothing is run again, and SetUp then
    // skips or fails with the reason.
    RunOnOwnBus()
        : ranElsewhere(
            !qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV") && QFileInfo::exists(bridgePath) && !onOwnBus("offscreen"))
    {
    }
    const bool ranElsewhere;
};

// The running application over the user's data, made through the real stores
// before it starts, with its MCP service switched on. Each test drives one
// group of tools through a client script stage of its own.
class MCPEndToEndTools : public testing::Test, protected RunOnOwnBus {
protected:
    void SetUp() override
    {
        // Skipping, failing and having run elsewhere are told apart here. In the last case SetUp
        // returns with no application built, so every test body must check ranElsewhere before it
        // touches environment or actions.
        if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
            GTEST_SKIP() << "runs inside scripts/test-env.sh";
        ASSERT_TRUE(QFileInfo::exists(bridgePath)) << "build mivato-mcp first";
        if (ranElsewhere)
            return;
        ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
        // The notification server is on the bus before the application exists, so no notice can go
        // out while the name is still free.
        ASSERT_TRUE(notifications.publish());
        makeUserData();
        // A fatal assertion inside a helper only leaves that helper; this wrapper makes SetUp stop
        // as well, so the application is not built over half-made models.
        ASSERT_NO_FATAL_FAILURE(makeModels());
        writeWav(speech, speechLikeSignal(3.0));
        ASSERT_TRUE(writeSilentFlac(longAudio, 3600));

        // From here the application may reach the desktop. It is switched on only after the data
        // is made and just before the composition root is built.
        desktop.emplace();
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<OpeningHotkeySource>(); };
        // Model downloads go to the local hub, and the catalogue handed over is the copy whose two
        // entries makeModels replaced, so makeModels has to run first.
        options.modelHub = { hub.url(), 5000 };
        options.modelCatalogue = catalogue;
        options.mcpHelperPath = bridgePath;
        environment.reset(new AppEnvironment(state, nullptr, nullptr, {}, nullptr, std::nullopt, preferences, options));
        ASSERT_TRUE(environment->transcriptionQueue());
        actions.emplace(environment->mcpViewActions());
        // The socket must be absent before the switch and there directly after it, which shows
        // that the action itself opened it. When it did not, the service's own start error is
        // printed.
        ASSERT_FALSE(QFileInfo::exists(socketPath));
        actions->setMCPEnabled(true);
        ASSERT_TRUE(QFileInfo::exists(socketPath)) << actions->lastSocketStartError().value_or("").toStdString();
    }

    // The client's last step; the bridge ends with it.
    void close(ClientScript& client)
    {
        // The script reports "closed" and then waits; the answer lets it end, and an exit code of
        // 0 is part of what is checked.
        client.step("closed");
        client.answer();
        EXPECT_TRUE(client.finished(10'000));
    }

    // The journal follows the calls in completion order.
    void expectJournal(const std::vector<JournalLine>& expected)
    {
        // The whole journal is compared, so an extra, missing or reordered entry fails the test.
        // Each entry must also carry the name the client gave itself.
        std::vector<JournalLine> recorded;
        for (const auto& entry : actions->journalEntries()) {
            recorded.emplace_back(entry.tool, entry.outcome);
            EXPECT_EQ(entry.clientName, "e2e-client");
        }
        EXPECT_EQ(recorded, expected);
    }

    // The notices the application posts land here.
    FakeNotificationServer notifications;
    // The order of these members matters. The temporary home comes before the stores and paths
    // below, which take their locations from it. Destruction runs backwards, so the application
    // goes before the state, preferences and hub it uses, and before the home is removed.
    TempHome home;
    LogCapture logs;
    const QString vocabularyFile = VocabularyStore().fileURL();
    std::vector<TranscriptRecord> dictations;
    FileTranscriptRecord fileTranscript;
    FileTranscriptRecord linkTranscript;
    CallRecording call;
    const ModelDescriptor& activeModel = catalogueModel("parakeet-tdt-ctc-110m");
    const ModelStorage storage;
    // The preferences are built over this store and have to come after it. The tests write to the
    // same preferences object the application was given, so a change is seen without a restart.
    JsonFilePreferenceStore preferenceStore;
    AppPreferences preferences { preferenceStore };
    FakeModelHub hub;
    // A copy that can be changed: publishing a model on the local hub replaces its entry here.
    QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
    ModelDescriptor hubModel;
    ModelDescriptor slowModel;
    const QString speech = home.path() + "/speech.wav";
    const QString longAudio = home.path() + "/silence.flac";
    const QString socketPath = home.dataFolder() + "/mcp.sock";
    // Left empty until SetUp has made the data. As it stands before the application, it is
    // destroyed after it, so the application is also taken down with the desktop still allowed.
    std::optional<TestHostOff> desktop;
    AppState state;
    std::unique_ptr<AppEnvironment> environment;
    std::optional<MCPViewActions> actions;

private:
    void makeUserData()
    {
        // Three rules, one of them with an empty replacement, which has to come through later
        // additions and removals unchanged.
        VocabularyStore(vocabularyFile).save({ rule("teh", "the"), rule("brb", "be right back"), rule("Mivato", "") });

        // Times are local, all in March 2026. The 3rd has two dictations, at 8:00 and 18:00, so a
        // window can begin at one and end at the other.
        const auto local = [](int day, int hour) { return QDateTime(QDate(2026, 3, day), QTime(hour, 0)); };
        dictations = { dictation(local(1, 9), "first of march"), dictation(local(2, 12), "second of march"),
            dictation(local(3, 8), "third, morning"), dictation(local(3, 18), "third, evening"),
            dictation(local(4, 10), "fourth of march") };
        {
            // The scope ends this history before the application opens its own over the same home.
            TranscriptHistory history;
            for (const TranscriptRecord& record : dictations)
                history.append(record);
        }
        fileTranscript.date = local(5, 9);
        // Only the location is recorded; no such audio file is made, as the tests list this
        // transcript and never transcribe it again.
        fileTranscript.source = FileTranscriptSource::file(home.path() + "/talk.m4a");
        fileTranscript.duration = 61;
        fileTranscript.language = "en";
        fileTranscript.text = "A talk about the weather.";
        fileTranscript.segments = { { "A talk about the weather.", 0, 2.5 } };
        linkTranscript.date = local(6, 9);
        linkTranscript.source = FileTranscriptSource::link("https://youtu.be/abc");
        linkTranscript.duration = 30;
        linkTranscript.text = "A video about trains.";
        FileTranscriptStore().append(fileTranscript);
        FileTranscriptStore().append(linkTranscript);
        call.startedAt = local(5, 15);
        call.duration = 12.5;
        call.state = CallRecordingState::ready();
        call.language = "en";
        call.lines = { { RecordingTrack::microphone, "Hi, it's me.", 0.5, 1.5 },
            { RecordingTrack::system, "Hello there!", 2, 3.25 } };
        RecordingStore recordings;
        // The call's folder has to exist before its tracks can be written into it. Every track
        // gets a second of sound, and the record is saved last, when its files are in place.
        recordings.makeDirectory(call.id);
        for (const RecordingTrack track : allRecordingTracks)
            writeWav(recordings.trackURL(call.id, track), speechLikeSignal(1.0));
        recordings.save(call);
    }

    void makeModels()
    {
        // One tiny generated model installed and active: it hears "hello" in anything.
        ASSERT_TRUE(runModelGenerator(
            "make_nemo_ctc.py", { storage.modelFolder(activeModel.directoryName), "--variant", "emit", "--suffix=" }));
        preferences.setActiveModelIdentifier(activeModel.identifier);

        // Two more catalogue models, served by the local hub with tiny files under
        // their real names and pinned to them: SenseVoice from the main branch, as
        // it has no commit on record, and the Whisper model at its commit, its one
        // file arriving so slowly that its installation can be abandoned midway.
        const auto publish = [&](const char* identifier, const QString& revision, char fill) {
            // The entry is replaced in place, so the catalogue the application receives describes
            // the files the hub really serves. An unknown identifier fails the test and returns
            // some valid model, since the end iterator must not be read.
            const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                [&](const ModelDescriptor& model) { return model.identifier == QLatin1String(identifier); });
            if (found == catalogue.end()) {
                ADD_FAILURE() << "no model " << identifier;
                return catalogue.front();
            }
            *found = hub.publish(*found, revision, [fill](const QString&) { return QByteArray(4096, fill); });
            return *found;
        };
        hubModel = publish("sensevoice-small-int8", "main", 'm');
        slowModel = publish("whisper-small-216mb", catalogueModel("whisper-small-216mb").repoRevision, 'w');
        // Every component of the slow model is throttled, so the download is still under way when
        // the client gives up, whichever file is being fetched.
        FakeModelHub::Switches throttle;
        for (const QString& component : slowModel.componentPaths())
            throttle.throttled.insert(component);
        hub.configure(throttle);
    }
};
} // namespace

TEST_F(MCPEndToEndTools, theVocabularyToolsListAddAndRemoveRulesOnceTheUserConfirms)
{
    if (ranElsewhere)
        return;
    // The script stops after each report until it is answered, so everything checked between a
    // step and its answer happens while the client is making no further call.
    ClientScript client("vocabulary");
    const json listed = client.step("vocabulary_list")["result"];
    EXPECT_FALSE(listed.value("isError", false)) << listed;
    EXPECT_EQ(listed["structuredContent"]["entries"].size(), 3u) << listed;
    EXPECT_THAT(firstText(listed), testing::AllOf(HasSubstr("teh"), HasSubstr("be right back")));
    client.answer();

    // Added and updated, each rule answered with what was stored.
    const json added = client.step("vocabulary_add")["result"];
    // Two rules went in but the file grows from three to four: "teh" existed and was updated to
    // "THE", "gonna" is new. Comparing the whole map also shows that the other two rules were left
    // alone.
    EXPECT_FALSE(added.value("isError", false)) << added;
    EXPECT_EQ(added["structuredContent"]["results"].size(), 2u) << added;
    EXPECT_EQ(rulesOnDisk(vocabularyFile),
        (std::map<std::string, std::string> {
            { "teh", "THE" }, { "brb", "be right back" }, { "Mivato", "" }, { "gonna", "going to" } }));
    // The running dictation's rules follow the store, once the reload off the GUI thread is done.
    environment->flushStores();
    EXPECT_EQ(environment->vocabularyPostProcessor()->process("gonna"), "going to");
    client.answer();

    // A rule without a replacement refuses the whole call before anything is stored.
    const json malformed = client.step("vocabulary_add_malformed")["result"];
    EXPECT_TRUE(malformed.value("isError", false)) << malformed;
    EXPECT_THAT(firstText(malformed), HasSubstr("Every rule needs"));
    EXPECT_EQ(rulesOnDisk(vocabularyFile).at("gonna"), "going to");
    client.answer();

    // The first removal call is answered with an error and leaves a confirmation behind. The
    // denial is given before the client is released, so its repeated call finds the decision
    // already made.
    const json askedOnce = client.step("vocabulary_remove_denied")["result"];
    EXPECT_TRUE(askedOnce.value("isError", false)) << askedOnce;
    auto pending = onlyPending(*actions);
    ASSERT_TRUE(pending);
    actions->denyConfirmation(pending->id);
    client.answer();
    const json denied = client.step("vocabulary_remove_denied_again")["result"];
    EXPECT_TRUE(denied.value("isError", false)) << denied;
    EXPECT_THAT(firstText(denied), HasSubstr("denied"));
    EXPECT_TRUE(rulesOnDisk(vocabularyFile).contains("gonna"));
    client.answer();

    // The earlier denial does not settle this request: it puts up a confirmation of its own. Once
    // that is confirmed, the repeated call does the work and names the removed words in order.
    client.step("vocabulary_remove");
    pending = onlyPending(*actions);
    ASSERT_TRUE(pending);
    actions->confirmConfirmation(pending->id);
    client.answer();
    const json wordsRemoved = client.step("vocabulary_remove_again")["result"];
    EXPECT_EQ(wordsRemoved["structuredContent"]["removed"], json::parse(R"(["teh","brb"])")) << wordsRemoved;
    EXPECT_EQ(rulesOnDisk(vocabularyFile),
        (std::map<std::string, std::string> { { "Mivato", "" }, { "gonna", "going to" } }));
    client.answer();
    close(client);

    // Seven calls, seven entries. A removal the user denied is journalled as failed, while
    // Outcome::denied appears elsewhere in these tests for calls turned away by the history or
    // service switch.
    expectJournal({ { "vocabulary_list", Outcome::succeeded }, { "vocabulary_add", Outcome::succeeded },
        { "vocabulary_add", Outcome::failed }, { "vocabulary_remove", Outcome::awaitingConfirmation },
        { "vocabulary_remove", Outcome::failed }, { "vocabulary_remove", Outcome::awaitingConfirmation },
        { "vocabulary_remove", Outcome::succeeded } });
}

TEST_F(MCPEndToEndTools, theModelToolsListInstallAbandonAndRemoveModels)
{
    if (ranElsewhere)
        return;
    ClientScript client("models");
    const json models = client.step("models_list")["result"];
    EXPECT_FALSE(models.value("isError", false)) << models;
    // The list also names models that are not installed, so only the installed ones are gathered.
    // At this point that is the generated model alone.
    std::vector<std::string> installed;
    for (const json& model : models["structuredContent"]["models"])
        if (model.value("installed", false))
            installed.push_back(model.value("identifier", ""));
    EXPECT_EQ(installed, std::vector<std::string> { activeModel.identifier.toStdString() }) << models;
    client.answer();

    client.step("ready_to_install");
    // The client learns from the answer which model to install, as the choice is made on this
    // side.
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });
    const json install = client.step("model_install");
    EXPECT_EQ(install["result"]["structuredContent"], json::parse(R"({"installed":true})")) << install;
    ASSERT_FALSE(install["progress"].empty()) << install;
    // Other progress messages may come in between, and their order is not checked; only these two
    // phases must each have been reported.
    std::vector<std::string> phases;
    for (const json& update : install["progress"])
        phases.push_back(update.value("message", ""));
    EXPECT_THAT(
        phases, testing::IsSupersetOf({ HasSubstr("Listing model files"), HasSubstr("Downloading model files") }));
    const QString modelFolder = storage.modelFolder(hubModel.directoryName);
    for (const QString& component : hubModel.componentPaths())
        EXPECT_TRUE(QFileInfo(modelFolder + "/" + component).isFile()) << component.toStdString();
    client.answer({ { "identifier", hubModel.identifier.toStdString() },
        { "abortIdentifier", slowModel.identifier.toStdString() } });

    // The client's own call ended in an exception, so there is no tool result to look at. The
    // download winds down after that, and the installed models are counted only once no download
    // runs: the generated one and the one from the hub, two in all.
    const json aborted = client.step("model_install_aborted");
    EXPECT_TRUE(aborted["result"].contains("thrown")) << aborted;
    EXPECT_TRUE(spinUntil([] { return ModelNetworkGate::runningDownloads() == 0; }, 10s));
    const auto installedNow = environment->modelStore()->installedModels();
    EXPECT_EQ(installedNow.size(), 2);
    EXPECT_FALSE(std::any_of(installedNow.begin(), installedNow.end(),
        [&](const ModelDescriptor& model) { return model.identifier == slowModel.identifier; }));
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });

    // Removal waits for the user; the test answers as the MCP screen would.
    const json removal = client.step("model_remove")["result"];
    EXPECT_TRUE(removal.value("isError", false)) << removal;
    const auto pending = onlyPending(*actions);
    ASSERT_TRUE(pending);
    // The refusal carries the id of the confirmation it waits for, which ties the answer to the
    // request shown to the user. Until that is confirmed the model's folder must still be there.
    EXPECT_THAT(firstText(removal), HasSubstr(pending->id.uuidString()));
    EXPECT_TRUE(QFileInfo::exists(modelFolder));
    actions->confirmConfirmation(pending->id);
    client.answer({ { "identifier", hubModel.identifier.toStdString() } });
    const json removed = client.step("model_remove_again")["result"];
    EXPECT_EQ(removed["structuredContent"], json::parse(R"({"removed":true})")) << removed;
    EXPECT_FALSE(QFileInfo::exists(modelFolder));
    client.answer();
    close(client);

    // The abandoned installation leaves an entry too, as failed, between the successful one and
    // the removal.
    expectJournal({ { "models_list", Outcome::succeeded }, { "model_install", Outcome::succeeded },
        { "model_install", Outcome::failed }, { "model_remove", Outcome::awaitingConfirmation },
        { "model_remove", Outcome::succeeded } });
}

TEST_F(MCPEndToEndTools, theHistoryAndListingToolsAnswerOnceTheUserOpensTheHistory)
{
    if (ranElsewhere)
        return;
    ClientScript client("history");
    // The history is closed until the person at the computer opens it.
    const json closed = client.step("history_refused")["result"];
    EXPECT_TRUE(closed.value("isError", false)) << closed;
    EXPECT_THAT(firstText(closed), HasSubstr(std::string(MCPHistoryTools::accessRefusal)));
    // Set while the client is still waiting for its answer, so the calls that follow are the first
    // to find the history open.
    preferences.setMCPHistoryAccess(true);

    // The same moment written in UTC. The dictations were made in local time, so these bounds hold
    // in whatever time zone the test runs.
    const auto instant = [](const QDateTime& date) { return date.toUTC().toString(Qt::ISODate).toStdString(); };
    const std::vector<ListCall> calls {
        { "history_list", { { "limit", 2 } }, { idOf(dictations[4].id), idOf(dictations[3].id) }, 5, {} },
        // A date-only until is the start of that day, so the 3rd stays out.
        { "history_list", { { "since", "2026-03-02" }, { "until", "2026-03-03" } }, { idOf(dictations[1].id) }, 1, {} },
        { "history_list", { { "since", instant(dictations[2].date) }, { "until", instant(dictations[3].date) } },
            { idOf(dictations[3].id), idOf(dictations[2].id) }, 2, {} },
        { "history_list", { { "since", "2026-03-04" }, { "until", "2026-03-01" } }, {}, 0, "Did you swap them?" },
        { "transcripts_list", json::object(), { idOf(linkTranscript.id), idOf(fileTranscript.id) }, 2, {} },
        { "transcripts_list", { { "id", idOf(fileTranscript.id) } }, { idOf(fileTranscript.id) }, 1, {} },
        { "recordings_list", json::object(), { idOf(call.id) }, 1, {} },
        { "recording_get", { { "id", idOf(call.id) } }, {}, 0, {} },
        { "transcribe_file", { { "path", "speech.wav" } }, {}, 0, "The path must be absolute" },
        { "transcribe_file", { { "path", home.path().toStdString() } }, {}, 0, "Not a regular file" },
        { "transcribe_url", { { "url", "http://www.youtube.com/watch?v=dQw4w9WgXcQ" } }, {}, 0,
            "The URL must use the https scheme." },
        { "transcribe_url", { { "url", "https://example.com/watch?v=dQw4w9WgXcQ" } }, {}, 0,
            "The URL host is not a supported YouTube domain" },
    };
    // Only the name and arguments go to the client; what each call should answer stays on this
    // side. Results come back in the order of the rows.
    json table = json::array();
    for (const ListCall& listed : calls)
        table.push_back({ { "name", listed.name }, { "arguments", listed.arguments } });
    client.answer({ { "calls", table } });
    const json results = client.step("calls")["results"];
    // The loop and the checks after it index the results by row, so a differing size has to stop
    // the test here.
    ASSERT_EQ(results.size(), calls.size()) << results;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const ListCall& expected = calls[i];
        const json& result = results[i];
        SCOPED_TRACE(expected.name + " " + expected.arguments.dump());
        if (!expected.refusal.empty()) {
            EXPECT_TRUE(result.value("isError", false)) << result;
            EXPECT_THAT(firstText(result), HasSubstr(expected.refusal));
            continue;
        }
        // The default is true here, so a result that leaves isError out counts as a failure:
        // success has to be stated.
        ASSERT_FALSE(result.value("isError", true)) << result;
        const json& content = result["structuredContent"];
        // This tool answers with a single recording and has no list or counts. Its content is
        // checked after the loop.
        if (expected.name == "recording_get")
            continue;
        const json& entries = content[expected.name == "recordings_list" ? "recordings" : "entries"];
        std::vector<std::string> ids;
        for (const json& entry : entries)
            ids.push_back(entry.value("id", ""));
        EXPECT_EQ(ids, expected.ids) << content;
        // returnedCount counts the entries in this answer, totalCount those in the window. For the
        // first row that is 2 against 5.
        EXPECT_EQ(content["returnedCount"], expected.ids.size()) << content;
        EXPECT_EQ(content["totalCount"], expected.totalCount) << content;
    }
    // Row 5 is the transcripts_list call with an id, row 7 the recording_get call. A row added
    // above them shifts these numbers.
    const json& oneTranscript = results[5]["structuredContent"]["entries"][0];
    EXPECT_EQ(oneTranscript["text"], "A talk about the weather.") << oneTranscript;
    EXPECT_EQ(oneTranscript["segments"].size(), 1u) << oneTranscript;
    const json& recording = results[7]["structuredContent"];
    EXPECT_EQ(recording["id"], idOf(call.id)) << recording;
    ASSERT_EQ(recording["lines"].size(), 2u) << recording;
    EXPECT_EQ(recording["lines"][0]["track"], "microphone");
    EXPECT_EQ(recording["lines"][0]["text"], "Hi, it's me.");
    EXPECT_EQ(recording["lines"][1]["track"], "system");
    EXPECT_EQ(recording["lines"][1]["text"], "Hello there!");
    // The refused transcriptions never reached the queue.
    EXPECT_TRUE(environment->transcriptionQueue()->jobs().isEmpty());
    client.answer();
    close(client);

    // The call refused before the history was opened comes first, then one entry for each row of
    // the table. Rows refused for their arguments are journalled as failed, not denied.
    std::vector<JournalLine> expected { { "history_list", Outcome::denied } };
    for (const ListCall& listed : calls)
        expected.emplace_back(listed.name, listed.refusal.empty() ? Outcome::succeeded : Outcome::failed);
    expectJournal(expected);
}

TEST_F(MCPEndToEndTools, aFileIsTranscribedWithProgressAndAnAbandonedOneIsCancelled)
{
    if (ranElsewhere)
        return;
    ClientScript client("transcription");
    client.step("ready_to_transcribe");
    client.answer({ { "speech", speech.toStdString() } });
    // Transcribing takes far longer than the other tools, hence three minutes instead of the usual
    // one. The active model hears "hello" in any sound, so the text can be known beforehand.
    const json transcribed = client.step("transcribe_file", 180'000);
    const json& transcript = transcribed["result"];
    ASSERT_FALSE(transcript.value("isError", true)) << transcribed;
    EXPECT_THAT(transcript["structuredContent"]["text"].get<std::string>(), HasSubstr("hello"));
    EXPECT_FALSE(transcript["structuredContent"]["segments"].empty()) << transcript;
    std::vector<std::string> messages;
    for (const json& update : transcribed["progress"])
        messages.push_back(update.value("message", ""));
    EXPECT_THAT(messages, testing::IsSupersetOf({ "Preparing audio", "Transcribing" })) << transcribed;
    // Two transcripts were stored beforehand; the finished one makes three.
    EXPECT_EQ(FileTranscriptStore().load().size(), 3u);

    // The hour of silence, given up after its first progress.
    bool longJobCancelled = false;
    // Connected before the client is told to begin, so no change of the long job is missed. The
    // flag is only ever set, never cleared: it still tells of the cancellation if the job has left
    // the list by the time it is read.
    QObject::connect(environment->transcriptionQueue(), &TranscriptionQueue::jobsChanged, [&] {
        for (const TranscriptionJob& job : environment->transcriptionQueue()->jobs())
            if (job.source.displayLocation().text.endsWith("silence.flac")
                && job.state.kind() == JobState::Kind::cancelled)
                longJobCancelled = true;
    });
    // Counted while the client waits. The given-up call must add exactly one entry to it.
    const std::size_t journalBeforeAbort = actions->journalEntries().size();
    client.answer({ { "longAudio", longAudio.toStdString() } });
    const json stopped = client.step("transcribe_aborted");
    EXPECT_TRUE(stopped["result"].contains("thrown")) << stopped;
    EXPECT_FALSE(stopped["progress"].empty()) << stopped;
    EXPECT_TRUE(stopped["cancelSent"].get<bool>()) << stopped;
    // The client's exception says nothing about the application, which hears of the cancellation
    // later. So the job's state, the journal and the idle queue are each waited for.
    EXPECT_TRUE(spinUntil([&] { return longJobCancelled; }, 30s));
    EXPECT_TRUE(spinUntil([&] { return actions->journalEntries().size() == journalBeforeAbort + 1; }, 10s));
    EXPECT_TRUE(spinUntil([&] { return !environment->transcriptionQueue()->isBusy(); }, 10s));
    client.answer();
    // Whatever the bridge sent for the given-up call arrived by now.
    const json answers = client.step("answers_to_stopped");
    EXPECT_EQ(answers["answersToStopped"], 0) << answers;
    client.answer();
    close(client);

    expectJournal({ { "transcribe_file", Outcome::succeeded }, { "transcribe_file", Outcome::failed } });
}

TEST_F(MCPEndToEndTools, theServiceListsItsToolsHonoursTheSwitchTurnsStrangersAwayAndOutlivesItsClients)
{
    if (ranElsewhere)
        return;
    ClientScript client("service");
    const json tools = client.step("tools");
    // Both the number of tools and the place of transcribe_url are fixed here, so adding or
    // reordering tools means changing these two lines.
    ASSERT_EQ(tools["tools"].size(), 12u) << tools;
    EXPECT_EQ(tools["tools"][1], "transcribe_url");
    const pid_t bridgePid = tools["bridgePid"].get<pid_t>();

    // The switch written off while the server still listens.
    preferences.setMCPEnabled(false);
    ASSERT_TRUE(QFileInfo::exists(socketPath));
    client.answer();
    const json off = client.step("switched_off");
    EXPECT_TRUE(off["result"].value("isError", false)) << off;
    EXPECT_THAT(firstText(off["result"]), HasSubstr("MCP is turned off"));
    // On again before the stranger connects, so what turns it away is its executable and not the
    // switch.
    preferences.setMCPEnabled(true);

    const std::size_t journalBeforeStranger = actions->journalEntries().size();
    client.answer({ { "socketPath", socketPath.toStdString() } });
    const json foreign = client.step("foreign_peer");
    // The stranger is cut off without receiving a byte. The log line may come a little later and
    // is waited for; the journal must not grow, as no call was accepted.
    EXPECT_EQ(foreign["foreign"], json::parse(R"({"closed":true,"received":0})")) << foreign;
    EXPECT_TRUE(spinUntil([&] { return !logs.messages("mcp-socket").isEmpty(); }, 10s));
    EXPECT_THAT(logs.messages("mcp-socket").join("\n").toStdString(),
        HasSubstr("rejected mcp socket peer: executableRejected("));
    EXPECT_EQ(actions->journalEntries().size(), journalBeforeStranger);
    client.answer();

    // Closing the client ends the bridge.
    client.step("closed");
    EXPECT_TRUE(processGone(bridgePid));
    client.answer();
    EXPECT_TRUE(client.finished(10'000));
    // Of all that this client did, only the call made while switched off is in the journal;
    // listing the tools leaves no entry. This is checked before the next client adds calls of its
    // own.
    expectJournal({ { "vocabulary_list", Outcome::denied } });

    // The application keeps serving: a new client reaches it through a new bridge.
    ClientScript again("short");
    const json answered = again.step("first")["result"];
    EXPECT_FALSE(answered.value("isError", false)) << answered;
    EXPECT_EQ(answered["structuredContent"]["entries"].size(), 3u) << answered;
    again.answer();
    again.step("second");
    again.answer();
    again.step("closed");
    again.answer();
    EXPECT_TRUE(again.finished(10'000));

    // Switching off through the action takes the socket away.
    actions->setMCPEnabled(false);
    EXPECT_FALSE(QFileInfo::exists(socketPath));
}

TEST(MCPEndToEnd, aCallWithNothingRunningMakesTheBridgeStartTheApplication)
{
    if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
        GTEST_SKIP() << "runs inside scripts/test-env.sh";
    ASSERT_TRUE(QFileInfo::exists(bridgePath) && QFileInfo::exists(applicationPath)) << "build Mivato first";
    // No platform is given, so the nested run keeps the one it inherits. In the outer process the
    // test ends here.
    if (!onOwnBus())
        return;
    FakeNotificationServer notifications;
    ASSERT_TRUE(notifications.publish());
    PrivateXvfb display;
    ASSERT_TRUE(display.started());
    TempHome home;
    QTemporaryDir runtime;
    // A runtime directory must be open to its owner alone, as the XDG rules ask; programs may
    // refuse one with wider access.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Store and preferences are written before anything starts, since the application reads them
    // when it comes up. Without mcpEnabled its tools would refuse the call.
    VocabularyStore().save({ rule("teh", "the"), rule("brb", "be right back") });
    writeFile(home.configFolder() + "/preferences.json", R"({"mcpEnabled": true})");
    const QString socketPath = home.dataFolder() + "/mcp.sock";
    ASSERT_FALSE(QFileInfo::exists(socketPath));

    // The display's environment carries this process's temporary HOME and XDG folders.
    QProcessEnvironment environment = display.environment();
    // The client script gets a runtime directory of its own, and neither of the two variables
    // below is handed on to it, whether or not this process has them set.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const char* name : { "MIVATO_TEST_HOST", "MIVATO_ALLOW_MULTIPLE_INSTANCES" })
        environment.remove(QString::fromLatin1(name));

    // Declared before the client and so destroyed after it: on an early exit the script ends
    // first, and then whatever still serves the socket is stopped.
    const SocketServerEnding ending(socketPath);
    ClientScript client("short", environment);
    // This one call includes the start of the whole application, so it may take up to 150 seconds.
    const json first = client.step("first", 150'000)["result"];
    EXPECT_FALSE(first.value("isError", false)) << first;
    EXPECT_EQ(first["structuredContent"]["entries"].size(), 2u) << first;
    EXPECT_THAT(firstText(first), testing::AllOf(HasSubstr("teh"), HasSubstr("be right back")));
    const pid_t application = socketServerPid(socketPath);
    ASSERT_GT(application, 0);
    // Both paths are resolved before they are compared, so a link in the build folder makes no
    // difference. Equal paths prove that the process answering is the built program.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(application)).canonicalFilePath(),
        QFileInfo(applicationPath).canonicalFilePath());
    client.answer();

    const json second = client.step("second")["result"];
    EXPECT_FALSE(second.value("isError", false)) << second;
    // The same pid as before: the second call reached the running application and started no
    // other.
    EXPECT_EQ(socketServerPid(socketPath), application);

    // The bridge started it and reaps it; the test ends exactly that process.
    ASSERT_EQ(::kill(application, SIGTERM), 0);
    EXPECT_TRUE(processGone(application));
    client.answer();
    client.step("closed");
    client.answer();
    EXPECT_TRUE(client.finished(10'000));

    // Nothing was there to repair, and nothing was written for a client.
    const MCPPathHealing::Dependencies clients = MCPPathHealing::Dependencies::atLaunch();
    EXPECT_FALSE(QFileInfo::exists(clients.claudeCodeConfigPath)) << clients.claudeCodeConfigPath.toStdString();
    EXPECT_FALSE(QFileInfo::exists(clients.codexConfigPath)) << clients.codexConfigPath.toStdString();
}
