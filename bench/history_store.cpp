// Figures for the dictation history at 100,000 records: the time to load the
// whole file, the median time of one append with its sync to disk (under the
// file's cross-process lock), and of one outcome update (a whole rewrite).
//   bench_history_store [records] [appends]
#include "history/TranscriptHistory.h"
#include "platform/files/JsonLinesFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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
} // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int appends = argc > 2 ? std::atoi(argv[2]) : 200;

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
