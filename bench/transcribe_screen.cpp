// The Transcribe screen with 10 and with 1,000 jobs in the queue: the first
// paint of a new screen, one scroll frame, and the GUI time of one progress
// report of the running job (the queue publishes its whole list each time),
// with the screen scrolled to the running row. The peak memory after the
// screen with 1,000 jobs has been scrolled through is reported as a counter.
#include "ProcessStatus.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedTranscriber.h"
#include "ui/main/TranscribeView.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace mivato;

QCoro::Task<MediaProbeOutcome> acceptedMedia(QString)
{
    co_return MediaProbeOutcome::accepted(600, 1);
}

// A queue of `count` jobs, each a file of its own, restored waiting.
struct Queue {
    explicit Queue(int count, bool running)
    {
        QList<TranscriptionJob> jobs;
        for (int i = 0; i < count; ++i)
            jobs.append(TranscriptionJob::make(
                JobSource::file(folder.filePath(QStringLiteral("recording %1.m4a").arg(i))), std::nullopt));
        store = std::make_unique<MemoryTranscriptionQueueStore>(jobs);
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, transcripts, *store, media, nullptr, nullptr, &dictation);
        queue->setMediaInspector(acceptedMedia);
        queue->setMediaFileCheck([](const QString&) { return std::nullopt; });
        dictation.idle = running;
        queue->launch();
    }
    ~Queue()
    {
        for (const auto& call : transcriber.calls)
            if (!call->settled)
                call->succeed({ QStringLiteral("done"), {} });
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    test::ScriptedTranscriber transcriber;
    FileTranscriptStore transcripts { folder.filePath(QStringLiteral("file-transcripts.jsonl")) };
    std::unique_ptr<MemoryTranscriptionQueueStore> store;
    TemporaryMediaStorage media { folder.filePath(QStringLiteral("tmp-media")) };
    test::FakeRecordingState dictation;
    std::unique_ptr<TranscriptionQueue> queue;
};

std::unique_ptr<TranscribeView> makeScreen(TranscriptionQueue& queue, PreferenceStore& store)
{
    auto view = std::make_unique<TranscribeView>(TranscribeScreenModel::Inputs { .queue = &queue,
        .preferences = AppPreferences(store),
        .watchedFolderPath = std::nullopt,
        .installedModels = {},
        .transcriptStore = nullptr,
        .modelStore = nullptr,
        .goToModelsLibrary = {},
        .pendingFiles = {},
        .pendingFilesConsumed = {},
        .configureFolderWatcher = {},
        .dialogs = {} });
    view->resize(900, 700);
    return view;
}

void BM_FirstPaint(benchmark::State& state)
{
    Queue jobs(int(state.range(0)), false);
    MemoryPreferenceStore store;
    for (auto _ : state) {
        auto view = makeScreen(*jobs.queue, store);
        view->show();
        QCoreApplication::processEvents();
        view->repaint();
        benchmark::DoNotOptimize(view.get());
    }
}
BENCHMARK(BM_FirstPaint)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollFrame(benchmark::State& state)
{
    Queue jobs(int(state.range(0)), false);
    MemoryPreferenceStore store;
    auto view = makeScreen(*jobs.queue, store);
    view->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    int direction = 1;
    for (auto _ : state) {
        // One wheel step, back and forth over the whole list.
        if (bar->value() + 40 * direction > bar->maximum() || bar->value() + 40 * direction < 0)
            direction = -direction;
        bar->setValue(bar->value() + 40 * direction);
        view->scrollArea()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    if (state.range(0) == 1000)
        state.counters["peak_rss_MiB"] = double(processStatusField("VmHWM:")) / 1024.0;
}
BENCHMARK(BM_ScrollFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ProgressPublication(benchmark::State& state)
{
    Queue jobs(int(state.range(0)), true);
    MemoryPreferenceStore store;
    auto view = makeScreen(*jobs.queue, store);
    view->show();
    while (!jobs.transcriber.last())
        QCoreApplication::processEvents();
    // The running job is the oldest, at the bottom of the list.
    QCoreApplication::processEvents();
    view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const ProgressHandler report = jobs.transcriber.last()->progress;
    double fraction = 0;
    for (auto _ : state) {
        fraction = fraction >= 0.99 ? 0 : fraction + 0.001;
        report(fraction);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ProgressPublication)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
