// GUI-thread time of one animation frame of the recording panel in the
// recording phase: the level provider call plus the paint of the whole window,
// as the ~60 Hz frame timer causes it. The hotkeys and the clipboard share
// this thread, so the share of the 16.7 ms frame period is reported too.
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <mutex>

namespace {
void BM_RecordingPanelFrame(benchmark::State& state)
{
    using namespace mivato;
    MemoryPreferenceStore store;
    AppPreferences prefs(store);
    prefs.setRecordingWindow(state.range(0) == 0 ? RecordingWindowStyle::classic : RecordingWindowStyle::mini);
    // Like the microphone's provider: take a lock, read one float.
    std::mutex lock;
    float level = 0.2f;
    RecordingPanelModel model(
        [&] {
            std::lock_guard guard(lock);
            return level;
        },
        store);
    RecordingPanel panel(model);
    panel.show(RecordingPanelPhase::recording, RecordingPanelSource::dictation);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        panel.window()->repaint();
        QCoreApplication::processEvents();
    }
    const double perFrameMs
        = double(clock.nsecsElapsed()) / 1e6 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["percent_of_16.7ms"] = perFrameMs / (1000.0 / 60.0) * 100;
    state.SetLabel(state.range(0) == 0 ? "classic" : "mini");
}
BENCHMARK(BM_RecordingPanelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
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
