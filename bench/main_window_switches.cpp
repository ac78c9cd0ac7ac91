// The main window frame switching sections: 500 switches through the sidebar's
// sections, each followed by a synchronous paint of the window. Reports the
// median time from the switch to the end of the paint, and the resident
// memory after the switches against that after the first one, which stays
// near 1 when no screen outlives its section.
#include "ProcessStatus.h"
#include "ui/MainWindowView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
void BM_MainWindowSectionSwitches(benchmark::State& state)
{
    using namespace mivato;
    constexpr int switches = 500;
    for (auto _ : state) {
        MainWindowView frame({}, MainWindowSections::standIns());
        frame.resize(900, 560);
        frame.show();
        QCoreApplication::processEvents();
        std::vector<double> microseconds;
        microseconds.reserve(switches);
        long rssAfterFirst = 0;
        QElapsedTimer clock;
        for (int i = 1; i <= switches; ++i) {
            const SidebarSection next = allSidebarSections[std::size_t(i) % allSidebarSections.size()];
            clock.start();
            frame.setSelection(next);
            frame.repaint();
            microseconds.push_back(double(clock.nsecsElapsed()) / 1e3);
            // Deletions queued by the screens run here, as between user clicks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (i == 1)
                rssAfterFirst = processStatusField("VmRSS:");
        }
        const long rssAfterAll = processStatusField("VmRSS:");
        std::nth_element(microseconds.begin(), microseconds.begin() + switches / 2, microseconds.end());
        state.counters["median_switch_to_paint_us"] = microseconds[switches / 2];
        state.counters["rss_after_first_kib"] = double(rssAfterFirst);
        state.counters["rss_after_500_kib"] = double(rssAfterAll);
        state.counters["rss_ratio"] = double(rssAfterAll) / double(std::max(rssAfterFirst, 1L));
    }
}
BENCHMARK(BM_MainWindowSectionSwitches)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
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
