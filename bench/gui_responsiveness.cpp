// How long the GUI thread stops when the work grows: each case drives the
// real objects with a small and a large input and prints the longest
// GUI-thread stall of both, one line per case (GuiStallProbe: a 1 ms timer on
// the GUI thread measuring its own lateness). Each run is a process of its
// own, ended after a time limit: a run that does not finish in time reports
// its stall as at least that long.
//   bench_gui_responsiveness                  all cases
//   bench_gui_responsiveness <case> <size>    one run; prints "<stall ms> <note>"
#include "GuiStallProbe.h"
#include "app/SingleInstanceGuard.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPAssembly.h"
#include "queue/LastErrorSink.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "queue/WatchedFolderConsumer.h"
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelHubClient.h"
#include "support/FakeRecordingState.h"
#include "support/ScriptedTranscriber.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/SelectableTextBlock.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularyView.h"
#include "ui/main/HistoryList.h"
#include "ui/main/HistoryView.h"
#include "ui/main/LiveHistory.h"
#include "ui/main/TranscribeView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// A run's own limit for waiting on its work; the parent's limit is longer.
constexpr auto workLimit = 40s;
// measure() kills a run at this limit and reports 45,000 ms as its stall, so that figure is a
// lower bound. Keep it above workLimit: a run whose wait gives up after 40 s then still has 5 s to
// print its own figure and note.
constexpr int childLimitMs = 45'000;

// What one run brings back. stallMs is the longest stall seen by the probe, or -1 when measure()
// could not read a figure from the run.
struct Outcome {
    double stallMs = 0;
    QString note;
};

// main() points HOME at a temporary folder before it runs a case, so the paths built on this stay
// inside the run's own folder and go away with it. It has to be called after that switch.
QString home()
{
    return qEnvironmentVariable("HOME");
}

// A transcription queue over the tests' scripted transcriber that never
// starts a job (a dictation is always running), so only queueing is measured.
struct Queue {
    // The order matters: dictation.idle is cleared before launch(), so that the queue never sees a
    // moment in which it could start a job.
    Queue()
    {
        queue = std::make_unique<TranscriptionQueue>(
            transcriber, transcripts, store, media, nullptr, nullptr, &dictation);
        // The files from makeFiles() are empty, so a real inspection would have nothing to read.
        // This answers accepted at once, and the file check below raises nothing for any path,
        // which leaves the cost of queueing itself.
        queue->setMediaInspector(
            [](QString) -> QCoro::Task<MediaProbeOutcome> { co_return MediaProbeOutcome::accepted(600, 1); });
        queue->setMediaFileCheck([](const QString&) { return std::nullopt; });
        dictation.idle = false;
        queue->launch();
    }

    test::ScriptedTranscriber transcriber;
    FileTranscriptStore transcripts { home() + "/file-transcripts.jsonl" };
    MemoryTranscriptionQueueStore store;
    TemporaryMediaStorage media { home() + "/tmp-media" };
    test::FakeRecordingState dictation;
    // Declared last so that it is destroyed first, while the transcriber, stores and dictation
    // state it was built over still exist. Members added for the queue's use belong above it.
    std::unique_ptr<TranscriptionQueue> queue;
};

// Creates empty files named after the prefix and a running number, such as "sender 2 17.wav", and
// returns their URLs in that order. Two calls with the same folder and prefix give the same paths,
// so callers sharing a folder need different prefixes.
QList<QUrl> makeFiles(const QString& folder, const QString& prefix, int count)
{
    QDir().mkpath(folder);
    QList<QUrl> files;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/%2 %3.wav").arg(folder, prefix).arg(i);
        QFile(path).open(QIODevice::WriteOnly);
        files.append(QUrl::fromLocalFile(path));
    }
    return files;
}

// `senders` second starts, in parallel, each handing `perSender` files to
// the running copy over its socket; `initial` files came with the first start.
Outcome handOver(int initial, int senders, int perSender)
{
    Queue jobs;
    MemoryPreferenceStore preferences;
    const QList<QUrl> first = makeFiles(home() + "/first", QStringLiteral("first"), initial);
    std::vector<QStringList> handed;
    for (int s = 0; s < senders; ++s) {
        QStringList paths;
        // All senders share one folder; the sender's number in the prefix keeps their paths
        // distinct, so the expected count below can simply add them up.
        for (const QUrl& url : makeFiles(home() + "/sent", QStringLiteral("sender %1").arg(s), perSender))
            paths.append(url.toLocalFile());
        handed.push_back(paths);
    }
    const QString guardFolder = home() + "/guard";
    SingleInstanceGuard guard(guardFolder);
    // This process has to hold the guard before any second start runs, because a start that finds
    // no running copy does not yield and counts as failed.
    guard.claim({}, QDir::currentPath());

    // Started before the screen is built, so the time the GUI thread spends taking in the files of
    // the first start counts as a stall too.
    GuiStallProbe probe;
    TranscribeView view(TranscribeScreenModel::Inputs { .queue = jobs.queue.get(),
        .preferences = AppPreferences(preferences),
        .watchedFolderPath = std::nullopt,
        .installedModels = {},
        .transcriptStore = nullptr,
        .modelStore = nullptr,
        .goToModelsLibrary = {},
        .pendingFiles = first,
        .pendingFilesConsumed = {},
        .configureFolderWatcher = {},
        .dialogs = {} });
    view.resize(900, 700);
    view.show();
    // The running copy hands what a second start sent to the screen it shows.
    guard.setReceiver([&view](const QList<QUrl>& files) {
        view.model().handleDrop(files);
        return files.size();
    });
    // Held by pointer because a QProcess can be neither copied nor moved, which a growing vector
    // of values would need.
    std::vector<std::unique_ptr<QProcess>> starts;
    for (const QStringList& paths : handed) {
        auto start = std::make_unique<QProcess>();
        // Runs this same program in its "send" mode, which ends in sendFiles(). start() returns
        // without waiting, so the senders overlap, and they begin only once the receiver above is
        // set.
        start->start(QCoreApplication::applicationFilePath(), QStringList { "send", guardFolder } + paths);
        starts.push_back(std::move(start));
    }
    int failedStarts = 0;
    probe.turnUntil(
        [&] {
            return std::all_of(
                starts.begin(), starts.end(), [](const auto& start) { return start->state() == QProcess::NotRunning; });
        },
        workLimit);
    for (const auto& start : starts)
        failedStarts += start->exitStatus() != QProcess::NormalExit || start->exitCode() != 0;
    // For example, the large arguments-then-hand-overs case has 10,000 initial files and five
    // senders of 1,000, so 15,000 jobs are expected.
    const qsizetype expected = initial + qsizetype(senders) * perSender;
    // The end of the senders only shows that their paths were handed over. The queue may still be
    // adding jobs, so it gets up to 10 s more; whatever is missing then shows in the note.
    probe.turnUntil([&] { return jobs.queue->jobs().size() >= expected; }, 10s);
    QString note = QStringLiteral("queued %1 of %2").arg(jobs.queue->jobs().size()).arg(expected);
    if (failedStarts > 0)
        note += QStringLiteral(", %1 second starts failed").arg(failedStarts);
    return { probe.longestMs(), note };
}

// The second start's side of handOver(). The exit code is 0 only if the claim yielded to a running
// copy; the 3 is what handOver() counts as a failed start.
int sendFiles(const QString& guardFolder, const QStringList& paths)
{
    SingleInstanceGuard guard(guardFolder);
    return guard.claim(paths, QDir::currentPath()) == SingleInstanceGuard::Result::yielded ? 0 : 3;
}

// The request is taken by value, so the coroutine's frame owns it across suspensions. The service
// and the flag are references and must outlive the call; done turns true only after the answer has
// arrived.
QCoro::Task<void> callTool(MCPToolService& service, MCPWireRequest request, bool& done)
{
    auto calling = service.handle(std::move(request), {}, {});
    co_await calling;
    done = true;
}

// Fills up with "x" to exactly the given length. The distinct start keeps padded texts different
// from each other; a start that is already longer comes back uncut.
QString padded(const QString& start, int length)
{
    return start + QString(length - start.size(), QLatin1Char('x'));
}

Outcome vocabularyAdd(int rules)
{
    const QString file = home() + "/vocabulary.json";
    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    MCPCallJournal journal;
    MCPAssemblyInputs inputs(preferences, journal);
    inputs.vocabularyStore = std::make_shared<VocabularyStore>(file);
    inputs.modelStore
        = std::make_shared<CompositeModelStore>(ModelStorage(home() + "/Models"), std::make_shared<ModelHubClient>());
    inputs.socketFolder = home() + "/mcp";
    inputs.helperPath = "/nonexistent/mivato-mcp";
    auto mcp = MCPAssembly::assemble(std::move(inputs));
    mcp->viewActions().setMCPEnabled(true);
    MCPValue::Array list;
    // Each rule carries two texts of 1,000 characters, so the large case of 300 rules sends
    // 600,000 characters in a single request.
    for (int i = 0; i < rules; ++i)
        list.push_back(MCPValue::object({ { "word", padded(QStringLiteral("word %1 ").arg(i), 1000).toStdString() },
            { "replacement", padded(QStringLiteral("replacement %1 ").arg(i), 1000).toStdString() } }));
    MCPWireRequest request { 4, { "bench", std::nullopt }, "vocabulary_add",
        MCPValue::object({ { "rules", MCPValue(std::move(list)) } }), "add" };
    GuiStallProbe probe;
    bool done = false;
    // The returned task is not kept: a QCoro coroutine starts when it is called and runs on after
    // its task object is gone. Completion is seen through the flag, while the loop below keeps the
    // GUI thread turning.
    callTool(mcp->toolService(), request, done);
    probe.turnUntil([&] { return done; }, workLimit);
    // Taken before the file is read back, so that the check cannot add to the figure. The same
    // order is kept in vocabularyImport().
    const double stall = probe.longestMs();
    // A fresh store on the same path counts the rules that reached the file, not those an object
    // in memory may hold.
    return { stall,
        QStringLiteral("%1 of %2 rules stored").arg(VocabularyStore(file).load().entries.size()).arg(rules) };
}

// `length` 0: the shortest rows, so the file's size limit holds the most.
Outcome vocabularyImport(int rows, int length)
{
    const QString csv = home() + "/import.csv";
    {
        QFile out(csv);
        out.open(QIODevice::WriteOnly);
        QByteArray bytes;
        for (int i = 0; i < rows; ++i) {
            // Base 36 keeps the words unique and short. With length 0, row 35 is "z,x" and row 36
            // is "10,x"; the 474,000 rows of the large case come to about 3.27 MB, while 2,000
            // long rules make about 4 MB.
            const QByteArray word = QByteArray::number(i, 36);
            bytes += length == 0 ? word + ",x\n"
                                 : padded(QString::fromLatin1(word + " "), length).toUtf8() + ','
                    + padded(QStringLiteral("r") + QString::fromLatin1(word), length).toUtf8() + '\n';
        }
        out.write(bytes);
    }
    auto store = std::make_shared<VocabularyStore>(home() + "/vocabulary.json");
    VocabularyView view(
        store, [] {}, FileDialogs::system());
    view.resize(900, 700);
    view.show();
    // The empty screen is shown and painted before the probe exists, so only the import is
    // measured.
    QCoreApplication::processEvents();
    view.repaint();
    GuiStallProbe probe;
    bool settled = false;
    // Connected before beginImport(), so the signal cannot be missed even if it comes early. The
    // wait needs both the signal and an import that is no longer running.
    QObject::connect(&view.importModel(), &VocabularyImportModel::settled, [&settled] { settled = true; });
    view.importModel().beginImport({ QUrl::fromLocalFile(csv) });
    probe.turnUntil([&] { return settled && !view.importModel().isImporting(); }, workLimit);
    const double stall = probe.longestMs();
    return { stall, QStringLiteral("%1 of %2 rows present").arg(store->load().entries.size()).arg(rows) };
}

// A delivered dictation dated i minutes ago: 0 is now, 30 is half an hour back. Callers count i
// down so that the file runs from oldest to newest.
TranscriptRecord dictation(int i, QString text)
{
    TranscriptRecord record;
    record.date = QDateTime::currentDateTimeUtc().addSecs(-60 * i);
    record.text = std::move(text);
    record.outcome = TranscriptDeliveryOutcome::delivered();
    record.targetApplication = QStringLiteral("Text Editor");
    return record;
}

// Writes one JSON object per line in the order given and replaces a file that is already there.
// The parent folder is created first, since opening a file does not create it.
void writeHistory(const QString& path, const std::vector<TranscriptRecord>& records)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (const TranscriptRecord& record : records)
        file.write(QByteArray::fromStdString(toJson(record).dump()) + '\n');
}

// Repeats a sentence of 66 characters often enough and cuts it to the exact length. For 200 that
// is 200 / 66 + 1 = 4 copies, 264 characters cut to 200. history() relies on the exact length to
// find its long record again.
QString sentences(int length)
{
    const QString sentence = QStringLiteral("A dictated sentence of an ordinary length, with a few more words. ");
    return sentence.repeated(length / sentence.size() + 1).left(length);
}

// Opening History with one long record among short ones, then scrolling page
// by page to the end, each page's cards laid out.
Outcome history(int length)
{
    std::vector<TranscriptRecord> records;
    for (int i = 30; i > 0; --i)
        records.push_back(dictation(i, i == 3 ? sentences(length) : sentences(200)));
    // The path has to be the one liveHistoryLoad() reads, below the XDG_DATA_HOME that main() set
    // for this run.
    writeHistory(qEnvironmentVariable("XDG_DATA_HOME") + "/app.mivato.Mivato/history.jsonl", records);
    // The window's first frame costs the same for any history: the read
    // waits for it, and the probe starts after it.
    std::atomic<bool> framed = false;
    // The loader waits for a flag that this thread sets further down, so it works only because the
    // view calls it on another thread. The flag is declared before the view so that it outlives
    // it.
    HistoryView view(
        [&framed] {
            while (!framed)
                std::this_thread::sleep_for(1ms);
            return liveHistoryLoad();
        },
        [](const QUuid&) { return true; });
    view.resize(900, 700);
    view.show();
    QCoreApplication::processEvents();
    view.repaint();
    GuiStallProbe probe;
    framed = true;
    // A page counts as laid out once the records are loaded and no visible text block still lacks
    // its measured height. Hidden blocks are skipped, as they may never be measured.
    const auto settled = [&] {
        const QList<SelectableTextBlock*> blocks = view.findChildren<SelectableTextBlock*>();
        return view.isLoaded() && std::all_of(blocks.begin(), blocks.end(), [](auto* block) {
            return !block->isVisible() || block->isMeasured();
        });
    };
    probe.turnUntil(settled, workLimit);
    QScrollBar* bar = view.list()->verticalScrollBar();
    int pages = 0;
    // The maximum is read anew on each pass, since laying out cards can change the list's height.
    // The cap of 1,000 pages ends the loop if the end keeps moving away.
    while (bar->value() < bar->maximum() && pages < 1000) {
        bar->setValue(bar->value() + bar->pageStep());
        probe.turnUntil(settled, workLimit);
        ++pages;
    }
    bool shown = false;
    // The long record is recognised by its length alone, which works for any size but 200, the
    // length of the short ones.
    for (std::size_t row = 0; row < view.list()->count(); ++row)
        shown = shown || view.list()->record(row).text.size() == length;
    return { probe.longestMs(), QStringLiteral("%1 pages, the record %2").arg(pages).arg(shown ? "shown" : "missing") };
}

Outcome watchedFolder(int files)
{
    Queue jobs;
    const QString folder = home() + "/watched";
    QDir().mkpath(folder);
    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    preferences.setWatchedFolderPath(folder);
    struct Errors : LastErrorSink {
        void setLastError(const QString&) override { }
    } errors;
    WatchedFolderConsumer consumer(preferences, errors, jobs.queue.get());
    consumer.configureFolderWatcher();
    GuiStallProbe probe;
    // The condition is never true, so this turns the event loop for the full 300 ms. Whatever
    // setting up the watcher costs falls into this time and is dropped by the reset.
    probe.turnUntil([] { return false; }, 300ms);
    probe.reset();
    // Dropped by another program: written elsewhere, then moved in.
    std::thread dropping([&] {
        const QString staging = home() + "/staging";
        for (const QUrl& url : makeFiles(staging, QStringLiteral("dropped"), files))
            QFile::rename(url.toLocalFile(), folder + '/' + url.fileName());
    });
    probe.turnUntil([&] { return jobs.queue->jobs().size() >= files; }, workLimit);
    // The thread uses locals of this function by reference, and destroying a thread that is still
    // joinable ends the process, so it is joined on every outcome, also after the wait ran out.
    dropping.join();
    return { probe.longestMs(), QStringLiteral("queued %1 of %2").arg(jobs.queue->jobs().size()).arg(files) };
}

// What every dictation does to the history: the record is appended, and its
// outcome set once the paste is done.
Outcome dictationHistory(int records)
{
    const QString path = home() + "/history.jsonl";
    {
        std::vector<TranscriptRecord> existing;
        for (int i = records; i > 0; --i)
            existing.push_back(dictation(i, sentences(120)));
        writeHistory(path, existing);
    }
    TranscriptHistory store(path);
    const TranscriptRecord record = dictation(0, sentences(120));
    GuiStallProbe probe;
    // Lets the probe's timer get going, so that there is a recent tick to measure the next one
    // against. The two store calls then follow without a turn of the event loop, and whatever they
    // block adds up to one stall.
    probe.turnUntil([] { return false; }, 20ms);
    store.append(record);
    store.updateOutcome(record.id, TranscriptDeliveryOutcome::delivered(), QStringLiteral("Text Editor"));
    // The late tick is delivered only when the event loop turns again; without this wait the stall
    // of the two calls would not be recorded.
    probe.turnUntil([] { return false; }, 50ms);
    return { probe.longestMs(), {} };
}

// One row of the table in cases(). The name doubles as the command-line argument by which
// measure() asks a child process for this case, so it must be unique.
struct Case {
    const char* name;
    int small;
    int large;
    std::function<QString(int size)> label;
    const char* unit; // of the small size, in brackets
    std::function<Outcome(int size)> run;
};

// Groups digits the English way whatever the system's locale: 474000 becomes "474,000".
QString number(int value)
{
    return QLocale(QLocale::English).toString(value);
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all {
        { "vocabulary_add", 3, 300, [](int n) { return QStringLiteral("vocabulary_add %1 long rules").arg(number(n)); },
            "rules", vocabularyAdd },
        { "hand-over", 10, 1000,
            [](int n) { return QStringLiteral("hand-over of %1 files by a second start").arg(number(n)); }, "files",
            [](int n) { return handOver(0, 1, n); } },
        { "five-hand-overs", 10, 1000,
            [](int n) { return QStringLiteral("five second starts of %1 files each").arg(number(n)); }, "files each",
            [](int n) { return handOver(0, 5, n); } },
        { "arguments-then-hand-overs", 10, 1000,
            [](int n) {
                // The size counts the files of one hand-over; the arguments are ten times that,
                // matching the 10 * n passed to handOver() below.
                return QStringLiteral("%1 arguments, then five hand-overs of %2").arg(number(10 * n), number(n));
            },
            "files each", [](int n) { return handOver(10 * n, 5, n); } },
        { "import-rows", 10, 474'000,
            [](int n) { return QStringLiteral("vocabulary import of %1 rows").arg(number(n)); }, "rows",
            [](int n) { return vocabularyImport(n, 0); } },
        { "import-long-rules", 3, 2000,
            [](int n) { return QStringLiteral("vocabulary import of %1 long rules").arg(number(n)); }, "long rules",
            [](int n) { return vocabularyImport(n, 1000); } },
        { "history", 1000, 1'000'000,
            [](int n) {
                return QStringLiteral("History with a record of %1 characters, opened and scrolled").arg(number(n));
            },
            "characters", history },
        { "watched-folder", 10, 1000,
            [](int n) { return QStringLiteral("%1 files dropped into the watched folder").arg(number(n)); }, "files",
            watchedFolder },
        { "dictation-history", 10, 100'000,
            [](int n) { return QStringLiteral("history append and outcome update at %1 records").arg(number(n)); },
            "records", dictationHistory },
    };
    return all;
}

// The first window of a process costs the same whatever the input (the
// platform window, the fonts); it is paid before a run measures.
void warmUp()
{
    QLabel window(QStringLiteral("Warming up the fonts and the window system"));
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

// Runs one case at one size in a child process, through the branch of main() that takes two
// arguments, and reads back the line it prints.
Outcome measure(const Case& one, int size)
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(one.name), QString::number(size) });
    if (!run.waitForFinished(childLimitMs)) {
        run.kill();
        // Waits for the killed process to be gone, so that it does not run on beside the next
        // measurement.
        run.waitForFinished();
        return { double(childLimitMs), QStringLiteral("did not finish within %1 s").arg(childLimitMs / 1000) };
    }
    const QString output = QString::fromUtf8(run.readAllStandardOutput()).trimmed();
    bool ok = false;
    // The text up to the first space is the figure and the rest is the note: "12.3 queued 10 of
    // 10" gives 12.3 and "queued 10 of 10". A run that printed no number is reported as -1 with
    // the end of its error output.
    const double stall = output.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    if (!ok)
        return { -1, QStringLiteral("failed: %1").arg(QString::fromUtf8(run.readAllStandardError()).right(300)) };
    return { stall, output.section(QLatin1Char(' '), 1) };
}
} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is built, so this has to come first. Child
    // processes inherit the setting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Checked before the case branch, because "send" with a folder and no files also has two
    // arguments and would be looked up as a case. The files start at index 3, after the program,
    // the mode and the folder.
    if (argc >= 3 && std::string(argv[1]) == "send") {
        QCoreApplication app(argc, argv);
        return sendFiles(QString::fromLocal8Bit(argv[2]), QCoreApplication::arguments().mid(3));
    }
    QApplication app(argc, argv);
    if (argc == 3) {
        QTemporaryDir folder;
        // Set before any case runs, since the cases and the stores they open derive their paths
        // from these variables. The temporary folder lives until this block ends.
        qputenv("HOME", QFile::encodeName(folder.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + "/share"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + "/config"));
        for (const Case& one : cases()) {
            if (QString::fromLatin1(one.name) != QString::fromLocal8Bit(argv[1]))
                continue;
            warmUp();
            const Outcome outcome = one.run(std::atoi(argv[2]));
            std::printf("%.1f %s\n", outcome.stallMs, qPrintable(outcome.note));
            return 0;
        }
        // An unknown case name prints nothing on standard output, which measure() reports as a
        // failed run.
        return 2;
    }
    for (const Case& one : cases()) {
        const Outcome small = measure(one, one.small);
        const Outcome large = measure(one, one.large);
        std::printf("%s: longest stall %.0f ms (%s %s: %.0f ms)%s%s\n", qPrintable(one.label(one.large)), large.stallMs,
            qPrintable(number(one.small)), one.unit, small.stallMs, large.note.isEmpty() ? "" : "; ",
            qPrintable(large.note));
        // Shows each line as soon as its case is done, also when the output goes to a pipe or a
        // file and would otherwise be held back.
        std::fflush(stdout);
    }
    return 0;
}
