#include "queue/WatchedFolderConsumer.h"

#include "history/FileTranscriptStoring.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/FolderWatchLogic.h"
#include "queue/FolderWatcher.h"
#include "queue/LastErrorSink.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"
#include "settings/JsonFilePreferenceStore.h"
#include "speech/decoding/MediaProbeOutcome.h"
#include "speech/engines/FileTranscribing.h"
#include "support/FakeRecordingState.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <latch>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
// Opening with WriteOnly truncates, so writing an existing path replaces its content. The file is
// closed on return, which puts the full size on disk before a test announces it. A failed ASSERT
// leaves only this helper, not the calling test.
void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Transcribes every file at once into the text of its content.
class ContentTranscriber : public FileTranscribing {
public:
    // One entry per transcription, in order, so a file taken twice shows up twice.
    QStringList paths;
    // The path is taken by value because a coroutine may outlive the caller's arguments. Returning
    // the content as text lets a test tell which version of a file was read.
    QCoro::Task<Transcript> transcribe(
        QString filePath, std::optional<ASRLanguage>, ProgressHandler, std::stop_token) override
    {
        paths.append(filePath);
        QFile file(filePath);
        file.open(QIODevice::ReadOnly);
        co_return Transcript { QString::fromUtf8(file.readAll()), {} };
    }
};

class Transcripts : public FileTranscriptStoring {
public:
    // Kept in memory and counted by the tests to see that a transcription has ended.
    std::vector<FileTranscriptRecord> records;
    QString fileURL() const override { return QStringLiteral("/dev/null"); }
    void append(const FileTranscriptRecord& record) override { records.push_back(record); }
    std::vector<FileTranscriptRecord> load() override { return records; }
};

class RecordedErrors : public LastErrorSink {
public:
    // Keeps every message instead of the last one, so a test can also see that an error was
    // reported exactly once.
    QStringList messages;
    void setLastError(const QString& message) override { messages.append(message); }
};

// Accepts a file without looking at it, which lets a few bytes of text pass as an mp3 or wav.
QCoro::Task<MediaProbeOutcome> accepted()
{
    co_return MediaProbeOutcome::accepted(60, 1);
}

// Members are built in this order and destroyed in reverse. The temporary home must come first, as
// the paths below derive from it, and the consumer last, as it holds a pointer to the queue and
// references to the preferences and errors.
class WatchedFolderConsumerTest : public ::testing::Test {
protected:
    test::TempHome home;
    QString folder = home.path() + QStringLiteral("/Watched");
    JsonFilePreferenceStore store;
    AppPreferences preferences { store };
    ContentTranscriber transcriber;
    Transcripts transcripts;
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media };
    RecordedErrors errors;
    WatchedFolderConsumer consumer { preferences, errors, &queue };

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        // Set before the launch, so that no job meets another inspector.
        queue.setMediaInspector([](QString) { return accepted(); });
        queue.launch();
    }

    QString in(const char* name) const { return folder + QLatin1Char('/') + QLatin1String(name); }

    // Both conditions are needed: between two jobs the queue can be free while another one still
    // waits. A queue that has not yet received a file is idle too, so the tests wait for the
    // transcript first and call this afterwards.
    bool idle()
    {
        return spinUntil(
            [&] {
                return !queue.isBusy()
                    && std::none_of(queue.jobs().begin(), queue.jobs().end(),
                        [](const TranscriptionJob& job) { return job.state.kind() == JobState::Kind::waiting; });
            },
            15s);
    }

    // The tests compare the list in order, with the file handled first at the front.
    std::vector<FolderWatchLogic::ProcessedFileID> storedList()
    {
        // Read from the file, as the next launch would, once the store's worker wrote it.
        store.flush();
        JsonFilePreferenceStore reopened;
        return AppPreferences(reopened).watchedFolderProcessedFiles();
    }
};
} // namespace

TEST_F(WatchedFolderConsumerTest, AReadyFileIsQueuedOnceAndRemembered)
{
    // Written before the watcher exists: a file already lying in the folder counts as ready too.
    write(in("talk.mp3"), "hello");
    preferences.setWatchedFolderPath(folder);
    consumer.configureFolderWatcher();
    ASSERT_NE(consumer.watcher(), nullptr);
    ASSERT_TRUE(spinUntil([&] { return transcripts.records.size() == 1; }, 15s));
    ASSERT_TRUE(idle());
    EXPECT_EQ(transcripts.records[0].text, QStringLiteral("hello"));
    // The 5 is the size of "hello" in bytes; path and size together identify a processed file.
    EXPECT_EQ(storedList(), (std::vector<FolderWatchLogic::ProcessedFileID> { { in("talk.mp3"), 5 } }));

    // Announced again, by this watcher's caller or by a new watcher at the
    // next launch, the same (path, size) is not queued: not even once the
    // ended job has been cleared from the list.
    queue.clearFinished();
    consumer.enqueueWatchedFile(in("talk.mp3"));
    consumer.configureFolderWatcher();
    // A new file gives the test something to wait for. Once its transcript is there, the list of
    // paths shows that talk.mp3 was not transcribed a second time.
    write(in("other.wav"), "other");
    ASSERT_TRUE(spinUntil([&] { return transcripts.records.size() == 2; }, 15s));
    ASSERT_TRUE(idle());
    EXPECT_EQ(transcriber.paths, (QStringList { in("talk.mp3"), in("other.wav") }));
    EXPECT_EQ(storedList(),
        (std::vector<FolderWatchLogic::ProcessedFileID> { { in("talk.mp3"), 5 }, { in("other.wav"), 5 } }));
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(WatchedFolderConsumerTest, AFinishedFileRewrittenWithNewContentIsTranscribedAgain)
{
    // No watcher is configured in this test; the direct calls take the place of its announcements.
    write(in("meeting.m4a"), "first draft");
    consumer.enqueueWatchedFile(in("meeting.m4a"));
    ASSERT_TRUE(spinUntil([&] { return transcripts.records.size() == 1; }, 15s));
    ASSERT_TRUE(idle());
    ASSERT_EQ(queue.jobs().size(), 1);
    // The ended job is still listed at this point, so the second announcement meets a job with the
    // same path.
    EXPECT_EQ(queue.jobs()[0].state, JobState::done());

    // The new text has another length, 17 bytes instead of 11. That makes a new pair of path and
    // size, which is what lets the file through again.
    write(in("meeting.m4a"), "the final version");
    consumer.enqueueWatchedFile(in("meeting.m4a"));
    ASSERT_TRUE(spinUntil([&] { return transcripts.records.size() == 2; }, 15s));
    ASSERT_TRUE(idle());
    EXPECT_EQ(transcripts.records[1].text, QStringLiteral("the final version"));
    // The ended job made way for the new one.
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_EQ(queue.jobs()[0].state, JobState::done());
    // The second entry is added beside the first, not in its place.
    EXPECT_EQ(storedList(),
        (std::vector<FolderWatchLogic::ProcessedFileID> { { in("meeting.m4a"), 11 }, { in("meeting.m4a"), 17 } }));
}

TEST_F(WatchedFolderConsumerTest, NothingHappensWithoutAQueueOrAReadableFile)
{
    consumer.enqueueWatchedFile(in("missing.mp3"));
    write(in("late.mp3"), "late");
    WatchedFolderConsumer noQueue(preferences, errors, nullptr);
    // This file exists, so the null queue is the only reason left for nothing to happen.
    noQueue.enqueueWatchedFile(in("late.mp3"));
    EXPECT_TRUE(queue.jobs().isEmpty());
    // A file that never reached a queue must not be remembered, or a later announcement of it
    // would be turned away.
    EXPECT_TRUE(storedList().empty());

    // No folder stored: no watcher.
    consumer.configureFolderWatcher();
    EXPECT_EQ(consumer.watcher(), nullptr);
}

TEST_F(WatchedFolderConsumerTest, AnUnavailableFolderBecomesTheLastError)
{
    // This folder is never created. The message names only its last component, not the whole path.
    preferences.setWatchedFolderPath(home.path() + QStringLiteral("/Gone"));
    consumer.configureFolderWatcher();
    // The error may arrive after configureFolderWatcher has returned, hence the wait.
    ASSERT_TRUE(spinUntil([&] { return !errors.messages.isEmpty(); }, 15s));
    EXPECT_EQ(errors.messages,
        QStringList { QStringLiteral(
            "The watched folder “Gone” is unavailable. It may have been disconnected, deleted, or moved.") });
}

// Watching the root took tens of thousands of watches and transcribed other
// accounts' files from public folders: such a folder, stored before it was
// refused or reached through a link, is not watched, and the user is told why.
TEST_F(WatchedFolderConsumerTest, ASystemFolderStoredAsTheWatchedFolderIsNotWatched)
{
    const QString link = home.path() + QStringLiteral("/everything");
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), link));
    // Each pair holds the stored path and the path the message must name. For the link that is its
    // target "/", so the refusal goes by where the link leads.
    const QList<QPair<QString, QString>> refused { { "/", "/" }, { "/etc", "/etc" }, { link, "/" } };
    for (const auto& [stored, named] : refused) {
        SCOPED_TRACE(stored.toStdString());
        // Cleared in each round, so the comparison below also proves that there was exactly one
        // message.
        errors.messages.clear();
        preferences.setWatchedFolderPath(stored);
        consumer.configureFolderWatcher();
        EXPECT_EQ(consumer.watcher(), nullptr);
        EXPECT_EQ(errors.messages, QStringList { *FolderWatchLogic::watchedFolderRefusal(named, QDir::homePath()) });
    }
    // A refusal does not stick: an ordinary folder stored afterwards gets its watcher.
    preferences.setWatchedFolderPath(folder);
    consumer.configureFolderWatcher();
    EXPECT_NE(consumer.watcher(), nullptr);
}

// A thousand files dropped at once: their sizes are read off the GUI thread,
// which meanwhile handles its events, and they reach the queue in a few
// changes rather than one per file, each exactly once, all remembered.
TEST(WatchedFolderConsumerBatches, AThousandDroppedFilesReachTheQueueInBatchesWhileTheGUIThreadStaysFree)
{
    test::TempHome home;
    const QString folder = home.path() + QStringLiteral("/Watched");
    ASSERT_TRUE(QDir().mkpath(folder));
    constexpr int dropped = 1000;
    for (int i = 0; i < dropped; ++i)
        write(folder + QStringLiteral("/clip %1.wav").arg(i), "abc");
    JsonFilePreferenceStore store;
    AppPreferences preferences { store };
    ContentTranscriber transcriber;
    Transcripts transcripts;
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    test::FakeRecordingState dictation;
    dictation.idle = false; // the jobs stay as they are queued
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media, nullptr, nullptr, &dictation };
    queue.launch();
    int changes = 0;
    // Connected after the launch and before the watcher starts, so the count covers the changes
    // made by adding files.
    QObject::connect(&queue, &TranscriptionQueue::jobsChanged, [&] { ++changes; });
    RecordedErrors errors;
    // Holds the size reader until the test lets it go. After count_down each wait returns at once,
    // so the remaining files pass without a stop.
    std::latch release(1);
    // Atomic because the size reader sets it on another thread while this one polls it.
    std::atomic<bool> held = false;
    // The reader captures release and held by reference; both are declared before the consumer and
    // so outlive it.
    WatchedFolderConsumer consumer(preferences, errors, &queue, [&](const QString& path) -> std::optional<qint64> {
        held = true;
        release.wait();
        return QFileInfo(path).size();
    });
    preferences.setWatchedFolderPath(folder);
    consumer.configureFolderWatcher();

    ASSERT_TRUE(spinUntil([&] { return held.load(); }, 30s));
    bool handled = false;
    // A zero timer fires only when this thread's event loop turns, which shows that the loop still
    // runs while a size is being read.
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_TRUE(spinUntil([&] { return handled; }, 5s)) << "the GUI thread waits for the sizes";
    EXPECT_TRUE(queue.jobs().isEmpty());
    release.count_down();

    // The comparison is >= so that surplus jobs reach the exact checks below instead of ending
    // here as a timeout.
    ASSERT_TRUE(spinUntil([&] { return queue.jobs().size() >= dropped && !consumer.isTaking(); }, 60s))
        << queue.jobs().size();
    // The condition is never true, so this handles events for the full 300 ms.
    spinUntil([] { return false; }, 300ms); // a late duplicate would show now
    // Counting jobs alone would miss one file queued twice while another is lost; the number of
    // distinct paths must match as well.
    QSet<QString> paths;
    for (const TranscriptionJob& job : queue.jobs())
        paths.insert(std::get<JobSource::File>(job.source.value).path);
    EXPECT_EQ(queue.jobs().size(), dropped);
    EXPECT_EQ(paths.size(), dropped);
    // How the events fall into batches depends on the machine; one per file would be a thousand.
    EXPECT_LE(changes, dropped / 10) << "one change per batch, not per file";
    EXPECT_EQ(preferences.watchedFolderProcessedFiles().size(), std::size_t(dropped));
}
