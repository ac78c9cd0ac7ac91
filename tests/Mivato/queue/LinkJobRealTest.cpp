// A link job through the queue with the real pieces behind the link source:
// the scripted stand-in for yt-dlp, a range-capable server on 127.0.0.1,
// FFmpeg's media check and the active-model transcriber with a tiny generated
// Parakeet CTC model.
#include "base/CanonicalUuid.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "queue/YouTubeLinkAudioSource.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"
#include "support/CatalogueModel.h"
#include "support/FakeRecordingState.h"
#include "support/FakeStreamExtractor.h"
#include "support/LocalHTTPServer.h"
#include "support/MediaFixtures.h"
#include "support/RangedContent.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
using test::ctcModel;

// A job passes from the queue to the link source, which asks the extractor for a URL and fetches
// it in ranges from the local server; the transcriber then reads the file and the transcript is
// stored. The model and the talk are shared by the suite, while queue, stores and server are new
// for each test.
class LinkJobRealTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        const ModelFolderLayout layout(root->filePath(QStringLiteral("models")));
        runModelGenerator("make_nemo_ctc.py", { layout.modelFolder(ctcModel()), "--variant", "emit", "--suffix=" });
        // Uncompressed audio, so a short talk still needs two ranges.
        fixtures = new MediaFixtures;
        const QString wav = fixtures->path(QStringLiteral("talk.wav"));
        writeWav(wav, speechLikeSignal(32.0));
        // 32 s of 48000 samples in 2 channels of 2 bytes are 6144000 bytes: more than one range of
        // 5242880 and less than two, so a full download takes exactly two requests.
        const QString m4a = fixtures->ffmpeg(
            QStringLiteral("talk.m4a"), { "-i", wav, "-ac", "2", "-ar", "48000", "-c:a", "pcm_s16le", "-f", "mov" });
        // If the conversion failed, the talk stays empty and the size check in SetUp reports it.
        QFile file(m4a);
        if (file.open(QIODevice::ReadOnly))
            *talk = file.readAll();
    }
    static void TearDownTestSuite()
    {
        delete root;
        delete fixtures;
    }

    TempHome home;
    ModelDescriptor model = ctcModel();
    ActiveModelFileTranscriber transcriber { std::make_shared<ModelFolderLayout>(
                                                 root->filePath(QStringLiteral("models"))),
        [this] { return QList<ModelDescriptor> { model }; },
        [this] { return std::optional<QString>(model.identifier); },
        [](const QString&) { return std::optional<ASRLanguage>(); } };
    FileTranscriptStore transcripts { home.path() + QStringLiteral("/file-transcripts.jsonl") };
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media;
    FakeStreamExtractor extractor;
    LocalHTTPServer server;
    // The options are built on the spot by calling the lambda, so the extractor has to be declared
    // above.
    YouTubeLinkAudioSource source { media, [this] {
                                       YouTubeLinkAudioSource::Options options;
                                       options.extractorProgram = extractor.program();
                                       return options;
                                   }() };
    FakeRecordingState dictation;
    // Takes the members above by reference; they must be declared first so that they outlive the
    // queue.
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media, &source, nullptr, &dictation };
    const QString link = QStringLiteral("https://youtu.be/abcdefghijk");
    QList<JobState> states;

    void SetUp() override
    {
        ASSERT_GT(talk->size(), 5'242'880) << "the talk must need two ranges";
        server.setHandler([](const LocalHTTPServer::Request& request) { return rangedReply(*talk, request); });
        // The one format on offer points at the local server, so the link itself is never fetched.
        const nlohmann::json info { { "title", "A local talk" },
            { "formats",
                { { { "format_id", "139" },
                    { "url", server.url(QStringLiteral("/talk.m4a")).toString().toStdString() } } } } };
        extractor.answer(QByteArray::fromStdString(info.dump()));
        queue.launch();
        QObject::connect(&queue, &TranscriptionQueue::jobsChanged, [this] {
            // Signals that leave the state as it was are folded together, so the list holds the
            // successive distinct states of the first job.
            if (!queue.jobs().isEmpty() && (states.isEmpty() || states.last() != queue.jobs().first().state))
                states.append(queue.jobs().first().state);
        });
    }

    const TranscriptionJob& waitForEnd()
    {
        // An ended state is not enough: the queue may still be busy with the job. The check is an
        // EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(spinUntil([&] { return queue.jobs().first().state.isEnded() && !queue.isBusy(); }, 120s));
        return queue.jobs().first();
    }

    // The job's media folder is named after its id, which lets the tests see what a run left
    // behind.
    QString folder(const QUuid& id) const { return QDir(media.baseDirectory()).filePath(canonicalUuidString(id)); }

    static QTemporaryDir* root;
    static MediaFixtures* fixtures;
    static QByteArray* talk;
};
QTemporaryDir* LinkJobRealTest::root = nullptr;
MediaFixtures* LinkJobRealTest::fixtures = nullptr;
QByteArray* LinkJobRealTest::talk = new QByteArray;
} // namespace

TEST_F(LinkJobRealTest, ALinkJobIsFetchedWithProgressTranscribedAndTitled)
{
    const auto job = queue.enqueue(JobSource::link(link));
    ASSERT_TRUE(job);
    EXPECT_EQ(waitForEnd().state, JobState::done());
    EXPECT_EQ(queue.jobs().first().title, QStringLiteral("A local talk"));

    // waiting, preparing 0, the download's fractions, preparing 1, running, done.
    const qsizetype start = states.indexOf(JobState::preparing(0));
    // The first range is about 0.85 of the file. The fraction is compared exactly, so it has to
    // come from the same division of received by total bytes.
    const qsizetype firstRange = states.indexOf(JobState::preparing(double(5'242'880) / double(talk->size())));
    const qsizetype prepared = states.indexOf(JobState::preparing(1));
    const qsizetype running = states.indexOf(JobState::running(0));
    EXPECT_EQ(states.first(), JobState::waiting());
    // indexOf gives -1 for a state that never came, so start > 0 and the rising order also prove
    // that each of the four occurred.
    EXPECT_TRUE(start > 0 && start < firstRange && firstRange < prepared && prepared < running)
        << start << " " << firstRange << " " << prepared << " " << running;
    EXPECT_EQ(states.last(), JobState::done());

    const std::vector<FileTranscriptRecord> records = transcripts.load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source, FileTranscriptSource::link(link));
    EXPECT_NEAR(records[0].duration, 32.0, 0.1);
    EXPECT_TRUE(records[0].text.contains(QStringLiteral("hello"))) << records[0].text.toStdString();
    // Once the transcript is stored, the job's folder is gone with the download in it.
    EXPECT_FALSE(QFileInfo::exists(folder(job->id)));
}

TEST_F(LinkJobRealTest, ADictationDuringTheDownloadSendsTheJobBackAndTheRerunFetchesAgain)
{
    bool stalled = false;
    // Only the second range stalls, and only the first time, so the download hangs halfway until
    // the timer interrupts it and the rerun gets through. With this fake, set(false) stops the
    // queue and set(true) lets it go on.
    server.setHandler([&](const LocalHTTPServer::Request& request) {
        LocalHTTPServer::Reply reply = rangedReply(*talk, request);
        if (!stalled && request.header("Range").startsWith("bytes=5242880")) {
            stalled = true;
            reply.mode = LocalHTTPServer::Reply::Mode::stall;
            QTimer::singleShot(100, [this] { dictation.set(false); });
        }
        return reply;
    });
    const auto job = queue.enqueue(JobSource::link(link));
    ASSERT_TRUE(job);
    ASSERT_TRUE(spinUntil([&] { return queue.jobs().first().state == JobState::waiting() && !queue.isBusy(); }, 30s));
    // An unfinished download must not be left under the name of a finished one, or the rerun would
    // take it for complete.
    EXPECT_FALSE(QFileInfo::exists(folder(job->id) + QStringLiteral("/audio.m4a")));
    // A job also waits before it starts; the two requests show that this wait came after the
    // download had begun.
    EXPECT_EQ(server.requests().size(), 2);

    dictation.set(true);
    EXPECT_EQ(waitForEnd().state, JobState::done());
    // Two requests of the broken run and two of the rerun. The third starts at byte 0 instead of
    // going on at 5242880, and the extractor is asked again for the URL.
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests()[2].header("Range"), QByteArray("bytes=0-5242879"));
    EXPECT_EQ(extractor.runCount(), 2);
    EXPECT_NEAR(transcripts.load().at(0).duration, 32.0, 0.1);
}

TEST_F(LinkJobRealTest, ADictationDuringTranscriptionKeepsTheFinishedDownloadForTheRerun)
{
    bool interrupted = false;
    QObject::connect(&queue, &TranscriptionQueue::jobsChanged, [&] {
        // The running state is signalled repeatedly, so the flag limits this to one interruption.
        // The zero timer puts it off until the signal has returned, so the queue is not changed
        // from inside its own notification.
        if (!interrupted && queue.jobs().first().state.kind() == JobState::Kind::running) {
            interrupted = true;
            QTimer::singleShot(0, [this] { dictation.set(false); });
        }
    });
    const auto job = queue.enqueue(JobSource::link(link));
    ASSERT_TRUE(job);
    // The flag is part of the condition because the job is also waiting before its first run.
    ASSERT_TRUE(spinUntil(
        [&] { return interrupted && queue.jobs().first().state == JobState::waiting() && !queue.isBusy(); }, 120s));
    EXPECT_TRUE(QFileInfo::exists(folder(job->id) + QStringLiteral("/audio.m4a")));
    // Taken after the interruption: the rerun must add no request and no extractor run, since it
    // starts from the audio kept on disk.
    const qsizetype requests = server.requests().size();

    dictation.set(true);
    EXPECT_EQ(waitForEnd().state, JobState::done());
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(extractor.runCount(), 1);
    // The interrupted run must not have stored a transcript of its own.
    EXPECT_EQ(transcripts.load().size(), 1u);
}
