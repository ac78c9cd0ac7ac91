/*
 * Exercises a TranscriptionQueue on a real Qt event loop, with a scripted transcriber, in-memory
 * stores and a fake recording state around it. A test enqueues a source, spins the loop until the
 * transcriber has been called, then ends that call by hand and compares the job list, the saved
 * list, the stored transcripts and what the receiver heard. Save counts are compared as
 * differences, because a launch and the steps before a check may save as well. The fixture builds
 * and launches a queue before each of its tests, and some tests launch again to imitate a restart
 * or a replaced list. Two tests without the fixture check how text replacement is applied to timed
 * segments.
 */
#include "queue/TranscriptionQueue.h"

#include "base/Cancellation.h"
#include "base/FileSystemError.h"
#include "history/FileTranscriptStore.h"
#include "history/FileTranscriptStoring.h"
#include "history/TemporaryMediaStorage.h"
#include "platform/files/JsonLinesFile.h"
#include "queue/CompletionNotifier.h"
#include "queue/LinkAudioSource.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptSegmentPostProcessing.h"
#include "speech/decoding/MediaProbeOutcome.h"
#include "speech/engines/FileTranscribingError.h"
#include "support/FakeRecordingState.h"
#include "support/ForeignFile.h"
#include "support/LogCapture.h"
#include "support/ScriptedTranscriber.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Lets queued calls run: a few passes of the event loop.
inline void settleEvents()
{
    // One queued call can post another, so a single pass may not reach the end of a chain. The
    // fixed count also ends the wait when nothing arrives, which the checks that something did not
    // happen depend on.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Stands in for the history on disk. Tests read `records` directly to see what was stored and in
// which order.
class RecordingTranscriptStore : public FileTranscriptStoring {
public:
    std::vector<FileTranscriptRecord> records;
    std::function<void()> failure; // throws when set

    QString fileURL() const override { return QStringLiteral("/dev/null"); }
    void append(const FileTranscriptRecord& record) override
    {
        // The hook runs before the push, so when it throws the record is not kept, as with a write
        // that failed.
        if (failure)
            failure();
        records.push_back(record);
    }
    std::vector<FileTranscriptRecord> load() override { return records; }
};

// Keeps the numbers instead of showing notices. The list tells both how many notices were posted
// and what each one counted: { 3, 1 } is two notices, the first for three files.
class CountingNotifier : public CompletionNotifying {
public:
    int authorizationRequests = 0;
    QList<long long> posted;
    void requestAuthorization() override { ++authorizationRequests; }
    void postCompletionNotification(long long count) override { posted.append(count); }
};

// Wraps a ready value as the task the inspector must return. The parameter is taken by value, so
// it lives in the coroutine frame and a temporary can be passed; with no co_await inside, the body
// never waits.
inline QCoro::Task<MediaProbeOutcome> answered(MediaProbeOutcome outcome)
{
    co_return outcome;
}

using Completions = QList<TranscriptionCompletion>;

// The segment texts carry their leading space, while the full text has none at its start. Tests
// can compare against a fresh call because the result is the same each time.
Transcript hello()
{
    return { QStringLiteral("Hello world"),
        { { QStringLiteral(" Hello"), 0.0, 0.4 }, { QStringLiteral(" world"), 0.4, 0.9 } } };
}

// Member order matters. Members are destroyed from last to first, so the queue goes before the
// transcriber, stores, notifier and recording state that it was given by reference or pointer.
class TranscriptionQueueTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedTranscriber transcriber;
    RecordingTranscriptStore transcripts;
    MemoryTranscriptionQueueStore queueStore;
    // Must stay below `dir`, whose path its initializer reads.
    TemporaryMediaStorage media { dir.path() + QStringLiteral("/cache/tmp-media") };
    CountingNotifier notifier;
    FakeRecordingState recording;
    // Answers of the fake inspection by path. A test fills in only the paths that need something
    // other than the default answer.
    QHash<QString, MediaProbeOutcome> probes;
    // Paths that reached the inspection, in order. An empty list proves that a file was turned
    // away earlier.
    QStringList inspected;
    std::unique_ptr<TranscriptionQueue> queue;

    void SetUp() override { makeQueue(); }

    // Also called by tests that need a second queue. The new queue is built before the assignment
    // destroys the old one, and `queueStore` outlives both, so launch() on the new queue restores
    // what was saved there.
    void makeQueue(LinkAudioSource* link = nullptr, FileTranscriptStoring* store = nullptr)
    {
        // Without a store of its own, a test gets the in-memory `transcripts`. A null link source
        // is allowed and makes link jobs fail when they run.
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, store ? *store : transcripts, queueStore, media, link, &notifier, &recording);
        // A path missing from `probes` is accepted with a duration of 60, the number that later
        // shows up in the stored record and in the timing line.
        queue->setMediaInspector([this](QString path) {
            inspected << path;
            return answered(probes.value(path, MediaProbeOutcome::accepted(60, 1)));
        });
        // The media here are names only.
        queue->setMediaFileCheck([](const QString&) { return std::optional<RegularFile::Failure>(); });
        // Launch comes after both hooks, so that jobs it restores already meet the fake inspection
        // and file check.
        queue->launch();
    }

    // The index is a position in the current list, not a lasting handle: after { a, b, c } is
    // cleared down to b, job(0) is b. It must be in range, as at() requires.
    const TranscriptionJob& job(qsizetype index) const { return queue->jobs().at(index); }
    JobState::Kind kind(qsizetype index) const { return job(index).state.kind(); }

    // Enqueues a file whose receiver appends to `heard`.
    std::optional<TranscriptionJob> add(const QString& path, Completions* heard = nullptr)
    {
        // Stays an empty function when nobody listens. Otherwise it holds the raw pointer, so
        // `heard` has to live until the job's last completion has arrived.
        TranscriptionQueue::CompletionReceiver receiver;
        if (heard)
            receiver = [heard](const TranscriptionCompletion& completion) { heard->append(completion); };
        return queue->enqueue(JobSource::file(path), std::nullopt, receiver);
    }

    // Waits for the transcriber's call number `count` (1-based).
    std::shared_ptr<PendingTranscription> transcription(qsizetype count)
    {
        // Calls are counted over the whole test, and a job that runs again makes a new one. On a
        // timeout the failure is recorded and null is returned instead of reading past the list.
        EXPECT_TRUE(spinUntil([&] { return transcriber.calls.size() >= count; }, 2s));
        return transcriber.calls.size() >= count ? transcriber.calls.at(count - 1) : nullptr;
    }

    void waitUntilIdle()
    {
        // Waiting jobs do not make the queue busy, so this also returns while a dictation holds
        // them back. The extra passes let calls queued at the end of the run arrive.
        EXPECT_TRUE(spinUntil([&] { return !queue->isBusy(); }, 2s));
        settleEvents();
    }

    // Makes the folder as well as naming it. A later check that it is gone therefore shows that
    // the queue removed it, not that it never existed.
    QString jobFolder(const QUuid& id) { return media.makeJobDirectory(id); }
};
} // namespace

// Follows one job through waiting, preparing, running and done, and checks at the end what each
// collaborator received.
TEST_F(TranscriptionQueueTest, RunsAFileToDoneStoresItAndTellsTheReceiverOnce)
{
    Completions heard;
    // add() passes no language, so the job takes it from this provider. Without a provider the
    // language stays empty.
    queue->setDefaultLanguage([] { return QStringLiteral("de"); });
    const auto made = add(QStringLiteral("/media/talk.mp3"), &heard);
    ASSERT_TRUE(made);
    // `made` is the job as it was when added. The queue's own entry has already moved on to
    // preparing by the time enqueue returns, so the two states differ.
    EXPECT_EQ(made->state, JobState::waiting());
    EXPECT_EQ(made->language, QStringLiteral("de"));
    // The run starts from the event loop, never inside enqueue.
    EXPECT_EQ(kind(0), JobState::Kind::preparing);
    EXPECT_TRUE(transcriber.calls.isEmpty());
    const QString folder = jobFolder(made->id);

    auto call = transcription(1);
    EXPECT_EQ(call->path, QStringLiteral("/media/talk.mp3"));
    EXPECT_EQ(call->language, ASRLanguage { QStringLiteral("de") });
    EXPECT_EQ(job(0).state, JobState::running(0));
    call->progress(0.25);
    // A report reaches the job through the event loop, so the new state has to be awaited rather
    // than read right after the call.
    ASSERT_TRUE(spinUntil([&] { return job(0).state == JobState::running(0.25); }, 2s));
    // Taken after the progress report was applied, so the difference below covers nothing but the
    // end of the run.
    const int savesBefore = queueStore.saveCount();
    call->succeed(hello());
    waitUntilIdle();

    EXPECT_EQ(job(0).state, JobState::done());
    // Comparing whole lists also proves the number of calls: a second completion would make
    // `heard` longer.
    EXPECT_EQ(heard, Completions { TranscriptionCompletion::finished(hello().text, hello().segments) });
    ASSERT_EQ(transcripts.records.size(), 1u);
    const FileTranscriptRecord& record = transcripts.records[0];
    EXPECT_EQ(record.text, QStringLiteral("Hello world"));
    EXPECT_EQ(record.duration, 60);
    EXPECT_EQ(record.language, QStringLiteral("de"));
    EXPECT_EQ(record.source, JobSource::file(QStringLiteral("/media/talk.mp3")).transcriptSource());
    EXPECT_EQ(record.segments.size(), 2u);
    EXPECT_EQ(queueStore.jobs(), queue->jobs());
    EXPECT_EQ(queueStore.saveCount(), savesBefore + 1); // progress is never saved; the end of the run is
    EXPECT_FALSE(QFileInfo::exists(folder));

    // An explicit language is passed unchanged.
    const auto explicitLanguage = queue->enqueue(JobSource::file(QStringLiteral("/media/b.mp3")), QStringLiteral("EN"));
    EXPECT_EQ(explicitLanguage->language, QStringLiteral("EN"));
}

// Prepares one job each in the states done, failed, cancelled and waiting. Enqueuing an ended
// source again repeats its recorded completion, while a source that has not ended is answered as a
// duplicate.
TEST_F(TranscriptionQueueTest, ADuplicateSourceIsAnsweredAtOnceAndChangesNothing)
{
    Completions first;
    add(QStringLiteral("/a.mp3"), &first);
    transcription(1)->succeed(hello());
    waitUntilIdle();
    add(QStringLiteral("/b.mp3"));
    transcription(2)->fail(std::make_exception_ptr(FileTranscribingError::transcriptionFailed(QStringLiteral("boom"))));
    waitUntilIdle();
    recording.set(false); // keeps the next ones waiting
    add(QStringLiteral("/c.mp3"));
    // Index 2 is /c.mp3, behind the finished /a.mp3 and the failed /b.mp3. It is cancelled while
    // waiting and never reaches the transcriber.
    queue->cancel(job(2).id);
    add(QStringLiteral("/d.mp3"));

    const struct {
        JobSource source;
        TranscriptionCompletion expected;
    } cases[] = {
        { JobSource::file(QStringLiteral("/a.mp3")),
            TranscriptionCompletion::finished(hello().text, hello().segments) },
        { JobSource::file(QStringLiteral("/b.mp3")),
            TranscriptionCompletion::failed(QStringLiteral("File transcription failed: boom")) },
        { JobSource::file(QStringLiteral("/c.mp3")), TranscriptionCompletion::cancelled() },
        { JobSource::file(QStringLiteral("/d.mp3")), TranscriptionCompletion::duplicate() },
    };
    // The list and the save count are taken once before the loop, so a change made by a single
    // case would show after it.
    const QList<TranscriptionJob> before = queue->jobs();
    const int saves = queueStore.saveCount();
    for (const auto& c : cases) {
        Completions heard;
        // No events are processed before `heard` is compared, so the receiver must be called
        // inside enqueue itself.
        const auto made = queue->enqueue(
            c.source, std::nullopt, [&heard](const TranscriptionCompletion& completion) { heard.append(completion); });
        EXPECT_FALSE(made);
        EXPECT_EQ(heard, Completions { c.expected });
    }
    EXPECT_EQ(queue->jobs(), before);
    EXPECT_EQ(queueStore.saveCount(), saves);

    // Another kind of source over the same text is a new job.
    EXPECT_TRUE(queue->enqueue(JobSource::link(QStringLiteral("/a.mp3"))));
    // A running job is a duplicate too.
    recording.set(true);
    // Call 3 belongs to /d.mp3: /a.mp3 and /b.mp3 used the first two, /c.mp3 none, and the link
    // job stands behind it in the list.
    transcription(3);
    Completions heard;
    add(QStringLiteral("/d.mp3"), &heard);
    EXPECT_EQ(heard, Completions { TranscriptionCompletion::duplicate() });
}

// A long list goes in as one change and one save, with the
// duplicate rule of single sources: listed sources (ended ones too) and a
// source given twice in the list are left out.
TEST_F(TranscriptionQueueTest, AListOfSourcesIsAddedInOneChangeWithoutDuplicates)
{
    add(QStringLiteral("/a.mp3"));
    transcription(1)->succeed(hello());
    waitUntilIdle();
    // While a dictation is on, nothing starts, so the added jobs stay waiting and a starting run
    // cannot add to the counted changes and saves.
    recording.set(false);
    queue->setDefaultLanguage([] { return std::optional<QString>(QStringLiteral("de")); });
    int changes = 0;
    QObject::connect(queue.get(), &TranscriptionQueue::jobsChanged, [&] { ++changes; });
    const int saves = queueStore.saveCount();

    QList<JobSource> sources { JobSource::file(QStringLiteral("/a.mp3")), JobSource::link(QStringLiteral("/a.mp3")) };
    for (int i = 0; i < 1000; ++i)
        sources.append(JobSource::file(QStringLiteral("/many/%1.wav").arg(i)));
    sources.append(JobSource::file(QStringLiteral("/many/7.wav")));
    const QList<TranscriptionJob> made = queue->enqueue(sources);

    // 1003 sources go in. The finished /a.mp3 and the second /many/7.wav drop out, which leaves
    // the link and 1000 files: 1001 new jobs, or 1002 in the list with the old one.
    ASSERT_EQ(made.size(), 1001);
    EXPECT_EQ(made.front().source, JobSource::link(QStringLiteral("/a.mp3")));
    EXPECT_EQ(made.back().source, JobSource::file(QStringLiteral("/many/999.wav")));
    EXPECT_EQ(queue->jobs().size(), 1002);
    // The new jobs follow the existing one in the order of the given list, and the returned copies
    // equal the listed jobs.
    EXPECT_EQ(queue->jobs().mid(1), made);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](const TranscriptionJob& job) {
        return job.state == JobState::waiting() && job.language == QStringLiteral("de");
    }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
    EXPECT_EQ(queueStore.jobs(), queue->jobs());

    // Nothing new: no change and no save.
    EXPECT_TRUE(queue->enqueue(sources.mid(0, 3)).isEmpty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
}

// A dictation does not end a job: it goes back to waiting in its old place and later starts over
// with a new transcriber call.
TEST_F(TranscriptionQueueTest, ADictationStopsTheRunningJobWhichRunsAgainBeforeLaterOnes)
{
    Completions heard;
    const auto first = add(QStringLiteral("/first.mp3"), &heard);
    auto call = transcription(1);
    const QString folder = jobFolder(first->id);
    add(QStringLiteral("/second.mp3"));

    // Asks the run to stop and returns. The state changes only when the run itself ends, so the
    // test has to spin before it sees waiting.
    recording.set(false);
    recording.set(false); // recording, then processing: nothing more happens
    EXPECT_TRUE(queue->isBusy()); // until the run notices
    ASSERT_TRUE(spinUntil([&] { return kind(0) == JobState::Kind::waiting; }, 2s));
    settleEvents();
    EXPECT_EQ(heard, Completions { TranscriptionCompletion::waitingForDictation() });
    // The place that became free is not given to the second job, because the dictation holds back
    // the whole queue.
    EXPECT_EQ(kind(1), JobState::Kind::waiting);
    // Kept because the job will run again. A job that ends as done or cancelled loses its folder.
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_EQ(transcriber.calls.size(), 1);
    EXPECT_EQ(queueStore.jobs(), queue->jobs());

    // Enqueued while dictating: waits.
    add(QStringLiteral("/third.mp3"));
    EXPECT_EQ(kind(2), JobState::Kind::waiting);

    recording.set(true);
    // The next job is chosen inside the notification, without the event loop. Its progress starts
    // from 0 again, so the stopped run is not continued.
    EXPECT_EQ(job(0).state, JobState::preparing(0));
    auto again = transcription(2);
    EXPECT_EQ(again->path, QStringLiteral("/first.mp3"));
    again->succeed(hello());
    ASSERT_TRUE(spinUntil([&] { return kind(0) == JobState::Kind::done; }, 2s));
    // The receiver survives the interruption and is called twice, first with the pause and then
    // with the result.
    EXPECT_EQ(heard,
        (Completions { TranscriptionCompletion::waitingForDictation(),
            TranscriptionCompletion::finished(hello().text, hello().segments) }));
    EXPECT_EQ(transcription(3)->path, QStringLiteral("/second.mp3"));
}

// Both requests arrive while the run is still stopping. The user's choice must decide the final
// state, whichever came first.
TEST_F(TranscriptionQueueTest, AUserCancelWinsOverADictationInEitherOrder)
{
    for (const bool cancelFirst : { true, false }) {
        SCOPED_TRACE(cancelFirst);
        Completions heard;
        // The flag gives /x1.mp3 and then /x0.mp3. With a single path, the second pass would be
        // answered as a duplicate of the first job.
        const auto made = add(QStringLiteral("/x%1.mp3").arg(cancelFirst), &heard);
        // Keeps the call open after a stop request, so that the second request also meets a
        // running job. It is set before the event loop has made the call.
        transcriber.honoursStop = false;
        // The run has not begun when add() returns, so the current size plus one is this job's own
        // call: 1 in the first pass, 2 in the second.
        auto call = transcription(transcriber.calls.size() + 1);
        const QString folder = jobFolder(made->id);
        if (cancelFirst) {
            queue->cancel(made->id);
            recording.set(false);
        } else {
            recording.set(false);
            queue->cancel(made->id);
        }
        settleEvents();
        EXPECT_TRUE(queue->isBusy()); // stopping, not yet stopped
        EXPECT_TRUE(heard.isEmpty());
        // Ends the call the way a stopped transcription does. The queue must turn this error into
        // cancelled, not into failed or back into waiting.
        call->fail(std::make_exception_ptr(CancellationError()));
        waitUntilIdle();
        EXPECT_EQ(queue->jobs().last().state, JobState::cancelled());
        EXPECT_EQ(heard, Completions { TranscriptionCompletion::cancelled() });
        EXPECT_FALSE(QFileInfo::exists(folder));
        transcriber.honoursStop = true;
        // Ends the dictation, or the job of the next pass would never start.
        recording.set(true);
    }
}

// A waiting job has no run that must stop first, so state, folder, save and completion are all
// settled when cancel() returns. No events are processed here.
TEST_F(TranscriptionQueueTest, CancellingAWaitingJobEndsItAtOnceAndEndedJobsStayAsTheyAre)
{
    recording.set(false);
    Completions heard;
    const auto waiting = add(QStringLiteral("/w.mp3"), &heard);
    const QString folder = jobFolder(waiting->id);
    const int saves = queueStore.saveCount();
    queue->cancel(waiting->id);
    EXPECT_EQ(kind(0), JobState::Kind::cancelled);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
    EXPECT_EQ(heard, Completions { TranscriptionCompletion::cancelled() });

    queue->cancel(waiting->id); // ended: nothing
    queue->cancel(QUuid::createUuid()); // unknown: nothing
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
}

TEST_F(TranscriptionQueueTest, ClearingAndDiscardingRemoveOnlyEndedJobsAndForgetTheirCompletions)
{
    recording.set(false);
    const auto a = add(QStringLiteral("/a.mp3"));
    const auto b = add(QStringLiteral("/b.mp3"));
    const auto c = add(QStringLiteral("/c.mp3"));
    const auto d = add(QStringLiteral("/d.mp3"));

    int saves = queueStore.saveCount();
    queue->clearFinished(); // nothing ended: not even saved
    queue->discardEndedJob(b->id); // waiting: nothing
    EXPECT_EQ(queueStore.saveCount(), saves);
    EXPECT_EQ(queue->jobs().size(), 4);

    // Leaves /b.mp3 as the one job that has not ended, between cancelled ones, to show that
    // removal goes by state and not by position.
    queue->cancel(a->id);
    queue->cancel(c->id);
    queue->cancel(d->id);
    queue->discardEndedJob(d->id);
    EXPECT_EQ(queue->jobs().size(), 3);
    // Three cancellations recorded three completions, and discarding /d.mp3 took its own with it.
    EXPECT_EQ(queue->recordedCompletionCount(), 2);
    saves = queueStore.saveCount();
    queue->clearFinished();
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
    ASSERT_EQ(queue->jobs().size(), 1);
    EXPECT_EQ(job(0).id, b->id);
    // A completion kept here would answer the next enqueue of /a.mp3 as a duplicate, so it has to
    // go together with the job.
    EXPECT_EQ(queue->recordedCompletionCount(), 0);
    // The same source is a new job again.
    EXPECT_TRUE(add(QStringLiteral("/a.mp3")));
}

// Only the waiting job takes a new language, but the list is saved even when the job is running or
// the id is unknown.
TEST_F(TranscriptionQueueTest, SetLanguageChangesOnlyWaitingJobsAndAlwaysSaves)
{
    add(QStringLiteral("/running.mp3"));
    transcription(1);
    // Starts as "en", then the cases set "fr" and clear it. The empty language at the end shows
    // that nullopt is a real value here and not a request to leave things alone.
    const auto waiting = queue->enqueue(JobSource::file(QStringLiteral("/w.mp3")), QStringLiteral("en"));

    const struct {
        QUuid id;
        std::optional<QString> language;
    } cases[] = { { waiting->id, QStringLiteral("fr") }, { waiting->id, std::nullopt },
        { job(0).id, QStringLiteral("fr") }, { QUuid::createUuid(), QStringLiteral("fr") } };
    for (const auto& c : cases) {
        const int saves = queueStore.saveCount();
        queue->setLanguage(c.language, c.id);
        EXPECT_EQ(queueStore.saveCount(), saves + 1);
    }
    EXPECT_EQ(job(1).language, std::nullopt);
    // The running job never had a language, so an empty one here means that "fr" was refused.
    EXPECT_EQ(job(0).language, std::nullopt);
}

// Imitates a start after the application ended in the middle of a run: a job saved as running
// becomes waiting, while an ended one keeps its state.
TEST_F(TranscriptionQueueTest, LaunchRestoresInterruptedJobsAndIgnoresTheCurrentRecordingState)
{
    TranscriptionJob interrupted = TranscriptionJob::make(JobSource::file(QStringLiteral("/i.mp3")), std::nullopt);
    interrupted.state = JobState::running(0.5);
    TranscriptionJob ended = TranscriptionJob::make(JobSource::file(QStringLiteral("/e.mp3")), std::nullopt);
    ended.state = JobState::done();
    // Must come before makeQueue(), whose launch reads this list.
    queueStore.save({ interrupted, ended });
    // A folder left by the interrupted run. Launch removes it, since the job will start from the
    // beginning.
    const QString leftover = media.makeJobDirectory(interrupted.id);

    recording.idle = false; // a dictation is under way at launch
    const int saves = queueStore.saveCount();
    makeQueue();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    // Launch saves the list once, with the restored states.
    EXPECT_EQ(queueStore.saveCount(), saves + 1);
    EXPECT_EQ(job(0).state, JobState::waiting());
    EXPECT_EQ(job(1).state, JobState::done());
    settleEvents();
    EXPECT_TRUE(transcriber.calls.isEmpty());
    // Restored completions are not recorded: a done source is a plain duplicate.
    EXPECT_EQ(
        queue->duplicateCompletion(JobSource::file(QStringLiteral("/e.mp3"))), TranscriptionCompletion::duplicate());

    // The restored job has been waiting without a transcriber call. The end of the dictation is
    // what starts it.
    recording.set(true);
    EXPECT_EQ(transcription(1)->path, QStringLiteral("/i.mp3"));
}

TEST_F(TranscriptionQueueTest, QuittingEmptiesTheTemporaryMediaOnly)
{
    add(QStringLiteral("/a.mp3"));
    const QString folder = jobFolder(job(0).id);
    transcription(1);
    // Calling the signal by name emits it without ending the application, which the following
    // tests still need.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Only the folder is removed. The job is not marked as ended, so quitting does not pass for a
    // cancel or a failure.
    EXPECT_EQ(kind(0), JobState::Kind::running);
}

// The sentence the user reads comes from the cause itself, and the job state and the receiver get
// the same one.
TEST_F(TranscriptionQueueTest, FailuresCarryTheirOwnSentence)
{
    struct DiskFull : Error {
        // In this constructor's body a virtual call already reaches DiskFull's override. During
        // the base constructor it would still find the version in Error.
        DiskFull() { describe(); }
        QString localizedDescription() const override { return QStringLiteral("The disk is full."); }
    };
    const struct {
        const char* name;
        // A case sets either a rejection or a transcriber error. A rejected file fails at the
        // inspection, before the transcriber is called.
        std::optional<MediaRejection> rejection;
        std::exception_ptr transcriberError;
        QString expected;
    } cases[] = {
        { "no audio", MediaRejection::noAudioTrack, {}, QStringLiteral("The file has no audio track.") },
        { "protected", MediaRejection::protectedContent, {},
            QStringLiteral("Protected content cannot be transcribed.") },
        { "format", MediaRejection::unsupportedFormat, {}, QStringLiteral("This file format is not supported.") },
        { "damaged", MediaRejection::damaged, {}, QStringLiteral("The file appears to be damaged.") },
        { "transcriber", std::nullopt,
            std::make_exception_ptr(FileTranscribingError::prepareFailed(QStringLiteral("no model"))),
            QStringLiteral("File transcriber failed to prepare: no model") },
        { "other", std::nullopt, std::make_exception_ptr(DiskFull()), QStringLiteral("The disk is full.") },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Paths run from /f0.mp3 to /f5.mp3, so no case is answered with the recorded failure of
        // an earlier one.
        const QString path = QStringLiteral("/f%1.mp3").arg(index++);
        if (c.rejection)
            probes.insert(path, MediaProbeOutcome::rejected(*c.rejection));
        Completions heard;
        add(path, &heard);
        // Only these cases get as far as the transcriber. Waiting for a call in the rejected ones
        // would run into the timeout.
        if (c.transcriberError)
            transcription(transcriber.calls.size() + 1)->fail(c.transcriberError);
        ASSERT_TRUE(spinUntil([&] { return queue->jobs().last().state.isEnded(); }, 2s));
        EXPECT_EQ(queue->jobs().last().state, JobState::failed(c.expected));
        EXPECT_EQ(heard, Completions { TranscriptionCompletion::failed(c.expected) });
    }
    EXPECT_TRUE(transcripts.records.empty());

    // A link without a link source.
    queue->enqueue(JobSource::link(QStringLiteral("https://video.example/watch?v=1")));
    // The link job is taken into the list like the others and fails when its turn comes, because
    // the fixture passes a null link source.
    ASSERT_TRUE(spinUntil([&] { return queue->jobs().last().state.isEnded(); }, 2s));
    EXPECT_EQ(queue->jobs().last().state, JobState::failed(QStringLiteral("Link transcription is not available yet.")));
}

TEST_F(TranscriptionQueueTest, ATranscriptThatCannotBeStoredFailsTheJobAfterTheTimingLine)
{
    // Thrown from append(), after the transcription itself has succeeded, so the job fails at its
    // very last step.
    transcripts.failure = [] {
        throw FileSystemError(FileSystemError::Kind::writeFailed, QStringLiteral("/h"), QStringLiteral("disk full"));
    };
    // Has to exist before the run, or the timing line would be missed.
    test::LogCapture log;
    Completions heard;
    add(QStringLiteral("/s.mp3"), &heard);
    transcription(1)->succeed(hello());
    waitUntilIdle();
    ASSERT_EQ(heard.size(), 1);
    // std::get throws if the completion is of another kind, so this line also checks that it is a
    // failure.
    const QString message = std::get<TranscriptionCompletion::Failed>(heard[0].value).message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to save the transcript: "))) << message.toStdString();
    EXPECT_EQ(job(0).state, JobState::failed(message));
    const QStringList timing = log.messages(QStringLiteral("timing"));
    // The line is logged although the store failed, since the time spent on the transcription is
    // known by then.
    ASSERT_EQ(timing.size(), 1);
    EXPECT_TRUE(timing[0].startsWith(QStringLiteral("file: prepare "))) << timing[0].toStdString();
    EXPECT_TRUE(timing[0].contains(QStringLiteral("| media 60.0 |"))) << timing[0].toStdString();
}

// A progress report belongs to one run, not to the job. Once that run is over its reports are
// ignored, even if the same job is running again.
TEST_F(TranscriptionQueueTest, ALateProgressReportNeverRevivesAnEndedOrWaitingJob)
{
    // Cancelled, then a report made during the run arrives.
    Completions heard;
    const auto made = add(QStringLiteral("/late.mp3"), &heard);
    // Holding the call keeps it usable after the run has ended, which is how the late reports
    // below are made.
    auto call = transcription(1);
    queue->cancel(made->id);
    waitUntilIdle();
    call->progress(0.9);
    settleEvents();
    EXPECT_EQ(job(0).state, JobState::cancelled());
    EXPECT_FALSE(queue->isBusy());

    // Stopped for a dictation: stays waiting, and a report of the old run
    // does not touch the job's next run either.
    add(QStringLiteral("/next.mp3"));
    auto stopped = transcription(2);
    recording.set(false);
    ASSERT_TRUE(spinUntil([&] { return kind(1) == JobState::Kind::waiting; }, 2s));
    stopped->progress(0.8);
    settleEvents();
    EXPECT_EQ(kind(1), JobState::Kind::waiting);
    EXPECT_FALSE(queue->isBusy());
    recording.set(true);
    transcription(3);
    stopped->progress(0.7);
    settleEvents();
    // The old run's 0.7 did not reach the new run, which still stands at its starting value of 0.
    EXPECT_EQ(job(1).state, JobState::running(0));
    EXPECT_EQ(heard, Completions { TranscriptionCompletion::cancelled() });
}

// A batch lasts from the first start until the queue has nothing more to run. The notice is posted
// at that point, and its count starts again with the next batch.
TEST_F(TranscriptionQueueTest, TheBatchNoticeCountsOnlyFilesFinishedInTheBatch)
{
    // A failed file alone is not announced as ready.
    probes.insert(QStringLiteral("/bad.mp3"), MediaProbeOutcome::rejected(MediaRejection::damaged));
    add(QStringLiteral("/bad.mp3"));
    waitUntilIdle();
    EXPECT_TRUE(notifier.posted.isEmpty());

    // Three files queued together: one notice, after the third, for 3 (the
    // failed one of the earlier batch is not counted).
    add(QStringLiteral("/1.mp3"));
    add(QStringLiteral("/2.mp3"));
    add(QStringLiteral("/3.mp3"));
    // /bad.mp3 was rejected before the transcriber, so the calls here are 1 to 3 for the three
    // files.
    for (int call = 1; call <= 3; ++call) {
        transcription(call)->succeed(hello());
        if (call < 3) {
            // Once the next call exists, the end of the job before it has been handled, so a
            // notice posted too early would already be in the list.
            ASSERT_TRUE(spinUntil([&] { return transcriber.calls.size() == call + 1; }, 2s));
            EXPECT_TRUE(notifier.posted.isEmpty());
        }
    }
    waitUntilIdle();
    EXPECT_EQ(notifier.posted, QList<long long> { 3 });

    // While the user looks at the results nothing is posted.
    notifier.isWindowActive = [] { return true; };
    notifier.isSectionOpen = [] { return true; };
    add(QStringLiteral("/4.mp3"));
    transcription(4)->succeed(hello());
    waitUntilIdle();
    EXPECT_EQ(notifier.posted, QList<long long> { 3 });
    // Only the window changes back and the section still counts as open. The notices posted below
    // show that both must hold to suppress one.
    notifier.isWindowActive = [] { return false; };

    // A dictation ends a batch early: the notice counts what it finished.
    add(QStringLiteral("/5.mp3"));
    add(QStringLiteral("/6.mp3"));
    transcription(5)->succeed(hello());
    // Waits until /6.mp3 is running, so that the dictation stops a job that belongs to the batch
    // but is not finished.
    transcription(6);
    recording.set(false);
    waitUntilIdle();
    EXPECT_EQ(notifier.posted, (QList<long long> { 3, 1 }));
    recording.set(true);
    transcription(7)->succeed(hello());
    waitUntilIdle();
    // /6.mp3 runs again as call 7 and forms a batch of its own, which adds the second 1.
    EXPECT_EQ(notifier.posted, (QList<long long> { 3, 1, 1 }));
}

// The limit is inclusive: 299.9 seconds asks for nothing, 300.0 asks, and the 900 seconds after it
// do not ask a second time.
TEST_F(TranscriptionQueueTest, PermissionIsAskedOnceForMediaOfFiveMinutesOrMore)
{
    probes.insert(QStringLiteral("/short.mp3"), MediaProbeOutcome::accepted(299.9, 1));
    probes.insert(QStringLiteral("/long.mp3"), MediaProbeOutcome::accepted(300.0, 1));
    probes.insert(QStringLiteral("/longer.mp3"), MediaProbeOutcome::accepted(900, 1));
    add(QStringLiteral("/short.mp3"));
    transcription(1)->succeed(hello());
    waitUntilIdle();
    EXPECT_EQ(notifier.authorizationRequests, 0);
    add(QStringLiteral("/long.mp3"));
    transcription(2)->succeed(hello());
    add(QStringLiteral("/longer.mp3"));
    transcription(3)->succeed(hello());
    waitUntilIdle();
    EXPECT_EQ(notifier.authorizationRequests, 1);
}

// Goes one past the capacity of 200 with jobs that are all still listed. Listed jobs need their
// completion to answer duplicates, so the limit gives way to them.
TEST_F(TranscriptionQueueTest, RecordedCompletionsAreTrimmedOnlyOfJobsNoLongerListed)
{
    recording.set(false);
    for (int i = 0; i < 201; ++i) {
        // With the dictation on, each job is still waiting when it is cancelled, so its completion
        // is recorded at once and no run is needed.
        add(QStringLiteral("/t%1.mp3").arg(i));
        queue->cancel(queue->jobs().last().id);
    }
    // All 201 are still listed: none is dropped.
    EXPECT_EQ(queue->recordedCompletionCount(), 201);
    EXPECT_EQ(
        queue->duplicateCompletion(JobSource::file(QStringLiteral("/t0.mp3"))), TranscriptionCompletion::cancelled());
}

// The run keeps what it needs by itself and does not depend on the list entry: the receiver is
// told and the transcript stored even though the entry is gone.
TEST_F(TranscriptionQueueTest, AJobRemovedFromTheListWhileItRunsStillTellsItsReceiver)
{
    Completions heard;
    add(QStringLiteral("/gone.mp3"), &heard);
    const auto call = transcription(1);
    // A restore of a saved list that lacks the running job replaces the list under it.
    queueStore.save({});
    // A second launch on the same queue, without a new object, so the run in progress carries on
    // while its list is replaced.
    queue->launch();
    ASSERT_TRUE(queue->jobs().isEmpty());
    call->succeed(hello());
    ASSERT_TRUE(spinUntil([&] { return !heard.isEmpty(); }, 2s));
    settleEvents();

    EXPECT_EQ(heard, Completions { TranscriptionCompletion::finished(hello().text, hello().segments) });
    // Its state changes are skipped: the job does not come back.
    EXPECT_TRUE(queue->jobs().isEmpty());
    EXPECT_TRUE(queueStore.jobs().isEmpty());
    EXPECT_FALSE(queue->isBusy());
    EXPECT_EQ(transcripts.records.size(), 1u);
    // The completion is recorded although its job is not listed. Such entries are the ones that
    // trimming may drop.
    EXPECT_EQ(queue->recordedCompletionCount(), 1);
    // The queue goes on with the next job.
    add(QStringLiteral("/next.mp3"));
    EXPECT_EQ(transcription(2)->path, QStringLiteral("/next.mp3"));
}

// Reaches the capacity with a mix of 2 unlisted and 198 listed completions, then adds one more to
// see which are dropped.
TEST_F(TranscriptionQueueTest, TrimmingAbove200DropsOnlyTheCompletionsOfJobsNoLongerListed)
{
    // Two jobs end after they were removed from the list while running.
    for (int i = 1; i <= 2; ++i) {
        Completions heard;
        add(QStringLiteral("/gone%1.mp3").arg(i), &heard);
        const auto call = transcription(i);
        queueStore.save({});
        queue->launch();
        call->fail(std::make_exception_ptr(FileTranscribingError::transcriptionFailed(QStringLiteral("x"))));
        // Waits before the end of the pass, because the receiver still points to `heard`, which is
        // local to the loop body.
        ASSERT_TRUE(spinUntil([&] { return !heard.isEmpty(); }, 2s));
        settleEvents();
    }
    EXPECT_EQ(queue->recordedCompletionCount(), 2);

    recording.set(false);
    for (int i = 0; i < 198; ++i) {
        add(QStringLiteral("/t%1.mp3").arg(i));
        queue->cancel(queue->jobs().last().id);
    }
    EXPECT_EQ(queue->recordedCompletionCount(), 200); // at the capacity nothing is dropped

    add(QStringLiteral("/t198.mp3"));
    queue->cancel(queue->jobs().last().id);
    // The 201st recording drops both unlisted completions and keeps every listed one.
    EXPECT_EQ(queue->recordedCompletionCount(), 199);
    for (const QString& path : { QStringLiteral("/t0.mp3"), QStringLiteral("/t198.mp3") })
        EXPECT_EQ(queue->duplicateCompletion(JobSource::file(path)), TranscriptionCompletion::cancelled());
}

// Pieces are joined into words before the step sees them, and a piece that begins with a space
// starts a new word. " te" and "h" become " teh", which is rewritten to " the" as one piece from
// 0.0 to 0.3.
TEST(TranscriptSegmentPostProcessingTest, RewritesWholeWordsAndLeavesOthersAlone)
{
    struct Replace : TextPostProcessing {
        QString process(const QString& text) const override
        {
            QString result = text;
            // This rule spans two words. Words are processed one at a time, so it never matches
            // and " new" and " york" keep their text and their times.
            return result.replace(QStringLiteral("teh"), QStringLiteral("the"))
                .replace(QStringLiteral("new york"), QStringLiteral("New York"));
        }
    } step;
    const QList<Segment> pieces { { QStringLiteral(" te"), 0.0, 0.2 }, { QStringLiteral("h"), 0.2, 0.3 },
        { QStringLiteral(" cat"), 0.3, 0.6 }, { QStringLiteral(" new"), 0.6, 0.8 },
        { QStringLiteral(" york"), 0.8, 1.0 } };
    EXPECT_EQ(postProcessSegments(pieces, step),
        (QList<Segment> { { QStringLiteral(" the"), 0.0, 0.3 }, { QStringLiteral(" cat"), 0.3, 0.6 },
            { QStringLiteral(" new"), 0.6, 0.8 }, { QStringLiteral(" york"), 0.8, 1.0 } }));
}

// The segments are rewritten in place: pieces that stay move up behind merged
// words, and pieces outside any word stay where the words leave them.
TEST(TranscriptSegmentPostProcessingTest, KeepsOrderAndTimesAroundMergedWords)
{
    struct Replace : TextPostProcessing {
        QString process(const QString& text) const override
        {
            QString result = text;
            return result.replace(QStringLiteral("teh"), QStringLiteral("the"));
        }
    } step;
    // In the second case eight pieces become five: "te" and "h" give "the" from 0 to 2, the lone
    // space stays, and the three pieces from the tab on give one from 3 to 6. In the first case "
    // ab" is not changed by the step, so its two pieces are not merged.
    const struct {
        const char* name;
        QList<Segment> pieces;
        QList<Segment> expected;
    } cases[] = {
        { "nothing to change", { { QStringLiteral(" a"), 0, 1 }, { QStringLiteral("b"), 1, 2 } },
            { { QStringLiteral(" a"), 0, 1 }, { QStringLiteral("b"), 1, 2 } } },
        { "merged words around a blank piece",
            { { QStringLiteral("te"), 0, 1 }, { QStringLiteral("h"), 1, 2 }, { QStringLiteral(" "), 2, 3 },
                { QStringLiteral("\tt"), 3, 4 }, { QStringLiteral("e"), 4, 5 }, { QStringLiteral("h"), 5, 6 },
                { QStringLiteral(" end"), 6, 7 }, { QStringLiteral("\n"), 7, 8 } },
            { { QStringLiteral("the"), 0, 2 }, { QStringLiteral(" "), 2, 3 }, { QStringLiteral("\tthe"), 3, 6 },
                { QStringLiteral(" end"), 6, 7 }, { QStringLiteral("\n"), 7, 8 } } },
        { "no pieces", {}, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(postProcessSegments(c.pieces, step), c.expected) << c.name;
}

// A long transcript passes post-processing and the history on disk without a
// copy of its own; the receiver still hears it whole, the history reads it
// back the same, and its line is the record's usual encoding.
TEST_F(TranscriptionQueueTest, ALongTranscriptReachesTheReceiverAndTheHistoryUnchanged)
{
    const QString path = dir.filePath(QStringLiteral("file-transcripts.jsonl"));
    FileTranscriptStore history(path);
    // Replaces the queue from SetUp with one that writes to the real history file.
    makeQueue(nullptr, &history);
    struct Replace : TextPostProcessing {
        QString process(const QString& text) const override
        {
            QString result = text;
            return result.replace(QStringLiteral("teh"), QStringLiteral("the"));
        }
    };
    // Shared with the queue, so the test can compute the expected result with the very same step.
    const auto step = std::make_shared<Replace>();
    queue->setPostProcessor(step);

    // Mixes a word split over two pieces, characters outside ASCII, a slash, quotes and a line
    // break, which a line-based JSON file must encode and read back without loss.
    const QString pieces[]
        = { QStringLiteral(" te"), QStringLiteral("h"), QStringLiteral(" Grüße"), QStringLiteral(" 😀"),
              QStringLiteral(" a/b"), QStringLiteral(" \"quoted\""), QStringLiteral(" \n"), QStringLiteral(" привет") };
    Transcript spoken;
    for (int i = 0; i < 20000; ++i) {
        const QString& piece = pieces[i % std::size(pieces)];
        spoken.segments.append({ piece, i * 0.08, i * 0.08 + 0.08 });
        spoken.text += piece;
    }
    // The full text goes through the step as a whole and the segments word by word, so the two
    // expectations are computed separately.
    const Transcript expected { step->process(spoken.text), postProcessSegments(spoken.segments, *step) };
    // Makes sure that pieces really were merged. Of each eight, " te" and "h" become one, so 20000
    // pieces shrink to 17500.
    ASSERT_LT(expected.segments.size(), spoken.segments.size());

    Completions heard;
    add(QStringLiteral("/media/two hours.flac"), &heard);
    transcription(1)->succeed(spoken);
    waitUntilIdle();

    EXPECT_EQ(heard, Completions { TranscriptionCompletion::finished(expected.text, expected.segments) });
    const std::vector<FileTranscriptRecord> stored = history.load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, expected.text);
    ASSERT_EQ(stored[0].segments.size(), std::size_t(expected.segments.size()));
    for (qsizetype i = 0; i < expected.segments.size(); ++i) {
        const Segment& segment = expected.segments[i];
        EXPECT_EQ(stored[0].segments[std::size_t(i)],
            (FileTranscriptSegment { segment.text, segment.startTime, segment.endTime }))
            << i;
    }
    // Compares the whole file, so it holds exactly one line with its line end and nothing before
    // or after it.
    EXPECT_EQ(test::readFile(path), JsonLinesFile::encode(toJson(stored[0])) + '\n');
}

// FFmpeg opens media by name and would wait on a pipe for good, taking the
// queue and quitting with it; so nothing but a regular file of bounded size
// reaches the inspection or the transcriber.
TEST_F(TranscriptionQueueTest, OnlyARegularFileOfBoundedSizeReachesTheMediaLibrary)
{
    // Puts the real check in place of the fixture's, which lets each path through. This test needs
    // real files for that reason.
    queue->setMediaFileCheck(TranscriptionQueue::checkMediaFile);
    struct Case {
        std::string name;
        // Creates the thing to be refused at the given path and returns whether that worked, so a
        // failed setup is not taken for a refusal.
        std::function<bool(const QString&)> place;
        QString message;
    };
    std::vector<Case> cases;
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds())
        cases.push_back({ foreign.name, [foreign](const QString& path) { return foreign.place(path); },
            foreign.node == test::ForeignFile::Node::nothing
                ? QStringLiteral("The file is no longer there. It may have been moved, renamed or deleted.")
                : QStringLiteral("Only regular files can be transcribed.") });
    cases.push_back({ "a file beyond the size limit",
        [](const QString& path) {
            QFile file(path); // sparse: only the length counts
            // One byte over the limit is the smallest size that must be refused.
            return file.open(QIODevice::WriteOnly) && file.resize(TranscriptionQueue::maxMediaFileBytes + 1);
        },
        QStringLiteral("The file is too large to transcribe.") });
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("media-%1.mp3").arg(index));
        ASSERT_TRUE(c.place(path));
        Completions heard;
        // The file is not checked at enqueue: the job is accepted, and the refusal arrives as its
        // completion once it runs.
        ASSERT_TRUE(add(path, &heard));
        waitUntilIdle();
        EXPECT_EQ(heard, Completions { TranscriptionCompletion::failed(c.message) });
        // Checked after each case. Both lists must stay empty over the whole loop, as neither is
        // reset.
        EXPECT_TRUE(inspected.isEmpty());
        EXPECT_TRUE(transcriber.calls.isEmpty());
    }

    const QString regular = dir.filePath(QStringLiteral("talk.mp3"));
    QFile file(regular);
    // Three bytes are enough, because the inspection and the transcriber are fakes. Only the kind
    // of file and its size count here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("ID3") == 3);
    file.close();
    ASSERT_TRUE(add(regular));
    auto call = transcription(1);
    ASSERT_TRUE(call);
    // The counterpart to the refusals: the same check lets a regular file through, and it is
    // inspected exactly once.
    EXPECT_EQ(inspected, QStringList { regular });
    call->succeed(hello());
    waitUntilIdle();
}
