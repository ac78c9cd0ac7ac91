// The library tools over the real vocabulary editor and a scripted model store.
#include "mcp/MCPLibraryTools.h"
#include "FakeModelStore.h"
#include "WireClient.h"
#include "base/Cancellation.h"
#include "base/Localized.h"
#include "base/TestHost.h"
#include "dictation/RecordingNoticeNotifier.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolService.h"
#include "platform/desktop/NotificationCenter.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelNetworkGate.h"
#include "support/AwaitTask.h"
#include "support/FakeNotificationServer.h"
#include "support/LanguageGuard.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyRules.h"
#include "text/vocabulary/VocabularyStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSemaphore>
#include <QTest>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {
// Drives the vocabulary and model tools from JSON arguments to their text and structured answers,
// first by direct calls and at the end over a real socket. Fixture joins a real vocabulary editor
// on a temporary file to a fake model store; its call() runs one tool to the end, and textOf and
// structuredOf reduce the outcome to values that compare easily. Models are copies of the first
// catalogue entry with another identifier and name, so the catalogue must not be empty. Install
// tests also check ModelNetworkGate, whose state outlives each fixture and must return to offline.
ModelDescriptor model(const QString& identifier, const QString& name)
{
    ModelDescriptor descriptor = ModelDescriptor::catalogue().first();
    descriptor.identifier = identifier;
    descriptor.displayName = name;
    return descriptor;
}

// What the fake store's installation reports, in order.
const std::vector<std::string> installPhases { "Listing model files\u2026", "Downloading model files (0/2)\u2026",
    "Downloading model files (1/2)\u2026", "Downloading model files (2/2)\u2026",
    "Finalizing model installation\u2026" };

// Keeps the notices in order instead of showing them, so a test can check their wording and also
// that none was sent.
struct NoticeLog : MCPVocabularyChangeNotifying {
    QStringList texts;
    void notifyVocabularyChange(const QString& text) override { texts << text; }
};

// Members are initialised in the order they are declared, and each one builds on those above it:
// the folder, the file path, the editor, then the tools. Destruction runs the other way, so the
// folder and the notice log outlive the tools that use them.
struct Fixture {
    TempHome home;
    QString vocabularyFile = home.dataFolder() + "/vocabulary.json";
    int reloads = 0;
    // The reload callback captures this, so a fixture has to stay where it was built; a copy would
    // go on counting into the first one.
    std::shared_ptr<VocabularyEditor> editor
        = std::make_shared<VocabularyEditor>(std::make_shared<VocabularyStore>(vocabularyFile), [this] { ++reloads; });
    std::shared_ptr<FakeModelStore> store = std::make_shared<FakeModelStore>();
    // The catalogue the tools know. It is separate from what the store has installed, which lets a
    // test make the two disagree.
    QList<ModelDescriptor> known { model("tiny-a", "Tiny A"), model("tiny-b", "Tiny B") };
    NoticeLog notices;
    MCPLibraryTools tools { editor, store, known, &notices };

    // Waits for the tool to finish before it returns. That is what allows the progress callback to
    // capture the local mutex and the caller's pointer by reference.
    MCPToolOutcome call(const std::string& tool, json arguments = json::object(), std::stop_token stop = {},
        std::vector<MCPWireProgress>* progress = nullptr)
    {
        MCPWireRequest request { 4, { "Claude", std::nullopt }, tool, MCPValue::fromJson(arguments), "r1" };
        std::mutex lock;
        return run(tools.call(
            request,
            [&](const MCPWireProgress& report) {
                // Reports can come from the store's thread, so appending to the vector needs the
                // lock.
                std::lock_guard guard(lock);
                if (progress)
                    progress->push_back(report);
            },
            stop));
    }
};

// Puts "failed: " before an error's description, so an error can never match the text expected of
// a success.
std::string textOf(const MCPToolOutcome& outcome)
{
    if (const auto* text = std::get_if<MCPToolOutcome::Text>(&outcome.value))
        return text->text;
    if (const auto* error = std::get_if<MCPToolError>(&outcome.value))
        return "failed: " + error->description();
    return "(other outcome)";
}

// Gives a null JSON value for an error or for a text without structured data, so a comparison
// fails cleanly instead of reading an empty optional.
json structuredOf(const MCPToolOutcome& outcome)
{
    const auto* text = std::get_if<MCPToolOutcome::Text>(&outcome.value);
    return text && text->structured ? text->structured->toJson() : json();
}
} // namespace

TEST(MCPLibraryTools, answersExactlyItsFourTools)
{
    Fixture f;
    for (const char* tool : { "vocabulary_list", "vocabulary_add", "models_list", "model_install" })
        EXPECT_TRUE(f.tools.handles(tool)) << tool;
    // Names match exactly, including case. A name that merely looks related, such as model_remove,
    // is not taken either.
    for (const char* tool : { "Vocabulary_List", "vocabulary_remove", "model_remove", "" })
        EXPECT_FALSE(f.tools.handles(tool)) << tool;
    // Calling a tool that handles() refuses still yields an error outcome that names the tool.
    EXPECT_EQ(textOf(f.call("foo")), "failed: MCPLibraryTools cannot handle tool \"foo\".");
}

TEST(MCPLibraryTools, listsTheVocabularyInStoredOrder)
{
    Fixture f;
    const auto empty = f.call("vocabulary_list");
    EXPECT_EQ(textOf(empty), "The vocabulary is empty \u2014 no rules are defined yet.");
    // An empty vocabulary keeps the "entries" key with an empty array, so a client can read both
    // cases the same way.
    EXPECT_EQ(structuredOf(empty), json({ { "entries", json::array() } }));

    f.editor->add("teh", "the");
    // An empty replacement makes the entry a term. The text listing spells that out, while the
    // structured listing just carries the empty string.
    f.editor->add("Mivato", "");
    const auto listed = f.call("vocabulary_list");
    EXPECT_EQ(textOf(listed), "- teh \u2192 the\n- Mivato (term: spelling/casing only, no substitution)");
    EXPECT_EQ(structuredOf(listed),
        json({ { "entries",
            { { { "word", "teh" }, { "replacement", "the" } }, { { "word", "Mivato" }, { "replacement", "" } } } } }));
}

TEST(MCPLibraryTools, vocabularyStorageFailuresBecomeTheirMessages)
{
    Fixture f;
    // This is valid JSON, but an object where the store expects an array, and that already counts
    // as corrupted.
    writeFile(f.vocabularyFile, "{\"not\": \"an array\"}");
    // Both tools get the same arguments. The rule is well formed, so vocabulary_add gets past its
    // argument checks and fails on the file.
    for (const char* tool : { "vocabulary_list", "vocabulary_add" })
        EXPECT_EQ(textOf(f.call(tool, { { "rules", { { { "word", "a" }, { "replacement", "b" } } } } })),
            "failed: The vocabulary file on disk is corrupted and could not be read.")
            << tool;

    // An editor with no store at all gives a different message from one whose file can't be read.
    MCPLibraryTools withoutStore(std::make_shared<VocabularyEditor>(nullptr, [] {}), f.store, f.known, nullptr);
    MCPWireRequest request { 4, {}, "vocabulary_list", MCPValue::object({}), "r" };
    EXPECT_EQ(textOf(run(withoutStore.call(request, {}, {}))),
        "failed: Mivato could not access its vocabulary storage on disk.");
}

TEST(MCPLibraryTools, addRefusesMalformedArguments)
{
    // A braced list of pairs that start with a string becomes a JSON object, so { { "word", "x" }
    // } makes "rules" an object, not an array, and is refused as if it were absent. An empty array
    // has its own message. A null replacement is refused although an empty string is allowed.
    const struct {
        json arguments;
        std::string message;
    } cases[] = {
        { json::object(), "vocabulary_add requires a \"rules\" array." },
        { json::array({ 1 }), "vocabulary_add requires a \"rules\" array." },
        { { { "rules", { { "word", "x" } } } }, "vocabulary_add requires a \"rules\" array." },
        { { { "rules", json::array() } }, "\"rules\" must contain at least one rule." },
        { { { "rules", { 5 } } },
            "Every rule needs \"word\" and \"replacement\" string fields (replacement may be an empty string for a "
            "term)." },
        { { { "rules", { { { "word", "a" }, { "replacement", nullptr } } } } },
            "Every rule needs \"word\" and \"replacement\" string fields (replacement may be an empty string for a "
            "term)." },
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps a rule stored by one case from showing up in the next.
        Fixture f;
        EXPECT_EQ(textOf(f.call("vocabulary_add", c.arguments)), "failed: " + c.message) << c.arguments.dump();
        EXPECT_TRUE(f.editor->entries().isEmpty());
    }
}

TEST(MCPLibraryTools, addReportsEachRuleAndNoticesOnlyChanges)
{
    Fixture f;
    f.editor->add("teh", "the");
    f.editor->add("recieve", "receive");
    // Drops the count from the two setup calls, so the check below sees only the reloads of the
    // tool call.
    f.reloads = 0;
    // Five rules cover four outcomes. "teh" repeats what is stored and is unchanged; "recieve"
    // differs only in the case of its replacement, yet counts as updated; the word of three spaces
    // is skipped; "mivato" and the term "Kubernetes" are added.
    const auto outcome = f.call("vocabulary_add",
        { { "rules",
            { { { "word", "mivato" }, { "replacement", "Mivato" } }, { { "word", "teh" }, { "replacement", "the" } },
                { { "word", "recieve" }, { "replacement", "RECEIVE" } }, { { "word", "   " }, { "replacement", "x" } },
                { { "word", "Kubernetes" }, { "replacement", "" } } } } });
    EXPECT_EQ(textOf(outcome), "Vocabulary updated: 2 added, 1 updated, 1 unchanged, 1 skipped.");
    // Results follow the order of the request and repeat each word as it was sent, so the blank
    // word still has its three spaces. Only the skipped rule carries a reason.
    EXPECT_EQ(structuredOf(outcome)["results"],
        json({ { { "word", "mivato" }, { "replacement", "Mivato" }, { "outcome", "added" } },
            { { "word", "teh" }, { "replacement", "the" }, { "outcome", "unchanged" } },
            { { "word", "recieve" }, { "replacement", "RECEIVE" }, { "outcome", "updated" } },
            { { "word", "   " }, { "replacement", "x" }, { "outcome", "skipped" },
                { "reason", "The word has no usable text." } },
            { { "word", "Kubernetes" }, { "replacement", "" }, { "outcome", "added" } } }));
    EXPECT_EQ(f.reloads, 1); // one write and one reload of dictation for the whole call
    // The notice counts 2 added and 1 updated as 3 changes; the unchanged and skipped rules are
    // not mentioned.
    EXPECT_EQ(f.notices.texts, QStringList { "Agent changed 3 dictation replacements: added 2, updated 1." });

    // Cleared so that the last check proves a call without changes sends no notice. Its answer
    // also shows that counts of zero are left out of the summary.
    f.notices.texts.clear();
    EXPECT_EQ(textOf(f.call("vocabulary_add", { { "rules", { { { "word", "teh" }, { "replacement", "the" } } } } })),
        "Vocabulary updated: 1 unchanged.");
    EXPECT_TRUE(f.notices.texts.isEmpty());
}

// The notice reaches the desktop through the dictation notifier.
TEST(MCPLibraryTools, anAgentsChangeShowsAsADesktopNotice)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus (scripts/test-env.sh)";
    FakeNotificationServer server;
    server.capabilities = { QStringLiteral("body") }; // plain text: the body arrives unescaped
    ASSERT_TRUE(server.publish());
    Fixture f;
    NotificationCenter center;
    RecordingNoticeNotifier notifier(&center);
    // A second set of tools over the same editor, because the fixture's own set reports to the
    // NoticeLog and not to the desktop.
    MCPLibraryTools tools(f.editor, f.store, f.known, &notifier);
    MCPWireRequest request { 4, {}, "vocabulary_add",
        MCPValue::fromJson({ { "rules", { { { "word", "mivato" }, { "replacement", "Mivato" } } } } }), "r" };
    EXPECT_EQ(textOf(run(tools.call(request, {}, {}))), "Vocabulary updated: 1 added.");
    // The notification arrives over the bus after the call has returned, so the event loop has to
    // run until then, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.received.size() == 1; }, 5000));
    EXPECT_EQ(server.received[0].summary, "Mivato");
    // A single change is described by its word and replacement, where several changes give only
    // counts.
    EXPECT_EQ(server.received[0].body, "Agent added a dictation replacement: \"mivato\" \u2192 \"Mivato\".");
}

TEST(MCPLibraryTools, aMalformedRuleRefusesTheCallBeforeAnyRuleIsStored)
{
    Fixture f;
    // The rule without a replacement sits in the middle. If rules were stored while they were
    // being checked, "first" would already be in the vocabulary when the call is refused.
    const auto outcome = f.call("vocabulary_add",
        { { "rules",
            { { { "word", "first" }, { "replacement", "1st" } }, { { "word", "second" } },
                { { "word", "third" }, { "replacement", "3rd" } } } } });
    EXPECT_THAT(textOf(outcome), testing::StartsWith("failed: Every rule needs"));
    EXPECT_TRUE(f.editor->entries().isEmpty());
    EXPECT_TRUE(f.notices.texts.isEmpty());
}

// Rules of any length once pushed the file past what the store reads back,
// and from then on every read failed as corrupted.
TEST(MCPLibraryTools, eachRuleIsAnsweredWithWhatWasStoredAndTheFileStaysReadable)
{
    Fixture f;
    // One character over the limit, the shortest text that must be skipped.
    const std::string tooLong(VocabularyLogic::maxTextLength + 1, 'w');
    const std::string limit = std::to_string(VocabularyLogic::maxTextLength);
    const auto outcome = f.call("vocabulary_add",
        { { "rules",
            { { { "word", "first" }, { "replacement", "1st" } }, { { "word", tooLong }, { "replacement", "x" } },
                { { "word", "second" }, { "replacement", "2nd" } },
                { { "word", "y" }, { "replacement", tooLong } } } } });
    EXPECT_EQ(textOf(outcome), "Vocabulary updated: 2 added, 2 skipped.");
    const json results = structuredOf(outcome)["results"];
    ASSERT_EQ(results.size(), 4u);
    // Index 1 has the overlong word and index 3 the overlong replacement: both fields are held to
    // the limit, and the reason states it. A rule that is too long doesn't refuse the whole call,
    // unlike a malformed one.
    for (const std::size_t skipped : { 1, 3 }) {
        EXPECT_EQ(results[skipped]["outcome"], "skipped");
        EXPECT_THAT(results[skipped]["reason"].get<std::string>(), testing::HasSubstr(limit));
    }

    // A file already close to the limit: the rule that would pass it fails
    // alone, and the rules before and after it are stored.
    const qint64 room = 400;
    const QByteArray filler = R"([{"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B","word":"filler","replacement":")";
    const QByteArray tail = R"(","createdAt":1}])";
    // The run of x fills the file to exactly maxFileBytes - 400 bytes, with the lengths of the
    // opening and closing JSON subtracted. Writing behind the editor's back also replaces the
    // rules stored above, so the next call has to read the file again.
    writeFile(f.vocabularyFile,
        filler + QByteArray(VocabularyStore::maxFileBytes - room - filler.size() - tail.size(), 'x') + tail);
    const auto nearFull = f.call("vocabulary_add",
        { { "rules",
            { { { "word", "a" }, { "replacement", "b" } },
                { { "word", std::string(VocabularyLogic::maxTextLength, 'z') }, { "replacement", "" } },
                { { "word", "c" }, { "replacement", "d" } } } } });
    EXPECT_EQ(textOf(nearFull), "Vocabulary updated: 2 added, 1 failed.");
    const json answered = structuredOf(nearFull)["results"];
    ASSERT_EQ(answered.size(), 3u);
    // This rule keeps within the text limit, so it is "failed" for lack of room in the file and
    // not "skipped" like the overlong ones.
    EXPECT_EQ(answered[1]["outcome"], "failed");
    EXPECT_THAT(answered[1]["reason"].get<std::string>(), testing::HasSubstr("64 MiB"));
    QStringList words;
    for (const VocabularyEntry& entry : f.editor->entries())
        words << entry.word;
    // The filler's replacement is far longer than a new rule may have, yet the entry is still read
    // and kept. "a" and "c" follow it in request order.
    EXPECT_EQ(words, (QStringList { "filler", "a", "c" }));
}

namespace {
// The real store, each save held at a latch until the test lets it go.
struct HeldStore : VocabularyStoring {
    explicit HeldStore(const QString& path)
        : real(path, [](const QString&) {})
    {
    }
    VocabularyLoad load() const override { return real.load(); }
    void save(const QList<VocabularyEntry>& entries, Undecodable undecodable) override
    {
        // The signal has to come before the wait; the other way round, the test would wait for a
        // save that is itself waiting for the test.
        reached.release();
        gate.acquire();
        real.save(entries, undecodable);
        // Counted only after the real store has written, so a save still at the latch or one that
        // threw is not included.
        ++saves;
    }
    VocabularyStore real;
    QSemaphore reached;
    QSemaphore gate;
    std::atomic<int> saves = 0;
};
} // namespace

// 300 rules of 1,000 + 1,000 characters once took minutes per call, each
// call longer than the one before, with the GUI thread held throughout.
TEST(MCPLibraryTools, manyLongRulesGoInWithOneWriteWhileTheGUIThreadGoesOn)
{
    TempHome home;
    const auto store = std::make_shared<HeldStore>(home.dataFolder() + "/vocabulary.json");
    std::atomic<int> reloads = 0;
    NoticeLog notices;
    MCPLibraryTools tools(std::make_shared<VocabularyEditor>(store, [&] { ++reloads; }),
        std::make_shared<FakeModelStore>(), {}, &notices);
    // Each word begins with its number, which keeps all the words distinct; otherwise later rules
    // would update earlier ones. The padding shrinks to match, so "300 " is followed by
    // maxTextLength - 4 letters and every word has exactly the permitted length.
    const auto longRules = [](int first, int count) {
        json rules = json::array();
        for (int i = first; i < first + count; ++i) {
            const std::string number = std::to_string(i) + ' ';
            rules.push_back({ { "word", number + std::string(VocabularyLogic::maxTextLength - number.size(), 'w') },
                { "replacement", std::string(VocabularyLogic::maxTextLength, 'r') } });
        }
        return rules;
    };
    // The second round merges 300 new rules into the 300 already stored, and it too must manage
    // with a single save.
    for (const int first : { 0, 300 }) {
        auto calling = tools.call({ 4, { "Claude", std::nullopt }, "vocabulary_add",
                                      MCPValue::fromJson({ { "rules", longRules(first, 300) } }), "r1" },
            {}, {});
        // This blocks the test's thread without running its event loop, so the call must reach the
        // save on another thread and without being awaited first.
        ASSERT_TRUE(store->reached.tryAcquire(1, 60000));
        // The save is held: an event posted now is handled all the same.
        bool handled = false;
        // The queued call can run only when this thread's event loop turns, so it shows whether
        // the pending save holds the thread up.
        QMetaObject::invokeMethod(
            qApp, [&] { handled = true; }, Qt::QueuedConnection);
        // A failure here doesn't end the test, so the permit below is still given and the save
        // isn't left waiting for good.
        EXPECT_TRUE(spinUntil([&] { return handled; }, 20s));
        store->gate.release();
        const MCPToolOutcome outcome = run(std::move(calling));
        EXPECT_EQ(textOf(outcome), "Vocabulary updated: 300 added.");
        EXPECT_EQ(structuredOf(outcome)["results"].size(), 300u);
    }
    // One save, one reload and one notice for each of the two calls, however many rules a call
    // brings.
    EXPECT_EQ(store->saves, 2);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(notices.texts.size(), 2);
    const QList<VocabularyEntry> stored = store->real.load().entries;
    ASSERT_EQ(stored.size(), 600);
    // Entry 599 is the last rule of the second call, so both batches are there in order and the
    // second did not replace the first.
    EXPECT_TRUE(stored[599].word.startsWith("599 "));
    EXPECT_EQ(stored[599].replacement.size(), VocabularyLogic::maxTextLength);
}

TEST(MCPLibraryTools, listsTheCatalogueWithWhatIsInstalled)
{
    Fixture f;
    // The store also reports a model that is not in the catalogue. The listing follows the
    // catalogue, so that model doesn't appear, and the uninstalled "tiny-a" does.
    f.store->setInstalled({ f.known[1], model("elsewhere", "Not in the catalogue") });
    const auto listed = f.call("models_list");
    EXPECT_EQ(textOf(listed), "- Tiny A (tiny-a): not installed\n- Tiny B (tiny-b): installed");
    EXPECT_EQ(structuredOf(listed),
        json({ { "models",
            { { { "identifier", "tiny-a" }, { "displayName", "Tiny A" }, { "installed", false } },
                { { "identifier", "tiny-b" }, { "displayName", "Tiny B" }, { "installed", true } } } } }));

    // With an empty catalogue the answer is empty whatever the store has installed.
    MCPLibraryTools empty(f.editor, f.store, {}, nullptr);
    MCPWireRequest request { 4, {}, "models_list", MCPValue::object({}), "r" };
    const auto none = run(empty.call(request, {}, {}));
    EXPECT_EQ(textOf(none), "The model catalogue is empty.");
    EXPECT_EQ(structuredOf(none), json({ { "models", json::array() } }));
}

TEST(MCPLibraryTools, installRefusesArgumentsOutsideTheCatalogue)
{
    // A missing identifier and one of the wrong type share a message. "Tiny-A" differs from a
    // known identifier only in case and is still unknown.
    const struct {
        json arguments;
        std::string message;
    } cases[] = {
        { json::object(), "model_install requires an \"identifier\" string argument." },
        { { { "identifier", 5 } }, "model_install requires an \"identifier\" string argument." },
        { { { "identifier", "Tiny-A" } },
            "Unknown model identifier \"Tiny-A\". Call models_list to see available identifiers." },
    };
    for (const auto& c : cases) {
        Fixture f;
        EXPECT_EQ(textOf(f.call("model_install", c.arguments)), "failed: " + c.message) << c.arguments.dump();
        // Bad arguments are refused before the store is asked to do anything.
        EXPECT_FALSE(f.store->started);
    }
}

TEST(MCPLibraryTools, installReportsPhasesAndClosesTheDownloadWindowWhateverTheEnd)
{
    {
        Fixture f;
        std::vector<MCPWireProgress> progress;
        const auto outcome = f.call("model_install", { { "identifier", "tiny-b" } }, {}, &progress);
        EXPECT_EQ(textOf(outcome), "Installed \"Tiny B\".");
        EXPECT_EQ(structuredOf(outcome), json({ { "installed", true } }));
        std::vector<std::string> messages;
        // Every report carries the id of the request it belongs to, the "r1" set by the fixture's
        // call().
        for (const auto& report : progress) {
            EXPECT_EQ(report.requestID, "r1");
            messages.push_back(report.message.value_or(""));
        }
        EXPECT_EQ(messages, installPhases);
        // The third report is "Downloading model files (1/2)", and one of two files gives 0.5.
        EXPECT_EQ(progress[2].fraction, 0.5);
        EXPECT_TRUE(f.store->networkOpenDuringInstall);
        EXPECT_EQ(f.store->installedModels().size(), 1);
    }
    // Checked once the fixture is gone. A download left counted here would carry over into later
    // tests, since the gate belongs to no fixture.
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    EXPECT_TRUE(ModelNetworkGate::isOffline());
    {
        Fixture f;
        // Three failures in turn on one fixture. An interruption is worded with a hint to retry,
        // an ordinary exception passes on its what() text, and a CancellationError reads as a
        // cancellation and not as a failure.
        f.store->failure = std::make_exception_ptr(ModelStoreError::interrupted("connection reset"));
        EXPECT_EQ(textOf(f.call("model_install", { { "identifier", "tiny-a" } })),
            "failed: Installing \"Tiny A\" was interrupted: connection reset. Retrying usually resumes it.");
        f.store->failure = std::make_exception_ptr(std::runtime_error("disk on fire"));
        EXPECT_EQ(textOf(f.call("model_install", { { "identifier", "tiny-a" } })),
            "failed: Installing \"Tiny A\" failed: disk on fire");
        f.store->failure = std::make_exception_ptr(CancellationError());
        EXPECT_EQ(textOf(f.call("model_install", { { "identifier", "tiny-a" } })),
            "failed: Installing \"Tiny A\" was cancelled.");
    }
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    EXPECT_TRUE(ModelNetworkGate::isOffline());
}

TEST(MCPLibraryTools, aCancelledInstallStopsTheStore)
{
    {
        Fixture f;
        std::stop_source before;
        // The stop is requested before the call begins, so the tool must answer without starting
        // the store.
        before.request_stop();
        EXPECT_EQ(textOf(f.call("model_install", { { "identifier", "tiny-a" } }, before.get_token())),
            "failed: Installing \"Tiny A\" was cancelled.");
        EXPECT_FALSE(f.store->started);
    }
    Fixture f;
    f.store->hold = true;
    std::stop_source midway;
    MCPWireRequest request { 4, {}, "model_install", MCPValue::object({ { "identifier", "tiny-a" } }), "r" };
    auto installing = f.tools.call(
        request, [](const MCPWireProgress&) {}, midway.get_token());
    // Waits until the store is really installing; a stop requested sooner would only repeat the
    // case above.
    ASSERT_TRUE(spinUntil([&] { return f.store->started.load(); }, 10s, wireTurning));
    // The download is counted while the install is in progress, which gives the zero after the
    // stop its meaning.
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 1);
    midway.request_stop();
    EXPECT_EQ(textOf(run(std::move(installing))), "failed: Installing \"Tiny A\" was cancelled.");
    // Shows that the stop request reached the store itself, and that the tool didn't just answer
    // while the install went on.
    EXPECT_TRUE(f.store->sawStop);
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    EXPECT_TRUE(ModelNetworkGate::isOffline());
}

TEST(MCPLibraryTools, storeErrorsHaveTheirOwnTexts)
{
    const ModelDescriptor tiny = model("tiny-a", "Tiny A");
    // Sizes are worded in decimal units, so 1'200'000'000 bytes read "1.2 GB" and 0 reads "Zero
    // KB". Disk space, a blocked network and cancellation have sentences of their own; the other
    // errors here are printed as their name and fields. Each message uses the display name, not
    // the identifier.
    const struct {
        ModelStoreError error;
        std::string message;
    } cases[] = {
        { ModelStoreError::insufficientDiskSpace(1'200'000'000, 0),
            "Not enough free disk space to install \"Tiny A\": needs 1.2 GB, only Zero KB available." },
        { ModelStoreError::networkBlocked("no route"),
            "Installing \"Tiny A\" failed \u2014 the network looks blocked: no route." },
        { ModelStoreError::cancelled(), "Installing \"Tiny A\" was cancelled." },
        { ModelStoreError::unexpectedStatusCode(404, "/m/a.bin"),
            "Installing \"Tiny A\" failed: unexpectedStatusCode(statusCode: 404, path: \"/m/a.bin\")." },
        { ModelStoreError::sizeMismatch("a.bin", 10, 7),
            "Installing \"Tiny A\" failed: sizeMismatch(path: \"a.bin\", expected: 10, actual: 7)." },
        { ModelStoreError::checksumMismatch("a.bin"),
            "Installing \"Tiny A\" failed: checksumMismatch(path: \"a.bin\")." },
        { ModelStoreError::fileMissing("a.bin"), "Installing \"Tiny A\" failed: fileMissing(path: \"a.bin\")." },
        { ModelStoreError::manifestMissing(), "Installing \"Tiny A\" failed: manifestMissing." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MCPLibraryTools::installErrorMessage(c.error, tiny), c.message);
}

// Progress made on the store's thread travels the real socket as progress
// frames, in order, ahead of the response.
TEST(MCPLibraryTools, installProgressCrossesTheSocketInOrder)
{
    Fixture f;
    MemoryPreferenceStore preferenceStore;
    AppPreferences preferences(preferenceStore);
    preferences.setMCPEnabled(true);
    MCPCallJournal journal;
    auto tools = std::make_shared<MCPLibraryTools>(f.editor, f.store, f.known, nullptr);
    MCPToolService service({ tools }, preferences, journal, [] { return QDateTime::currentDateTime(); });
    // The box holds a plain pointer to the service on this stack, so the service must exist for as
    // long as the server may handle requests. The server is declared after it and is therefore
    // destroyed first.
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    MCPSocketServer server(f.home.dataFolder(), MCPRequestDispatch::handlerFor(box),
        QCoreApplication::applicationFilePath().toStdString());
    server.start();

    WireClient client(f.home.dataFolder() + "/mcp.sock");
    client.send(request("install", "model_install", { { "identifier", "tiny-a" } }));
    std::vector<std::string> messages;
    std::vector<double> fractions;
    std::optional<json> frame;
    // Stops at the first frame that isn't progress and keeps it in frame for the checks below. If
    // nothing more can be read, frame is empty and the assertion after the loop fails.
    while ((frame = client.read()) && (*frame)["kind"] == "progress") {
        EXPECT_EQ((*frame)["payload"]["requestID"], "install");
        messages.push_back((*frame)["payload"]["message"]);
        fractions.push_back((*frame)["payload"]["fraction"]);
    }
    ASSERT_TRUE(frame && (*frame)["kind"] == "response");
    // The tool's text arrives with a line break on both sides, inside a longer text, so the check
    // looks for the line and not for the whole string.
    EXPECT_THAT((*frame)["payload"]["result"]["content"][0]["text"].get<std::string>(),
        testing::HasSubstr("\nInstalled \"Tiny A\".\n"));
    // A connection behind on writing keeps only the newest report, so some may
    // be skipped, but never reordered, and the last one always arrives.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Finalizing model installation\u2026");
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    // Each search starts from the phase found last. If only the first, third and fifth phases
    // arrive, all are found; if the first came after the third, the search would run to the end
    // and fail.
    auto next = installPhases.begin();
    for (const std::string& message : messages) {
        next = std::find(next, installPhases.end(), message);
        ASSERT_NE(next, installPhases.end()) << message << " out of order";
    }
    server.stop();
}

TEST(MCPVocabularyChangeNoticeLogic, wordsTheNoticeInTheInterfaceLanguage)
{
    using Rule = MCPVocabularyChangeNoticeLogic::AppliedRule;
    // Builds the merge result of a single rule. With both counts at zero it stands for a rule that
    // changed nothing.
    const auto outcome = [](long long added, long long updated) {
        VocabularyLogic::MergeOutcome merged;
        merged.added = added;
        merged.updated = updated;
        return merged;
    };
    const Rule added { "teh", "the", outcome(1, 0) };
    const Rule updatedTerm { "Mivato", "", outcome(0, 1) };
    const Rule unchanged { "x", "y", outcome(0, 0) };
    const Rule addedTerm { "Qt", "", outcome(1, 0) };
    // One changed rule is named in full, several are only counted. An unchanged rule doesn't
    // count, so three rules with one unchanged give "changed 2", and a count of zero is left out.
    // With no change at all, or no rules, there is no notice.
    const struct {
        std::vector<Rule> rules;
        std::optional<QString> english;
        std::optional<QString> german;
    } cases[] = {
        { { added }, "Agent added a dictation replacement: \"teh\" \u2192 \"the\".",
            "Agent hat eine Diktat-Ersetzung hinzugefügt: \"teh\" \u2192 \"the\"." },
        { { updatedTerm },
            "Agent updated a dictation replacement: \"Mivato\" (term: spelling/casing only, no substitution).",
            "Agent hat eine Diktat-Ersetzung aktualisiert: \"Mivato\" (Begriff: nur Schreibweise/Groß- und "
            "Kleinschreibung, keine Ersetzung)." },
        { { added, updatedTerm, unchanged }, "Agent changed 2 dictation replacements: added 1, updated 1.",
            "Agent hat 2 Diktat-Ersetzungen geändert: 1 hinzugefügt, 1 aktualisiert." },
        { { added, addedTerm }, "Agent changed 2 dictation replacements: added 2.",
            "Agent hat 2 Diktat-Ersetzungen geändert: 2 hinzugefügt." },
        { { unchanged }, std::nullopt, std::nullopt },
        { {}, std::nullopt, std::nullopt },
    };
    LanguageGuard guard;
    setTestHost(false);
    for (const auto& c : cases) {
        // The language is switched between two calls with the same rules, so the notice must look
        // it up on each call and not keep the first answer.
        Localized::setInterfaceLanguageSource([] { return QStringLiteral("en"); });
        EXPECT_EQ(MCPVocabularyChangeNoticeLogic::notice(c.rules), c.english);
        Localized::setInterfaceLanguageSource([] { return QStringLiteral("de"); });
        EXPECT_EQ(MCPVocabularyChangeNoticeLogic::notice(c.rules), c.german);
    }
}
