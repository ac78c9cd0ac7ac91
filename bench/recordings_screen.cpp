// The recordings screen with 10 and with 500 recorded calls: the first paint
// of a new screen, one scroll frame, and the GUI time of one progress publish
// of a call being transcribed (the coordinator publishes its whole list each
// time). Beside it, the window's Transcribe menu opening over 10 and 1,000
// queued jobs, and the lookup of a job's transcript among 10 and 1,000 stored
// ones, with the GUI thread's longest block during the lookup as a counter.
#include "calls/CallRecordingCoordinator.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedTranscriber.h"
#include "ui/kit/ScreenPage.h"
#include "ui/main/JobTranscriptExport.h"
#include "ui/main/RecordingsView.h"
#include "ui/main/TranscribeCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
using namespace mivato;

// Builds `count` calls, newest first, each starting 600 s before the one above it, so call 2 began
// 20 minutes ago. Only call 0 is being transcribed; the progress benchmark relies on that one
// being at the front.
std::vector<CallRecording> calls(int count)
{
    std::vector<CallRecording> made;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        CallRecording call;
        call.startedAt = start.addSecs(-600 * i);
        call.duration = 60 + i;
        call.state = i == 0 ? CallRecordingState::transcribing(0) : CallRecordingState::ready();
        // Lines alternate between the two tracks: turn 3 is a system line from 9 to 11. The last,
        // turn 19, ends at 59 and so stays inside the shortest duration, 60.
        for (int turn = 0; turn < 20; ++turn)
            call.lines.push_back({ turn % 2 ? RecordingTrack::system : RecordingTrack::microphone,
                QStringLiteral("Turn %1 of a call that went on for a while.").arg(turn), turn * 3.0, turn * 3.0 + 2 });
        made.push_back(std::move(call));
    }
    return made;
}

struct Screen {
    explicit Screen(int count)
    {
        // The list goes in before the view exists, so the view is built over the full set of calls
        // rather than receiving them as a later change.
        coordinator.setRecordings(calls(count));
        view = std::make_unique<RecordingsView>(RecordingsView::Inputs { .coordinator = &coordinator,
            .dialogs = {},
            .revealFolder = {},
            .openSoundSettings = {},
            .canOpenSettings = {} });
        view->resize(900, 700);
    }
    // Declared before the view, which holds a pointer to it: members are destroyed in reverse
    // order, so the coordinator outlives the view.
    CallRecordingCoordinator coordinator { CallRecordingCoordinator::Dependencies {} };
    std::unique_ptr<RecordingsView> view;
};

void BM_RecordingsFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        // Built inside the loop, so the figure covers making the calls, building the view and
        // destroying both, as well as the paint.
        Screen screen(int(state.range(0)));
        screen.view->show();
        QCoreApplication::processEvents();
        screen.view->repaint();
        benchmark::DoNotOptimize(screen.view.get());
    }
}
BENCHMARK(BM_RecordingsFirstPaint)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordingsScrollFrame(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    screen.view->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = screen.view->page()->verticalScrollBar();
    int direction = 1;
    for (auto _ : state) {
        // Turns round before a step that would leave the range. With a maximum of 100 the values
        // run 40, 80, 40, 0, 40. If the maximum is below 40, the bar clamps the step and just
        // moves between its two ends.
        if (bar->value() + 40 * direction > bar->maximum() || bar->value() + 40 * direction < 0)
            direction = -direction;
        bar->setValue(bar->value() + 40 * direction);
        // Paints at once; the updates caused by the scroll alone could be merged and painted
        // later.
        screen.view->page()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RecordingsScrollFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RecordingsProgressPublish(benchmark::State& state)
{
    Screen screen(int(state.range(0)));
    screen.view->show();
    QCoreApplication::processEvents();
    std::vector<CallRecording> list = screen.coordinator.recordings();
    double fraction = 0;
    for (auto _ : state) {
        // Every publish carries a different fraction, rising by 0.001 and returning to 0 once it
        // reaches 0.99, so the front call stays in transcription however many iterations run.
        fraction = fraction >= 0.99 ? 0 : fraction + 0.001;
        list.front().state = CallRecordingState::transcribing(fraction);
        screen.coordinator.setRecordings(list);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RecordingsProgressPublish)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Accepts whatever path it is given without opening it, because the job files named below are
// never created on disk.
QCoro::Task<MediaProbeOutcome> acceptedMedia(QString)
{
    co_return MediaProbeOutcome::accepted(600, 1);
}

void BM_TranscribeMenuAboutToShow(benchmark::State& state)
{
    QTemporaryDir folder;
    QList<TranscriptionJob> jobs;
    for (int i = 0; i < state.range(0); ++i) {
        TranscriptionJob job = TranscriptionJob::make(
            JobSource::file(folder.filePath(QStringLiteral("recording %1.m4a").arg(i))), std::nullopt);
        // Even jobs have failed and odd ones are done, so the queue is launched with no job still
        // waiting.
        job.state = i % 2 ? JobState::done() : JobState::failed(QStringLiteral("no"));
        jobs.append(job);
    }
    test::ScriptedTranscriber transcriber;
    FileTranscriptStore transcripts { folder.filePath(QStringLiteral("file-transcripts.jsonl")) };
    MemoryTranscriptionQueueStore store(jobs);
    TemporaryMediaStorage media { folder.filePath(QStringLiteral("tmp-media")) };
    test::FakeRecordingState dictation;
    dictation.idle = false;
    TranscriptionQueue queue(transcriber, transcripts, store, media, nullptr, nullptr, &dictation);
    queue.setMediaInspector(acceptedMedia);
    queue.launch();
    QMenu menu;
    TranscribeCommands commands({ .queue = &queue,
                                    .transcriptStore = nullptr,
                                    .chooseFiles = {},
                                    .onError = {},
                                    .dialogs = {},
                                    .dialogParent = {},
                                    .linksAvailable = true },
        &menu);
    // Emitting the signal directly times only the handlers connected to it; the menu is never
    // shown or painted.
    for (auto _ : state)
        emit menu.aboutToShow();
}
BENCHMARK(BM_TranscribeMenuAboutToShow)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookUpTranscript(benchmark::State& state)
{
    QTemporaryDir folder;
    auto transcripts = std::make_shared<FileTranscriptStore>(folder.filePath(QStringLiteral("file-transcripts.jsonl")));
    for (int i = 0; i < state.range(0); ++i) {
        FileTranscriptRecord record;
        record.source = FileTranscriptSource::file(folder.filePath(QStringLiteral("talk %1.m4a").arg(i)));
        // The text is 49 characters repeated 40 times, 1,960 per record, so 1,000 records hold
        // nearly two million characters before their segments are counted.
        record.text = QStringLiteral("A transcript of a talk that went on for a while. ").repeated(40);
        for (int s = 0; s < 40; ++s)
            record.segments.push_back({ QStringLiteral(" A sentence of the talk."), s * 3.0, s * 3.0 + 2.5 });
        transcripts->append(record);
    }
    // The first record appended, so a search from the newest backwards would pass all the others
    // before finding it.
    const JobSource wanted = JobSource::file(folder.filePath(QStringLiteral("talk 0.m4a")));
    // The GUI thread's longest stretch without returning to its event loop.
    qint64 longestBlockNs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    // A zero interval fires whenever the event loop has nothing else queued, so the gap between
    // two ticks shows how long the loop was held up. Gaps of 0.1, 5 and 0.2 ms leave 5 ms as the
    // longest.
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestBlockNs = std::max(longestBlockNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    for (auto _ : state) {
        bool done = false;
        // Restarted before the lookup is called, so work it does before first suspending counts
        // towards the first gap, and time between iterations does not.
        sinceTick.start();
        ticker.start();
        // The lambda captures nothing: it is a temporary, and captures would dangle once the
        // coroutine suspends. Its parameters live in the coroutine's frame instead. The task
        // starts at once and keeps running though the returned object is dropped; `done` stays
        // valid because the loop below waits for it.
        [](std::shared_ptr<FileTranscriptStoring> store, JobSource source, bool& finished) -> QCoro::Task<void> {
            auto looking = JobTranscriptExport::lookUpTranscript(std::move(store), std::move(source));
            auto lookup = co_await looking;
            benchmark::DoNotOptimize(lookup);
            finished = true;
        }(transcripts, wanted, done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ticker.stop();
    }
    // The longest gap over all iterations, not an average, converted from nanoseconds to
    // milliseconds.
    state.counters["gui_longest_block_ms"] = double(longestBlockNs) / 1e6;
}
// Wall-clock time includes any waiting in the event loop, which the CPU time of this thread would
// leave out.
BENCHMARK(BM_LookUpTranscript)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set is kept, so the benchmarks can also run on a real desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
