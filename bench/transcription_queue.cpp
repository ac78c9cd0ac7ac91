// The transcription queue's cost over the bare transcriber, and its memory
// ceiling over long media.
//
//   bench_transcription_queue overhead <model identifier> <model folder> <runs> <media...>
//     transcribes the files directly through the active-model transcriber and
//     through the queue twice, once saving its job list in memory and once in
//     "transcription-queue.json" as the application does, rotating which goes
//     first; prints each time, each queue's ratio to the direct time and its
//     cost per job in milliseconds.
//   bench_transcription_queue memory <model identifier> <model folder> <media>
//     one file through the queue; prints the process's peak resident memory.
//
// bench/run_transcription_queue.sh makes the model and media and runs both.
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueStore.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

using namespace mivato;

namespace {
struct Setup {
    QTemporaryDir scratch;
    ModelDescriptor model;
    std::unique_ptr<ActiveModelFileTranscriber> transcriber;

    Setup(const QString& identifier, const QString& folder)
    {
        for (const ModelDescriptor& descriptor : ModelDescriptor::catalogue())
            if (descriptor.identifier == identifier)
                model = descriptor;
        if (model.identifier.isEmpty())
            throw std::runtime_error("unknown model identifier");
        const QString models = scratch.filePath(QStringLiteral("models"));
        QDir().mkpath(models);
        QFile::link(QFileInfo(folder).absoluteFilePath(), QDir(models).filePath(model.directoryName));
        transcriber = std::make_unique<ActiveModelFileTranscriber>(
            std::make_shared<ModelFolderLayout>(models), [this] { return QList<ModelDescriptor> { model }; },
            [this] { return std::optional<QString>(model.identifier); },
            [](const QString&) { return std::optional<ASRLanguage>(); });
    }
};

void spinUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Where the queue saves its job list after every change.
enum class QueueStore { memory, file };

std::unique_ptr<TranscriptionQueueStoring> makeQueueStore(Setup& setup, QueueStore kind)
{
    if (kind == QueueStore::memory)
        return std::make_unique<MemoryTranscriptionQueueStore>();
    // Each run starts from an empty list, as the memory store does.
    const QString path = setup.scratch.filePath(QString::fromLatin1(TranscriptionQueueStore::fileName));
    QFile::remove(path);
    return std::make_unique<TranscriptionQueueStore>(path);
}

double throughQueue(Setup& setup, const QStringList& files, QueueStore kind)
{
    FileTranscriptStore transcripts(setup.scratch.filePath(QStringLiteral("file-transcripts.jsonl")));
    const std::unique_ptr<TranscriptionQueueStoring> queueStore = makeQueueStore(setup, kind);
    TemporaryMediaStorage media(setup.scratch.filePath(QStringLiteral("tmp-media")));
    TranscriptionQueue queue(*setup.transcriber, transcripts, *queueStore, media);
    QElapsedTimer timer;
    timer.start();
    int ended = 0;
    for (const QString& file : files)
        queue.enqueue(JobSource::file(file), std::nullopt, [&](const TranscriptionCompletion& completion) {
            if (completion.kind() != TranscriptionCompletion::Kind::finished)
                std::fprintf(stderr, "a job did not finish\n");
            ++ended;
        });
    spinUntil([&] { return ended == files.size() && !queue.isBusy(); });
    return timer.nsecsElapsed() / 1e9;
}

double direct(Setup& setup, const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        bool done = false;
        [](FileTranscribing& transcriber, QString path, bool& done) -> QCoro::Task<void> {
            auto transcribing = transcriber.transcribe(path, std::nullopt, [](double) {});
            co_await transcribing;
            done = true;
        }(*setup.transcriber, file, done);
        spinUntil([&] { return done; });
    }
    return timer.nsecsElapsed() / 1e9;
}

long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList args = app.arguments();
    if (args.size() < 5 || (args[1] != "overhead" && args[1] != "memory")) {
        std::fprintf(stderr,
            "usage: %s overhead <model> <folder> <runs> <media...> | memory <model> <folder> <media>\n", argv[0]);
        return 2;
    }
    try {
        Setup setup(args[2], args[3]);
        if (args[1] == "memory") {
            const double seconds = throughQueue(setup, { args[4] }, QueueStore::memory);
            std::printf("%s: %.1f s through the queue, peak resident %.1f MB\n",
                qPrintable(QFileInfo(args[4]).fileName()), seconds, peakResidentKilobytes() / 1024.0);
            return 0;
        }
        const int runs = std::max(1, args[4].toInt());
        const QStringList files = args.mid(5);
        double inMemory = 0, inFile = 0, plain = 0;
        const std::function<void()> sides[] = {
            [&] { plain += direct(setup, files); },
            [&] { inMemory += throughQueue(setup, files, QueueStore::memory); },
            [&] { inFile += throughQueue(setup, files, QueueStore::file); },
        };
        // One unmeasured pass loads the model for every side.
        direct(setup, files.mid(0, 1));
        for (int run = 0; run < runs; ++run) {
            for (int side = 0; side < 3; ++side)
                sides[(run + side) % 3]();
        }
        const double jobs = double(files.size()) * runs;
        std::printf("%d files x %d runs: direct %.3f s\n", int(files.size()), runs, plain);
        std::printf("  queue, memory store: %.3f s, ratio %.4f, per-job overhead %.1f ms\n", inMemory, inMemory / plain,
            (inMemory - plain) * 1000.0 / jobs);
        std::printf("  queue, file store:   %.3f s, ratio %.4f, per-job overhead %.1f ms\n", inFile, inFile / plain,
            (inFile - plain) * 1000.0 / jobs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
