// Figures for the dictation history at 100,000 records: the time to load the
// whole file, the median time of one append with its sync to disk (under the
// file's cross-process lock), and of one outcome update (a whole rewrite).
// Then history_list as an AI client calls it through the MCP tools: the first
// call, the median of the next ones, a call after another writer appended and
// one after an outcome update, and the resident size before and after the
// calls; once over the store as the application holds it and once over a
// reader that can only load the whole history, as every call once did.
//   bench_history_store [records] [appends] [calls]
#include "ProcessStatus.h"
#include "history/TranscriptHistory.h"
#include "mcp/MCPHistoryTools.h"
#include "platform/files/JsonLinesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

using namespace mivato;

namespace {
TranscriptRecord sampleRecord(int i)
{
    TranscriptRecord record;
    record.date = QDateTime::fromSecsSinceEpoch(1700000000 + i, Qt::UTC);
    record.text = QStringLiteral("Dictated sentence number %1, with a few words to make it a realistic length.").arg(i);
    record.outcome = TranscriptDeliveryOutcome::delivered();
    record.targetApplication = QStringLiteral("Text Editor");
    record.duration = 3.5;
    return record;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double residentMB()
{
    return double(processStatusField("VmRSS:")) / 1024.0;
}

// The history as a reader that knows nothing but loading all of it.
class WholeLoadReader : public TranscriptHistoryReading {
public:
    explicit WholeLoadReader(const QString& path)
        : history_(path)
    {
    }
    std::vector<TranscriptRecord> load() override { return history_.load(); }

private:
    TranscriptHistory history_;
};

struct ListFigures {
    double first = 0;
    double median = 0;
    double fastest = 0;
    double slowest = 0;
    double afterAppend = 0;
    double afterUpdate = 0;
    double residentBefore = 0;
    double residentAfterFirst = 0;
    double residentAfter = 0;
};

// `calls` history_list calls over `reader`; another history object on `path`
// then appends a record and updates its outcome, and one call follows each.
ListFigures historyListFigures(
    const std::shared_ptr<TranscriptHistoryReading>& reader, const QString& path, int calls, int records)
{
    MCPHistoryTools tools(reader, nullptr, nullptr, [] { return true; });
    const auto timedCall = [&tools] {
        QElapsedTimer timer;
        timer.start();
        auto calling
            = tools.call({ 4, { "bench", std::nullopt }, "history_list", MCPValue::object({}), "bench" }, {}, {});
        const MCPToolOutcome outcome = QCoro::waitFor(calling);
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        const auto* answer = std::get_if<MCPToolOutcome::Text>(&outcome.value);
        if (!answer || answer->text.rfind("50 of ", 0) != 0) {
            std::fprintf(stderr, "history_list did not list 50 dictations\n");
            std::exit(3);
        }
        return elapsed;
    };
    ListFigures figures;
    figures.residentBefore = residentMB();
    figures.first = timedCall();
    figures.residentAfterFirst = residentMB();
    std::vector<double> times;
    for (int i = 0; i < calls; ++i)
        times.push_back(timedCall());
    figures.residentAfter = residentMB();
    figures.median = median(times);
    figures.fastest = *std::min_element(times.begin(), times.end());
    figures.slowest = *std::max_element(times.begin(), times.end());

    TranscriptHistory writer(path);
    const TranscriptRecord added = sampleRecord(records);
    writer.append(added);
    figures.afterAppend = timedCall();
    writer.updateOutcome(added.id, TranscriptDeliveryOutcome::pending());
    figures.afterUpdate = timedCall();
    return figures;
}

void printListFigures(const char* reader, const ListFigures& figures, int calls)
{
    std::printf("  %s:\n", reader);
    std::printf("    first call %.1f ms; median %.2f ms (min %.2f, max %.2f) over %d calls\n", figures.first,
        figures.median, figures.fastest, figures.slowest, calls);
    std::printf("    after another writer's append %.2f ms; after an outcome update %.1f ms\n", figures.afterAppend,
        figures.afterUpdate);
    std::printf("    resident size %.1f MB before the calls, %.1f MB after the first, %.1f MB after all (%+.1f MB)\n",
        figures.residentBefore, figures.residentAfterFirst, figures.residentAfter,
        figures.residentAfter - figures.residentBefore);
}
} // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int appends = argc > 2 ? std::atoi(argv[2]) : 200;
    const int calls = argc > 3 ? std::atoi(argv[3]) : 50;
    QCoreApplication app(argc, argv);

    // In the build tree rather than /tmp, which may live in memory and sync for free.
    QTemporaryDir folder(QStringLiteral(MIVATO_BINARY_DIR "/bench-history-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/history.jsonl");
    {
        QByteArray content;
        for (int i = 0; i < records; ++i)
            content += JsonLinesFile::encode(toJson(sampleRecord(i))) + '\n';
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return 1;
        std::printf("history.jsonl: %d records, %.1f MB\n", records, double(content.size()) / 1e6);
    }

    // Before the figures below, whose loads would leave the heap grown.
    std::printf("history_list (limit 50) at %d records:\n", records);
    const QString indexedCopy = folder.path() + QStringLiteral("/indexed.jsonl");
    const QString wholeCopy = folder.path() + QStringLiteral("/whole.jsonl");
    if (!QFile::copy(path, indexedCopy) || !QFile::copy(path, wholeCopy))
        return 1;
    const ListFigures indexed
        = historyListFigures(std::make_shared<TranscriptHistory>(indexedCopy), indexedCopy, calls, records);
    printListFigures("the store", indexed, calls);
    const ListFigures whole
        = historyListFigures(std::make_shared<WholeLoadReader>(wholeCopy), wholeCopy, calls, records);
    printListFigures("a whole load per call", whole, calls);
    std::printf("  median call: %.0fx faster; growth over the calls: %+.1f MB against %+.1f MB\n",
        whole.median / indexed.median, indexed.residentAfter - indexed.residentBefore,
        whole.residentAfter - whole.residentBefore);

    TranscriptHistory history(path);
    std::vector<double> loads;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::size_t loaded = history.load().size();
        loads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (loaded != std::size_t(records))
            return 2;
    }
    std::printf("load: median %.1f ms (min %.1f, max %.1f) over %zu runs\n", median(loads),
        *std::min_element(loads.begin(), loads.end()), *std::max_element(loads.begin(), loads.end()), loads.size());

    std::vector<double> times;
    for (int i = 0; i < appends; ++i) {
        const TranscriptRecord record = sampleRecord(records + i);
        QElapsedTimer timer;
        timer.start();
        history.append(record);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("append with fsync: median %.3f ms (min %.3f, max %.3f) over %d appends\n", median(times),
        *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()), appends);

    // The record in the middle of the file: every line is looked at, one is edited as text.
    const QUuid middle = history.load()[std::size_t(records / 2)].id;
    std::vector<double> updates;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        history.updateOutcome(
            middle, i % 2 ? TranscriptDeliveryOutcome::pending() : TranscriptDeliveryOutcome::delivered());
        updates.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("outcome update (rewrite with fsync): median %.1f ms (min %.1f, max %.1f) over %zu updates\n",
        median(updates), *std::min_element(updates.begin(), updates.end()),
        *std::max_element(updates.begin(), updates.end()), updates.size());
    return 0;
}
