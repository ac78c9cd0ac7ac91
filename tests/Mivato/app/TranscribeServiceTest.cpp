// Files from other programs: the supported-file rule, the service that hands
// them to the pending files, and the real program started with files while
// this test process holds the single-instance guard as the running copy.
#include "app/TranscribeService.h"

#include "AppFakes.h"
#include "MivatoCopies.h"
#include "app/AppDelegate.h"
#include "app/AppEnvironment.h"
#include "app/CommandLine.h"
#include "app/LaunchArguments.h"
#include "app/SingleInstanceGuard.h"
#include "dictation/AppState.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueStore.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "support/FakeNotificationServer.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedTranscriber.h"
#include "support/TempHome.h"
#include "ui/main/TranscribeView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
QUrl file(const char* path)
{
    return QUrl::fromLocalFile(QString::fromUtf8(path));
}

// The environment is built in the constructor's body, when the temporary home, the store and the
// state already exist. Being the last member, it is also destroyed before them.
class TranscribeServiceTest : public ::testing::Test {
protected:
    TranscribeServiceTest()
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        environment = std::make_unique<AppEnvironment>(state, std::make_shared<test::FakeCapture>(), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, AppPreferences(store), options);
    }

    test::TempHome home;
    MemoryPreferenceStore store;
    AppState state;
    std::unique_ptr<AppEnvironment> environment;
};
} // namespace

// Three of the six offered URLs remain. README has no extension, the name .wav is only a leading
// dot and no extension, and the https address is judged by its path like a local file.
TEST(TranscribeService, SupportedFilesAreThoseWithAKnownExtensionInAnyCaseInTheirOrder)
{
    const QList<QUrl> offered { file("/m/talk.WAV"), file("/m/notes.pdf"), file("/m/README"), file("/m/.wav"),
        file("/m/clip.mp4"), QUrl(QStringLiteral("https://example.com/x.mp3")) };
    EXPECT_EQ(TranscribeService::supportedFiles(offered, supportedMediaFileExtensions()),
        (QList<QUrl> { file("/m/talk.WAV"), file("/m/clip.mp4"), QUrl(QStringLiteral("https://example.com/x.mp3")) }));
    // With no known extensions nothing is supported; an empty list does not mean that everything
    // is allowed.
    EXPECT_TRUE(TranscribeService::supportedFiles(offered, {}).isEmpty());
}

TEST(LaunchArguments, EverythingAfterTheEndOfOptionsIsAPath)
{
    const CommandLine line = CommandLine::parse({ QStringLiteral("https://example.com/a.wav"), QStringLiteral("--"),
        QStringLiteral("https://example.com/b.wav"), QStringLiteral("file:///c.wav") });
    // The separator itself is not among the files. They are a.wav, b.wav and c.wav at 0, 1 and 2,
    // and from index 1 on each is taken as a path.
    ASSERT_EQ(line.pathsFrom, 1);
    EXPECT_EQ(LaunchArguments::openedURLs(line.files, QStringLiteral("/work"), line.pathsFrom),
        (QList<QUrl> { QUrl(QStringLiteral("https://example.com/a.wav")),
            QUrl::fromLocalFile(QStringLiteral("/work/https:/example.com/b.wav")),
            QUrl::fromLocalFile(QStringLiteral("/work/file:/c.wav")) }));
    // Without a separator the index equals the number of files, here 1, so no entry is forced to
    // be a path.
    EXPECT_EQ(CommandLine::parse({ QStringLiteral("a.wav") }).pathsFrom, 1);
}

TEST_F(TranscribeServiceTest, OnlySupportedFilesReachThePendingListAndNoneSupportedIsRefused)
{
    AppDelegate delegate;
    TranscribeService& service = delegate.service();
    // Before launching is done the request is dropped without a word.
    EXPECT_EQ(service.performService({ file("/m/early.m4a") }), std::nullopt);
    delegate.setEnvironment(environment.get());
    // The early file was not kept for later either.
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());

    // No text means no refusal, but a dropped request gives the same answer, so the pending list
    // has to be checked as well. The PDF is left out without a message because another file was
    // supported.
    EXPECT_EQ(service.performService({ file("/m/talk.m4a"), file("/m/notes.pdf") }), std::nullopt);
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { file("/m/talk.m4a") });
    EXPECT_EQ(service.performService({ file("/m/notes.pdf") }),
        QStringLiteral("Mivato doesn't support any of the selected files."));
    EXPECT_EQ(service.performService({}), QStringLiteral("Mivato doesn't support any of the selected files."));
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { file("/m/talk.m4a") });

    // A hand-over goes the same way.
    delegate.openURLs({ file("/m/notes.pdf"), file("/m/talk.WAV") });
    // New files are added after those still pending and do not replace them.
    EXPECT_EQ(environment->pendingFileURLs(), (QList<QUrl> { file("/m/talk.m4a"), file("/m/talk.WAV") }));
}

TEST_F(TranscribeServiceTest, ALaterCopyHandsOverOnlyMediaFilesAndACopyWithNoneEndsWithTheRefusal)
{
    // Published before any copy starts, so that a notice sent by a copy finds a server.
    test::FakeNotificationServer notices;
    ASSERT_TRUE(notices.publish());
    test::MivatoCopies copies;
    SingleInstanceGuard guard { copies.guardFolder() };
    // From here on this process is the running copy for that guard folder, and the copies started
    // below find it there.
    ASSERT_EQ(guard.claim({}, copies.root()), SingleInstanceGuard::Result::proceed);
    AppDelegate delegate;
    delegate.setEnvironment(environment.get());
    // Files that arrive from another copy take the same route as in the application: through the
    // delegate into the environment's pending list.
    guard.setReceiver([&delegate](const QList<QUrl>& files) { return delegate.openURLs(files); });
    QSignalSpy activations(&guard, &SingleInstanceGuard::activationRequested);

    // The running copy's queue, fed by the Transcribe screen from the pending files.
    test::ScriptedTranscriber transcriber;
    FileTranscriptStore transcripts { home.path() + QStringLiteral("/file-transcripts.jsonl") };
    const QString queueFile = home.path() + QStringLiteral("/transcription-queue.json");
    TranscriptionQueueStore queueStore { queueFile };
    TemporaryMediaStorage media { home.cacheFolder() + QStringLiteral("/tmp-media") };
    test::FakeRecordingState dictation;
    dictation.idle = false;
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media, nullptr, nullptr, &dictation };
    queue.launch();
    // Puts the empty queue on disk before it is read, because it serves as the baseline for a
    // byte-for-byte comparison.
    queueStore.flush();
    const QByteArray emptyQueue = test::readFile(queueFile);

    auto refused = copies.start({ QStringLiteral("notes.pdf") });
    // Waits with this process's event loop running, so it can go on answering while the copy ends.
    QTRY_VERIFY_WITH_TIMEOUT(refused->state() == QProcess::NotRunning, 20'000);
    EXPECT_EQ(refused->exitCode(), 1);
    EXPECT_TRUE(
        test::errorOutput(*refused).contains(QStringLiteral("Mivato doesn't support any of the selected files.")))
        << test::errorOutput(*refused).toStdString();
    ASSERT_EQ(notices.received.size(), 1);
    EXPECT_EQ(notices.received[0].body, QStringLiteral("Mivato doesn't support any of the selected files."));
    // A refused start must not bring the running copy forward, nor touch its pending files or its
    // queue.
    EXPECT_EQ(activations.count(), 0);
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());
    // Forces out any write still waiting; otherwise a job added by mistake might not be in the
    // file yet.
    queueStore.flush();
    EXPECT_EQ(test::readFile(queueFile), emptyQueue);

    auto taken = copies.start({ QStringLiteral("talk.wav"), QStringLiteral("notes.pdf") });
    QTRY_VERIFY_WITH_TIMEOUT(taken->state() == QProcess::NotRunning, 20'000);
    EXPECT_EQ(taken->exitCode(), 0) << test::errorOutput(*taken).toStdString();
    // Awaited separately, since the signal may arrive only after the copy has ended.
    QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 1, 5000);
    // The bare name talk.wav was resolved against the folder the copy ran in, so the running copy
    // receives an absolute path.
    const QString talk = copies.root() + QStringLiteral("/talk.wav");
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { QUrl::fromLocalFile(talk) });

    // The screen gets the pending files as a list and reports back through pendingFilesConsumed,
    // which empties the environment's list. Without that step the same files would still be
    // pending for the next screen.
    TranscribeView screen({ .queue = &queue,
        .preferences = environment->preferences(),
        .watchedFolderPath = std::nullopt,
        .installedModels = {},
        .transcriptStore = nullptr,
        .modelStore = nullptr,
        .goToModelsLibrary = {},
        .pendingFiles = environment->pendingFileURLs(),
        .pendingFilesConsumed = [this] { environment->takePendingFileURLs(); },
        .configureFolderWatcher = {},
        .dialogs = {} });
    screen.show();
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_EQ(queue.jobs()[0].source, JobSource::file(talk));
    queueStore.flush();
    // The saved JSON writes a slash as \/, so the path is escaped the same way before the search:
    // /a/talk.wav is looked up as \/a\/talk.wav.
    EXPECT_TRUE(test::readFile(queueFile).contains(talk.toUtf8().replace("/", "\\/")));
}
