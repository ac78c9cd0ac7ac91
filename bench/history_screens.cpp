// The home and history screens over a history of 10 and of 100,000 records,
// each in a process of its own so that peak memory is the screen's alone:
//  - first paint: from building the screen to its first painted frame;
//  - content: until the records were read (off the GUI thread) and shown;
//  - the longest GUI-thread stall while the read runs, seen by a 1 ms timer;
//  - History: median and worst frame while scrolling page by page;
//  - Home: median and worst time of a period switch, summed and painted;
//  - peak resident size.
// Without arguments it runs the four cases and prints each figure at 100,000
// records against 10.
//   bench_history_screens [history|home <records>]
#include "ProcessStatus.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/main/HistoryList.h"
#include "ui/main/HistoryView.h"
#include "ui/main/HomeView.h"
#include "ui/main/LiveHistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

using namespace mivato;

namespace {
// Taken once per process, so all record dates count back from the same moment however long the
// writing takes.
const QDateTime benchNow = QDateTime::currentDateTimeUtc();

// The folder must exist already; a file that cannot be opened ends the process, as figures over a
// missing history would mean nothing. At 100,000 records the oldest is 31,500,000 s back, about
// 365 days; at 10 it is 3,150 s.
void writeHistory(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    for (int i = 0; i < count; ++i) {
        TranscriptRecord record;
        // Spread over about a year, oldest first as the file grows.
        record.date = benchNow.addSecs(-qint64(count - i) * 315);
        record.text = QStringLiteral("Dictated sentence number %1, with a few words to make it a realistic length.")
                          .arg(i)
                          .repeated(1 + i % 3);
        record.outcome = i % 17 == 0 ? TranscriptDeliveryOutcome::notDelivered(QStringLiteral("The field refused it."))
                                     : TranscriptDeliveryOutcome::delivered();
        record.targetApplication = QStringLiteral("Text Editor");
        record.duration = 3.5 + i % 7;
        file.write(QByteArray::fromStdString(toJson(record).dump()) + '\n');
    }
}

// Sorts its own copy, so the caller's order stays. For an even count it takes the upper of the two
// middle values, and 0 for none, which happens when a short history leaves nothing to scroll.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Counts the paints of a widget tree's top window.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Lets the event pass on to the widget; returning true would swallow it and nothing would
        // be drawn.
        return false;
    }
};

struct Figures {
    double firstPaintMs = 0;
    double contentMs = 0;
    double longestStallMs = 0;
    double medianFrameMs = 0;
    double worstFrameMs = 0;
    double peakMB = 0;
};

// Fills the first three figures. The caller starts the clock before it builds the screen, so that
// construction counts towards both the first paint and the content time.
template <typename Ready> void measureOpening(QWidget& screen, Ready ready, QElapsedTimer& clock, Figures& figures)
{
    PaintWatch watch;
    screen.installEventFilter(&watch);
    screen.resize(900, 700);
    screen.show();
    // The flag is set just before the widget handles its paint event, but it is looked at only
    // after processEvents() has returned, when that painting is done.
    while (!watch.painted)
        QCoreApplication::processEvents();
    figures.firstPaintMs = double(clock.nsecsElapsed()) / 1e6;

    QElapsedTimer gap;
    gap.start();
    QTimer ticker;
    ticker.setInterval(1);
    // Measures from one tick to the next, the timer's own interval included, so an idle GUI thread
    // shows about 1 ms rather than 0.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        figures.longestStallMs = std::max(figures.longestStallMs, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    ticker.start();
    // Sleeps until an event comes instead of spinning, which would take processor time from the
    // reading thread. The 5 ms limit makes sure ready() is asked again even if no event arrives.
    while (!ready())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The hand-over of the records on the GUI thread ends the last gap.
    figures.longestStallMs = std::max(figures.longestStallMs, double(gap.nsecsElapsed()) / 1e6);
    ticker.stop();
    // Draws the records at once, so that the content time ends with them painted and not merely
    // loaded.
    screen.repaint();
    figures.contentMs = double(clock.nsecsElapsed()) / 1e6;
}

Figures runHistory()
{
    Figures figures;
    QElapsedTimer clock;
    clock.start();
    HistoryView view(liveHistoryLoad, [](const QUuid&) { return true; });
    measureOpening(
        view, [&] { return view.isLoaded(); }, clock, figures);
    QScrollBar* bar = view.list()->verticalScrollBar();
    std::vector<double> frames;
    // Stops at the end of the list or after 300 pages, whichever comes first, which bounds the run
    // for a long history. Ten records may give few frames or none.
    for (int page = 0; page < 300 && bar->value() < bar->maximum(); ++page) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(bar->value() + bar->pageStep());
        // repaint() draws before it returns, so the frame's time holds the drawing; the events
        // that the scrolling posted are then handled within the same time.
        view.repaint();
        QCoreApplication::processEvents();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
    }
    figures.medianFrameMs = median(frames);
    figures.worstFrameMs = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    return figures;
}

Figures runHome()
{
    Figures figures;
    MemoryPreferenceStore store;
    QElapsedTimer clock;
    clock.start();
    HomeView view(liveHistoryLoad, AppPreferences(store));
    measureOpening(
        view, [&] { return view.isLoaded(); }, clock, figures);
    std::vector<double> switches;
    for (int round = 0; round < 10; ++round) {
        for (StatsPeriod period : allStatsPeriods) {
            // Setting the period already shown would time a switch that changes nothing and pull
            // the median down.
            if (period == view.period())
                continue;
            QElapsedTimer frame;
            frame.start();
            view.setPeriod(period);
            view.repaint();
            QCoreApplication::processEvents();
            switches.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
    }
    figures.medianFrameMs = median(switches);
    // Needs at least one timed switch, so allStatsPeriods must hold a period other than the one
    // shown.
    figures.worstFrameMs = *std::max_element(switches.begin(), switches.end());
    return figures;
}

// One measured run. The variables are set and the history is written before the screen is built,
// because its loader finds the file through them. Any name other than "home" runs the history
// screen.
int child(const QString& screen, int records)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/share"));
    {
        const QString folder = home.path() + "/share/app.mivato.Mivato";
        QDir().mkpath(folder);
        writeHistory(folder + "/history.jsonl", records);
    }
    Figures figures = screen == u"home" ? runHome() : runHistory();
    // VmHWM is the highest resident size in the whole life of the process, given in kB. It never
    // falls, so a second screen in the same process would inherit the peak of the first.
    figures.peakMB = double(processStatusField("VmHWM:")) / 1024.0;
    // The order and number of these fields must match the sscanf in measure().
    std::printf("%f %f %f %f %f %f\n", figures.firstPaintMs, figures.contentMs, figures.longestStallMs,
        figures.medianFrameMs, figures.worstFrameMs, figures.peakMB);
    return 0;
}

// Waits for the child without a time limit. If fewer than six figures come back, the error is
// printed and the fields that were not read stay 0.
Figures measure(const QString& program, const QString& screen, int records)
{
    QProcess process;
    process.start(program, { screen, QString::number(records) });
    process.waitForFinished(-1);
    Figures f;
    if (std::sscanf(process.readAllStandardOutput().constData(), "%lf %lf %lf %lf %lf %lf", &f.firstPaintMs,
            &f.contentMs, &f.longestStallMs, &f.medianFrameMs, &f.worstFrameMs, &f.peakMB)
        != 6)
        std::fprintf(
            stderr, "%s %d failed: %s\n", qPrintable(screen), records, process.readAllStandardError().constData());
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    // Unless a platform is named, the screens are drawn offscreen even where a display is
    // available.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3)
        return child(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]));
    const QString program = QCoreApplication::applicationFilePath();
    for (const char* screen : { "history", "home" }) {
        const Figures small = measure(program, QString::fromLatin1(screen), 10);
        const Figures large = measure(program, QString::fromLatin1(screen), 100000);
        const bool history = std::string(screen) == "history";
        std::printf("%s (100,000 records against 10)\n", screen);
        // Takes the small figure first but prints the large one first: 2 and 5 give 5.00, 2.00 and
        // x2.50. A small figure of 0 prints x0.00 instead of dividing by it.
        const auto row = [](const char* name, double a, double b, const char* unit) {
            std::printf("  %-34s %10.2f %s  %10.2f %s  x%.2f\n", name, b, unit, a, unit, a > 0 ? b / a : 0.0);
        };
        row("first paint", small.firstPaintMs, large.firstPaintMs, "ms");
        row("records shown", small.contentMs, large.contentMs, "ms");
        row("longest GUI stall during the read", small.longestStallMs, large.longestStallMs, "ms");
        // The two screens share these fields: scrolled pages for the history, period switches for
        // home.
        row(history ? "median frame, page by page" : "median period switch", small.medianFrameMs, large.medianFrameMs,
            "ms");
        row(history ? "worst frame, page by page" : "worst period switch", small.worstFrameMs, large.worstFrameMs,
            "ms");
        row("peak resident size", small.peakMB, large.peakMB, "MB");
    }
    return 0;
}
