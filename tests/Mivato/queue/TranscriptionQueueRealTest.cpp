// The queue over the real pieces a user's file meets: FFmpeg's media check and
// decoding, the active-model transcriber with a tiny generated Parakeet CTC
// model that says "hello" every 0.32 s, the vocabulary post-processor and the
// file-transcript history on disk.
#include "base/LocalFileName.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "platform/desktop/NotificationCenter.h"
#include "queue/CompletionNotifier.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"
#include "support/CatalogueModel.h"
#include "support/MediaFixtures.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyRules.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <stdio.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;

namespace {
// Records the calls without touching the desktop. Keeping every count in a list lets one
// comparison with { 1 } check both that there was a single post and that it reported one file.
class CountingNotifier : public CompletionNotifying {
public:
    int authorizationRequests = 0;
    QList<long long> posted;
    void requestAuthorization() override { ++authorizationRequests; }
    void postCompletionNotification(long long count) override { posted.append(count); }
};

// Stands in for the desktop's notification server on its own bus connection.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList bodies;

public Q_SLOTS:
    // The parameter types make up the D-Bus signature that callers address, so they must stay as
    // they are even though only the body is used. The id returned is the size after appending, so
    // it starts at 1; the notification protocol does not allow 0.
    uint Notify(const QString&, uint, const QString&, const QString&, const QString& body, const QStringList&,
        const QVariantMap&, int)
    {
        bodies.append(body);
        return uint(bodies.size());
    }
    QStringList GetCapabilities() { return { QStringLiteral("body") }; }
    // Qt sends the return value as the first output and the reference parameters after it, which
    // gives the protocol's order of name, vendor, version and specification version.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec)
    {
        vendor = "test";
        version = "1";
        spec = "1.2";
        return QStringLiteral("fake");
    }
};

using test::ctcModel;

// Gives each test its own home, history and launched queue, while the generated model is shared by
// the whole suite. The member order matters: the history path needs the home, and the queue comes
// last so that it is built after the objects it is given and destroyed before them.
class TranscriptionQueueRealTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Generating the model runs an external script, so it is done once here. The folder comes
        // from the same layout class that the transcriber uses to find the model, so both agree on
        // the path.
        root = new QTemporaryDir;
        const ModelFolderLayout layout(root->filePath(QStringLiteral("models")));
        runModelGenerator("make_nemo_ctc.py", { layout.modelFolder(ctcModel()), "--variant", "emit", "--suffix=" });
    }
    static void TearDownTestSuite() { delete root; }

    TempHome home;
    ModelDescriptor model = ctcModel();
    // The callbacks offer one installed model and name it as the active one. They read the member
    // when called, not when the transcriber is built. The last one returns no language.
    ActiveModelFileTranscriber transcriber { std::make_shared<ModelFolderLayout>(
                                                 root->filePath(QStringLiteral("models"))),
        [this] { return QList<ModelDescriptor> { model }; },
        [this] { return std::optional<QString>(model.identifier); },
        [](const QString&) { return std::optional<ASRLanguage>(); } };
    FileTranscriptStore transcripts { home.path() + QStringLiteral("/file-transcripts.jsonl") };
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media;
    CountingNotifier notifier;
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media, nullptr, &notifier };

    QString file(const QString& name) const { return home.path() + QLatin1Char('/') + name; }

    void SetUp() override { queue.launch(); }

    // Spins the event loop until the job has ended, for at most two minutes. The id must belong to
    // a job that is still listed, because the result is looked up again and dereferenced. Callers
    // read the state in the same expression and do not keep the reference.
    const TranscriptionJob& waitForEnd(const QUuid& id)
    {
        // An ended state alone is not enough: the queue must also be idle, so that a test does not
        // look at the history or the notifier while the queue is still at work.
        EXPECT_TRUE(spinUntil(
            [&] {
                for (const TranscriptionJob& job : queue.jobs())
                    if (job.id == id)
                        return job.state.isEnded() && !queue.isBusy();
                return false;
            },
            120s));
        // Gives events that are still pending one more turn before the test reads the results.
        QCoreApplication::processEvents();
        return *std::find_if(
            queue.jobs().begin(), queue.jobs().end(), [&](const TranscriptionJob& job) { return job.id == id; });
    }

    // A static pointer, because the folder must outlive the single fixtures and is created and
    // deleted by the suite hooks.
    static QTemporaryDir* root;
};
QTemporaryDir* TranscriptionQueueRealTest::root = nullptr;
} // namespace

TEST_F(TranscriptionQueueRealTest, StoresTheRewrittenTranscriptWithItsDurationAndSource)
{
    auto processor = std::make_shared<VocabularyPostProcessor>();
    VocabularyEntry rule;
    rule.id = QUuid::createUuid();
    rule.word = QStringLiteral("hello");
    rule.replacement = QStringLiteral("howdy");
    processor->setVocabulary(VocabularyLogic::compile({ rule }));
    // Set before the job is queued, so that the rule from "hello" to "howdy" is in place when the
    // transcript is made.
    queue.setPostProcessor(processor);

    const QString speech = file(QStringLiteral("speech.wav"));
    // At one word every 0.32 s, three seconds leave room for about nine words. The check for more
    // than two further down is therefore a loose lower bound.
    writeWav(speech, speechLikeSignal(3.0));
    QList<TranscriptionCompletion> heard;
    const auto job = queue.enqueue(JobSource::file(speech), std::nullopt,
        [&](const TranscriptionCompletion& completion) { heard.append(completion); });
    ASSERT_TRUE(job);
    EXPECT_EQ(waitForEnd(job->id).state, JobState::done());

    const std::vector<FileTranscriptRecord> records = transcripts.load();
    ASSERT_EQ(records.size(), 1u);
    const FileTranscriptRecord& record = records[0];
    EXPECT_EQ(record.source, FileTranscriptSource::file(speech));
    EXPECT_NEAR(record.duration, 3.0, 0.01);
    EXPECT_TRUE(record.text.contains(QStringLiteral("howdy"))) << record.text.toStdString();
    // Each rewritten word is one segment spanning its pieces; the segments
    // still spell the stored text.
    QString joined;
    qsizetype rewritten = 0;
    for (const FileTranscriptSegment& segment : record.segments) {
        joined += segment.text;
        // Adds one for each segment that is exactly the new word with its leading space. Comparing
        // this with the number of times the word occurs in the text shows that no occurrence is
        // split over segments or merged with a neighbour.
        rewritten += segment.text == QStringLiteral(" howdy");
        EXPECT_LT(segment.startTime, segment.endTime);
    }
    // The segments carry their own spaces, so joining them needs no separator; only the space at
    // the outer edge has to be trimmed.
    EXPECT_EQ(joined.trimmed(), record.text);
    EXPECT_EQ(rewritten, record.text.count(QStringLiteral("howdy")));
    EXPECT_GT(rewritten, 2);
    ASSERT_EQ(heard.size(), 1);
    // std::get throws if the completion is of another kind, so this line also checks that the job
    // reported a finished transcript.
    EXPECT_EQ(std::get<TranscriptionCompletion::Finished>(heard[0].value).text, record.text);
    EXPECT_EQ(notifier.posted, QList<long long> { 1 });

    // A video without sound fails with its sentence and stores nothing.
    const QString video = file(QStringLiteral("silent-video.mp4"));
    // One second of black picture with no audio stream: a valid media file that gives the
    // transcriber nothing to hear.
    ASSERT_TRUE(runTool(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=black:s=64x64:d=1", "-an", video }));
    const auto silent = queue.enqueue(JobSource::file(video));
    EXPECT_EQ(waitForEnd(silent->id).state, JobState::failed(QStringLiteral("The file has no audio track.")));
    // The count is still one, from the first job. The failed job also leaves the user's video in
    // place and adds no notification.
    EXPECT_EQ(transcripts.load().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(video));
    EXPECT_EQ(notifier.posted, QList<long long> { 1 });
}

TEST_F(TranscriptionQueueRealTest, AsksForNotificationPermissionOnlyFromFiveMinutesOfMedia)
{
    const QString shorter = file(QStringLiteral("short.flac"));
    const QString exact = file(QStringLiteral("exact.flac"));
    // The two lengths lie on either side of the limit of 300 s. The limit itself is included:
    // 299.9 s must not ask, 300.0 s must.
    ASSERT_TRUE(writeSilentFlac(shorter, 299.9));
    ASSERT_TRUE(writeSilentFlac(exact, 300.0));
    const auto first = queue.enqueue(JobSource::file(shorter));
    EXPECT_EQ(waitForEnd(first->id).state, JobState::done());
    // The shorter file runs alone first, so a zero here and a one after the second job show which
    // of them caused the request.
    EXPECT_EQ(notifier.authorizationRequests, 0);
    const auto second = queue.enqueue(JobSource::file(exact));
    EXPECT_EQ(waitForEnd(second->id).state, JobState::done());
    EXPECT_EQ(notifier.authorizationRequests, 1);
}

TEST_F(TranscriptionQueueRealTest, TheDesktopHearsOnlyTheFinishedFilesOfTheBatch)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus (scripts/test-env.sh)";
    FakeNotificationServer server;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "queue-fake-notifications");
    // The object is registered before the service name is taken, so a caller that finds the name
    // also finds an object that answers.
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/Notifications", &server, QDBusConnection::ExportAllSlots));
    // Test programs run in parallel on one bus; wait for another to let go of the name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.registerService("org.freedesktop.Notifications"); }, 30000));

    NotificationCenter center;
    CompletionNotifier desktop(
        &center, [] { return false; }, [] { return false; });
    // Only this queue gets jobs in the test. The fixture's own queue stays empty, so its counting
    // notifier plays no part.
    TranscriptionQueue withDesktop { transcriber, transcripts, queueStore, media, nullptr, &desktop };
    const QString speech = file(QStringLiteral("speech.wav"));
    writeWav(speech, speechLikeSignal(2.0));
    // The file exists and has an audio name but holds plain text, so the job fails on its content
    // and not because the file is missing.
    const QString broken = file(QStringLiteral("broken.wav"));
    QFile text(broken);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a recording\n");
    text.close();

    withDesktop.enqueue(JobSource::file(broken));
    withDesktop.enqueue(JobSource::file(speech));
    EXPECT_TRUE(spinUntil(
        [&] {
            // Index 1 is the speech file, queued second. Waiting for an idle queue as well makes
            // sure that the whole batch is over.
            return withDesktop.jobs().size() == 2 && withDesktop.jobs()[1].state.isEnded() && !withDesktop.isBusy();
        },
        120s));
    EXPECT_EQ(withDesktop.jobs()[0].state.kind(), JobState::Kind::failed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.bodies.isEmpty(); }, 5000));
    // The first wait ends as soon as one message arrives. This pause gives a second, unwanted
    // message time to show up, and the exact list below would then fail. The batch had two jobs,
    // but only the finished one is counted.
    QTest::qWait(200);
    EXPECT_EQ(server.bodies, QStringList { QStringLiteral("1 file is ready.") });

    // Gives the name back to other test programs waiting for it, and takes the server off the bus
    // before the local object is destroyed.
    bus.unregisterService("org.freedesktop.Notifications");
    bus.unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus("queue-fake-notifications");
}

// Linux file names are bytes. One that is no UTF-8 is transcribed like any
// other, and a file that went away after it was queued says so.
TEST_F(TranscriptionQueueRealTest, NamesTheFileThatIsGoneAndReadsNamesThatAreNoUTF8)
{
    const QString written = file(QStringLiteral("latin.wav"));
    writeWav(written, speechLikeSignal(1.0));
    // Neither byte can be read as UTF-8 here: 0xE9 opens a sequence that needs continuation bytes
    // but is followed by a space, and 0xFF does not occur in UTF-8 at all.
    const QByteArray latin1Name = QFile::encodeName(home.path()) + "/caf\xe9 \xff.wav";
    // The recording is written under a plain name and then renamed with the C call, which takes
    // the bytes as they are and does no text conversion.
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), latin1Name.constData()), 0);
    const auto foreign = queue.enqueue(JobSource::file(LocalFileName::decode(latin1Name)));
    ASSERT_TRUE(foreign);
    EXPECT_EQ(waitForEnd(foreign->id).state, JobState::done());
    const std::vector<FileTranscriptRecord> records = transcripts.load();
    ASSERT_EQ(records.size(), 1u);
    // The record has been read back from disk, so the decoded name must survive both opening the
    // file and being stored in the history.
    EXPECT_EQ(records[0].source, FileTranscriptSource::file(LocalFileName::decode(latin1Name)));
    EXPECT_NEAR(records[0].duration, 1.0, 0.01);

    // This file is never written. Enqueueing still yields a job, and the missing file shows up
    // later as that job's failure.
    const QString gone = file(QStringLiteral("gone.wav"));
    const auto missing = queue.enqueue(JobSource::file(gone));
    EXPECT_EQ(waitForEnd(missing->id).state,
        JobState::failed(QStringLiteral("The file is no longer there. It may have been moved, renamed or deleted.")));
}

#include "TranscriptionQueueRealTest.moc"
