// The transcription tools against a scripted queue: argument checks (paths
// and links refused before anything is queued), progress per publication,
// dictation rounds, duplicates, cancellation, the output limit with its
// overflow file, and the pruner that forgets overflow files.
#include "mcp/MCPTranscriptionTools.h"
#include "FakeTranscriptionQueue.h"
#include "SchemaCheck.h"
#include "mcp/MCPOverflowPruner.h"
#include "support/AwaitTask.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include "MCPJSONEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>

using namespace mivato;
using namespace mivato::test;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {
const std::string duplicateText
    = "This file or link is already queued or being transcribed; wait for that call to finish.";
const std::string cancelledText = "Transcription was cancelled before it completed.";

// Takes the place of a name lookup, so the tests need no network: whatever the host, the answer is
// one public address.
std::vector<std::string> publicAddresses(const std::string&)
{
    return { "142.250.74.46" };
}

// The tools are built by make() during member initialisation, so queue, resolver and
// overflowFolder must stay declared above them.
struct Fixture {
    TempHome home;
    FakeTranscriptionQueue queue;
    MCPURLPolicy::Resolver resolver = publicAddresses;
    QString overflowFolder = home.dataFolder();
    std::unique_ptr<MCPTranscriptionTools> tools = make();
    std::vector<MCPWireProgress> reports;
    std::mutex reportsLock;
    QString media = home.path() + QStringLiteral("/talk.wav");

    Fixture()
    {
        QDir().mkpath(home.dataFolder());
        // Four bytes are enough: the tools check that the path is a regular file, and the fake
        // queue does not decode it.
        writeFile(media, "RIFF");
    }
    // The resolver is wrapped in a lambda that reads the member at each lookup, so a test can swap
    // it at any time. The overflow folder is handed over here, so a test that changes it calls
    // make() again.
    std::unique_ptr<MCPTranscriptionTools> make()
    {
        return std::make_unique<MCPTranscriptionTools>(
            &queue, overflowFolder, [this](const std::string& host) { return resolver(host); });
    }
    // Returns the task without waiting for it. All calls use the id "call-7", which progressSeen()
    // expects in the reports.
    QCoro::Task<MCPToolOutcome> start(const std::string& tool, MCPValue arguments, std::stop_token stop = {})
    {
        return tools->call(
            { 4, { "Claude", std::nullopt }, tool, std::move(arguments), "call-7" },
            [this](const MCPWireProgress& report) {
                std::lock_guard guard(reportsLock);
                reports.push_back(report);
            },
            stop);
    }
    // For calls that end without further help, because they are refused or because answerAtOnce is
    // set. A call whose job the test completes by hand goes through startQueued().
    MCPToolOutcome callNow(const std::string& tool, MCPValue arguments)
    {
        return run(start(tool, std::move(arguments)));
    }
    // Starts a call and waits until its job is queued.
    QCoro::Task<MCPToolOutcome> startQueued(const std::string& tool, MCPValue arguments, std::stop_token stop = {})
    {
        // The count is taken before the call, so the wait also works when earlier jobs are already
        // in the list.
        const size_t before = queue.enqueued.size();
        auto task = start(tool, std::move(arguments), stop);
        // The file check runs off the main thread, so the job is queued some time after start()
        // returns. EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(spinUntil([&] { return queue.enqueued.size() > before; }, 10s));
        return task;
    }
    // Copies the reports under the lock, so that the caller can compare them without holding it,
    // and checks each report's request id on the way.
    std::vector<std::pair<double, std::string>> progressSeen()
    {
        std::lock_guard guard(reportsLock);
        std::vector<std::pair<double, std::string>> seen;
        for (const MCPWireProgress& report : reports) {
            EXPECT_EQ(report.requestID, "call-7");
            seen.emplace_back(report.fraction, report.message.value_or("(none)"));
        }
        return seen;
    }
    // Looks in the data folder even after a test has pointed overflowFolder elsewhere.
    QStringList overflowFiles() const
    {
        return QDir(home.dataFolder()).entryList({ QStringLiteral("mcp-overflow-*.txt") }, QDir::Files);
    }
};

std::string failure(const MCPToolOutcome& outcome)
{
    const auto* error = std::get_if<MCPToolError>(&outcome.value);
    return error ? error->description() : std::string("(not a failure)");
}

// The reference points into the outcome passed in, so it may be used only while that outcome
// lives. For a failure it points to the static text, whose words make a comparison fail readably.
const MCPToolOutcome::Text& answer(const MCPToolOutcome& outcome)
{
    static const MCPToolOutcome::Text none { "(not an answer)", std::nullopt };
    const auto* text = std::get_if<MCPToolOutcome::Text>(&outcome.value);
    return text ? *text : none;
}

// The language is a value of any kind rather than a string, so that a test can also pass a number.
MCPValue file(const QString& path, std::optional<MCPValue> language = std::nullopt)
{
    MCPValue::Object arguments { { "path", path.toStdString() } };
    if (language)
        arguments["language"] = *language;
    return MCPValue(arguments);
}
} // namespace

TEST(MCPTranscriptionTools, ReportsProgressPerPublicationAndWaitsThroughADictation)
{
    Fixture f;
    // The queue gets the canonical path; "EN" is the catalogue's "en".
    auto task = f.startQueued("transcribe_file", file(f.home.path() + QStringLiteral("/./talk.wav"), "EN"));
    ASSERT_EQ(f.queue.enqueued.size(), 1u);
    EXPECT_EQ(f.queue.enqueued[0].source, JobSource::file(QFileInfo(f.media).canonicalFilePath()));
    EXPECT_EQ(f.queue.enqueued[0].language, QStringLiteral("en"));
    const QUuid id = f.queue.list[0].id;

    f.queue.setState(id, JobState::preparing(0));
    f.queue.setState(id, JobState::preparing(0.5));
    f.queue.setState(id, JobState::running(0.25));
    f.queue.touch(); // another job changed: reported again
    // This completion does not end the call: the job stays followed and goes through its states
    // again after the dictation.
    f.queue.complete(id, TranscriptionCompletion::waitingForDictation());
    f.queue.setState(id, JobState::waiting());
    f.queue.setState(id, JobState::preparing(0));
    f.queue.setState(id, JobState::done());
    // The leading spaces belong to the segments and must come through unchanged.
    const QList<Segment> segments { { QStringLiteral(" Hello"), 0, 0.5 }, { QStringLiteral(" world"), 0.5, 1.25 } };
    f.queue.complete(id, TranscriptionCompletion::finished(QStringLiteral("Hello world"), segments));

    const MCPToolOutcome outcome = run(std::move(task));
    EXPECT_EQ(answer(outcome).text, "Hello world");
    ASSERT_TRUE(answer(outcome).structured);
    // Compares the exact text: keys are in alphabetical order, and a start time of zero is written
    // as 0.0.
    EXPECT_EQ(mcpJSONEncoder().encode(*answer(outcome).structured),
        R"({"segments":[{"endTime":0.5,"startTime":0.0,"text":" Hello"},{"endTime":1.25,"startTime":0.5,"text":" world"}],)"
        R"("text":"Hello world"})");
    // Six reports come from the steps above. The touch repeats 0.25, the dictation completion and
    // the waiting state together give one report, and done() gives none. The fraction falls from
    // 0.25 back to 0 when the job starts over, so it may go down within a call.
    const std::vector<std::pair<double, std::string>> expected { { 0, "Preparing audio" }, { 0.5, "Preparing audio" },
        { 0.25, "Transcribing" }, { 0.25, "Transcribing" }, { 0, "Waiting: dictation in progress" },
        { 0, "Preparing audio" } };
    EXPECT_EQ(f.progressSeen(), expected);
    // Once the call has ended, its job is no longer followed.
    f.queue.setState(id, JobState::running(0.9));
    EXPECT_EQ(f.progressSeen().size(), expected.size());

    SchemaCheck schemas;
    schemas.expectValid("transcribe_file", *answer(outcome).structured, "finished transcript");
    EXPECT_EQ(schemas.failures(), "");
}

TEST(MCPTranscriptionTools, DuplicatesAndStoredResultsAnswerAtOnce)
{
    Fixture f;
    // The fake queue gives this completion as soon as a job is queued. No state is published in
    // between, which is why no progress is expected at the end.
    f.queue.answerAtOnce = TranscriptionCompletion::duplicate();
    EXPECT_EQ(failure(f.callNow("transcribe_file", file(f.media))), duplicateText);
    f.queue.answerAtOnce = TranscriptionCompletion::finished(QStringLiteral("Stored"), {});
    EXPECT_EQ(answer(f.callNow("transcribe_file", file(f.media))).text, "Stored");
    // The queue's own failure text reaches the client word for word.
    f.queue.answerAtOnce = TranscriptionCompletion::failed(QStringLiteral("This file format is not supported."));
    EXPECT_EQ(failure(f.callNow("transcribe_file", file(f.media))), "This file format is not supported.");
    EXPECT_TRUE(f.progressSeen().empty());
}

TEST(MCPTranscriptionTools, AStopCancelsTheJobAlsoWhenItCameBeforeTheJobWasQueued)
{
    Fixture f;
    std::stop_source waiting;
    auto task = f.startQueued("transcribe_file", file(f.media), waiting.get_token());
    // The bridge's cancellation arrives on a socket thread.
    std::thread([&] { waiting.request_stop(); }).join();
    EXPECT_EQ(failure(run(std::move(task))), cancelledText);
    // Comparing the whole list shows that the job was cancelled once and that no other job was
    // touched.
    EXPECT_EQ(f.queue.cancelled, QList<QUuid> { f.queue.list[0].id });

    // Stopped while the file was still being checked: the job is cancelled right after it is queued.
    std::stop_source early;
    early.request_stop();
    EXPECT_EQ(failure(run(f.start(
                  "transcribe_url", MCPValue::object({ { "url", "https://youtu.be/abc" } }), early.get_token()))),
        cancelledText);
    // The stopped link did reach the queue, as the second job after the file above, so there is a
    // job to cancel.
    ASSERT_EQ(f.queue.list.size(), 2);
    EXPECT_EQ(f.queue.cancelled.last(), f.queue.list[1].id);
}

TEST(MCPTranscriptionTools, RefusesPathsThatAreNotAbsoluteRegularFiles)
{
    Fixture f;
    const QString fifo = f.home.path() + QStringLiteral("/pipe");
    // Opening a pipe for reading normally blocks until someone writes to it, so the check must
    // refuse it without hanging. /dev/zero below is a similar trap, since reading it never comes
    // to an end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = f.home.path() + QStringLiteral("/folder");
    QDir().mkpath(folder);
    struct Case {
        MCPValue arguments;
        std::string expected;
    };
    // A missing path, one that is not a string and an empty one all get the same message. "~" is
    // not expanded, so "~/talk.wav" counts as relative. A missing file gets a different message
    // from something that exists but is not a regular file.
    const std::vector<Case> cases {
        { MCPValue::object({}), "Missing required argument \"path\"." },
        { MCPValue::object({ { "path", 42 } }), "Missing required argument \"path\"." },
        { MCPValue::object({ { "path", "" } }), "Missing required argument \"path\"." },
        { MCPValue::object({ { "path", "talk.wav" } }), "The path must be absolute: \"talk.wav\"." },
        { MCPValue::object({ { "path", "~/talk.wav" } }), "The path must be absolute: \"~/talk.wav\"." },
        { file(fifo), "Not a regular file: \"" + fifo.toStdString() + "\"." },
        { file(folder), "Not a regular file: \"" + folder.toStdString() + "\"." },
        { file(QStringLiteral("/dev/zero")), "Not a regular file: \"/dev/zero\"." },
        { file(f.home.path() + QStringLiteral("/missing.wav")),
            "Could not open file at \"" + f.home.path().toStdString() + "/missing.wav\"." },
    };
    for (const Case& c : cases)
        EXPECT_EQ(failure(f.callNow("transcribe_file", c.arguments)), c.expected);
    EXPECT_TRUE(f.queue.enqueued.empty());

    // The file check runs off the main thread: a slow one leaves the main thread's timers ticking.
    MCPTranscriptionTools slow(&f.queue, f.overflowFolder, publicAddresses, [](const QString& path) {
        // With a 10 ms timer, a 300 ms check leaves room for about 30 ticks. Had the check blocked
        // the main thread, the timer could not have fired during it. Asking for just 5 leaves a
        // wide margin for a busy machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return std::variant<QString, RegularFile::Failure>(path);
    });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    f.queue.answerAtOnce = TranscriptionCompletion::duplicate();
    auto checking = slow.call({ 4, { "Claude", std::nullopt }, "transcribe_file", file(f.media), "r" }, {}, {});
    EXPECT_EQ(failure(run(std::move(checking))), duplicateText);
    EXPECT_GE(ticks, 5);
}

TEST(MCPTranscriptionTools, LanguagesAreLowerCasedOrDropped)
{
    Fixture f;
    f.queue.answerAtOnce = TranscriptionCompletion::duplicate();
    // An unknown code, an empty string and a number are dropped without failing the call, so all
    // four calls are queued and the first three carry no language. "De" becomes "de".
    for (const MCPValue& language : { MCPValue("xx"), MCPValue(""), MCPValue(5), MCPValue("De") })
        f.callNow("transcribe_file", file(f.media, language));
    ASSERT_EQ(f.queue.enqueued.size(), 4u);
    EXPECT_EQ(f.queue.enqueued[0].language, std::nullopt);
    EXPECT_EQ(f.queue.enqueued[1].language, std::nullopt);
    EXPECT_EQ(f.queue.enqueued[2].language, std::nullopt);
    EXPECT_EQ(f.queue.enqueued[3].language, QStringLiteral("de"));
}

TEST(MCPTranscriptionTools, LinksPassThePolicyBeforeAnythingIsQueued)
{
    Fixture f;
    struct Case {
        std::string url;
        std::vector<std::string> addresses;
        std::string expected;
    };
    // Each case breaks one rule and keeps the others, so the message shows which check refused it.
    // The http link has a supported host and a public address, and example.com has a public
    // address too. In the last case one private address beside a public one is enough for a
    // refusal.
    const std::vector<Case> cases {
        { "", {}, "Missing required argument \"url\"." },
        { "https://you tube.com/x", {}, "\"https://you tube.com/x\" is not a valid URL." },
        { "http://www.youtube.com/watch?v=abc", { "142.250.74.46" }, "The URL must use the https scheme." },
        { "https://example.com/watch?v=abc", { "93.184.216.34" },
            "The URL host is not a supported YouTube domain (youtube.com, youtu.be)." },
        { "https://www.youtube.com/watch?v=abc", {}, "The URL host name could not be resolved." },
        { "https://youtu.be/abc", { "142.250.74.46", "192.168.1.20" },
            "The URL resolves to a private or local network address and was rejected." },
    };
    for (const Case& c : cases) {
        // The lambda keeps its own copy of the addresses, and the tools pick up the new resolver
        // without being rebuilt.
        f.resolver = [addresses = c.addresses](const std::string&) { return addresses; };
        EXPECT_EQ(failure(f.callNow("transcribe_url", MCPValue::object({ { "url", c.url } }))), c.expected) << c.url;
    }
    EXPECT_TRUE(f.queue.enqueued.empty());

    f.resolver = publicAddresses;
    auto task = f.startQueued("transcribe_url", MCPValue::object({ { "url", "https://www.youtube.com/watch?v=abc" } }));
    // The link is queued as it was given, with its query.
    EXPECT_EQ(f.queue.enqueued[0].source, JobSource::link(QStringLiteral("https://www.youtube.com/watch?v=abc")));
    f.queue.complete(f.queue.list[0].id, TranscriptionCompletion::failed(QStringLiteral("The download failed.")));
    EXPECT_EQ(failure(run(std::move(task))), "The download failed.");
}

TEST(MCPTranscriptionTools, LongTranscriptsAreCutAndSavedWhole)
{
    Fixture f;
    // Exactly at the limit: 500'000 characters are returned whole, and no overflow file is
    // written.
    f.queue.answerAtOnce = TranscriptionCompletion::finished(QString(500'000, QLatin1Char('a')), {});
    const MCPToolOutcome whole = f.callNow("transcribe_file", file(f.media));
    EXPECT_EQ(answer(whole).text.size(), 500'000u);
    // The member is there even though the list of segments is empty.
    EXPECT_NE(answer(whole).structured->member("segments"), nullptr);
    EXPECT_TRUE(f.overflowFiles().isEmpty());

    // The added emoji is one visible character made of three code points, which take five UTF-16
    // units. The text is thus 500'005 units long but counts as 500'001 characters, one over the
    // limit. Counting units or code points would give another total in the note below.
    const QString longText = QString(500'000, QLatin1Char('a')) + QStringLiteral("\U0001F469\u200D\U0001F4BB");
    f.queue.answerAtOnce = TranscriptionCompletion::finished(longText, {});
    const MCPToolOutcome cut = f.callNow("transcribe_file", file(f.media));
    ASSERT_EQ(f.overflowFiles().size(), 1);
    const QString saved = f.home.dataFolder() + QLatin1Char('/') + f.overflowFiles()[0];
    EXPECT_THAT(f.overflowFiles()[0].toStdString(),
        ::testing::MatchesRegex("mcp-overflow-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.txt"));
    // The file holds the whole text, including the part already shown in the answer.
    EXPECT_EQ(readFile(saved), longText.toUtf8());
    // Only the owner may read or write the saved transcript.
    EXPECT_EQ(fileMode(saved), 0600u);
    EXPECT_EQ(answer(cut).text,
        std::string(500'000, 'a')
            + "\n\n[TRUNCATED: showing first 500000 of 500001 characters.] Full transcript saved at: "
            + saved.toStdString());
    // A cut answer's structured part has neither text nor segments, just the two lengths, the path
    // and the flag. The path is pasted in as it is, which works as long as it has no characters
    // that JSON must escape.
    EXPECT_EQ(mcpJSONEncoder().encode(*answer(cut).structured),
        R"({"originalLength":500001,"shownLength":500000,"transcriptPath":")" + saved.toStdString()
            + R"(","truncated":true})");

    // A failed write is no failure: the note says the text was not saved.
    f.overflowFolder = f.home.path() + QStringLiteral("/no/such/folder");
    f.tools = f.make();
    // The queue still answers with the long text, so this call is cut as well, but now the folder
    // for the file does not exist.
    const MCPToolOutcome unsaved = f.callNow("transcribe_file", file(f.media));
    EXPECT_THAT(answer(unsaved).text, ::testing::EndsWith(" Full transcript was not yet saved to disk."));
    // The path is left out altogether when nothing was saved, so a client cannot be sent to a file
    // that is not there.
    EXPECT_EQ(answer(unsaved).structured->member("transcriptPath"), nullptr);

    SchemaCheck schemas;
    schemas.expectValid("transcribe_file", *answer(whole).structured, "whole transcript");
    schemas.expectValid("transcribe_file", *answer(cut).structured, "cut and saved");
    // This result came from transcribe_file but is held against the schema of transcribe_url, so
    // that schema must accept the cut form too.
    schemas.expectValid("transcribe_url", *answer(unsaved).structured, "cut, not saved");
    EXPECT_EQ(schemas.failures(), "");
}

TEST(MCPOverflowPruner, RemovesOnlyOverflowFilesLastWrittenBeforeTheCutOff)
{
    TempHome home;
    const QString folder = home.dataFolder();
    const QDateTime cutOff = QDateTime::currentDateTimeUtc().addDays(-7);
    // The text is written first and the time set afterwards, because writing would move the
    // modification time to now. setFileTime() needs an open file, and ReadWrite opens it without
    // emptying it.
    const auto place = [&](const QString& name, const QDateTime& written) {
        const QString path = folder + QLatin1Char('/') + name;
        writeFile(path, "text");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        return path;
    };
    // One second before the cut-off is already old enough to be removed.
    const QString old
        = place(QStringLiteral("mcp-overflow-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.txt"), cutOff.addSecs(-1));
    const QString recent
        = place(QStringLiteral("mcp-overflow-11111111-2222-4333-8444-555555555555.txt"), cutOff.addSecs(60));
    // This file is 30 days older than the cut-off, so nothing but its name keeps it from being
    // removed.
    const QString unrelated = place(QStringLiteral("history.jsonl"), cutOff.addDays(-30));

    MCPOverflowPruner pruner(folder);
    // prune() returns how many files it removed. A second run finds none left and gives 0, and so
    // does a folder that does not exist, which is not treated as an error.
    EXPECT_EQ(pruner.prune(cutOff), 1);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));
    EXPECT_TRUE(QFileInfo::exists(unrelated));
    EXPECT_EQ(pruner.prune(cutOff), 0);
    EXPECT_EQ(MCPOverflowPruner(home.path() + QStringLiteral("/absent")).prune(cutOff), 0);
}
