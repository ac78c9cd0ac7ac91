// Time to import a vocabulary file at the size limit (4 MiB of
// "word,replacement" rows) into an empty vocabulary: detecting the encoding,
// parsing, merging (one new identifier per row) and writing every identifier
// as stored text. Beside it, the cost of the identifiers alone, made the way
// the merge makes them and the way QUuid::createUuid() makes them.
#include "base/CanonicalUuid.h"
#include "text/TextEncodingDetector.h"
#include "text/vocabulary/VocabularyImport.h"
#include "text/vocabulary/VocabularyRules.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <variant>
#include <vector>

using namespace mivato;

namespace {
// Runs work() `runs` times on the steady clock and returns the middle of the sorted times, so one
// slow run does not shift the result. With 9 runs that is index 4, the fifth fastest. `runs` must
// be at least 1, since an empty list has no middle element.
double medianMilliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Distinct pseudo-words: every row adds an entry.
QByteArray importFile(qint64 size)
{
    // The fixed seed gives the same syllables on every start, so figures from two runs of the
    // program describe the same file.
    std::mt19937 random(2024);
    static const char* syllables[] = { "ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "ze", "pu", "dra", "stel" };
    QByteArray bytes;
    bytes.reserve(size);
    // The loop has no end of its own: it stops at the first row that would pass `size`. The file
    // therefore never exceeds the limit and never ends in half a row.
    for (int row = 0;; ++row) {
        QByteArray word;
        for (int n = 2 + int(random() % 3); n > 0; --n)
            word += syllables[random() % 12];
        // The syllables hold no digits, so the row number at the end makes the word unique even
        // when the syllables repeat: "kalo" in rows 7 and 12 becomes "kalo7" and "kalo12".
        word += QByteArray::number(row);
        const QByteArray line = word + ',' + word.toUpper() + '\n';
        if (bytes.size() + line.size() > size)
            break;
        bytes += line;
    }
    return bytes;
}
} // namespace

int main()
{
    const QByteArray bytes = importFile(VocabularyLogic::importSizeLimit);
    const int runs = 9;

    VocabularyLogic::CSVParsed parsed;
    const double parseTime = medianMilliseconds(runs, [&] {
        const auto outcome = TextEncodingDetector::detect(bytes);
        // std::get throws if the parser returns anything but parsed rows, so a refused file ends
        // the benchmark instead of timing a failure. The rows of the last run stay in `parsed` for
        // the merge.
        parsed = std::get<VocabularyLogic::CSVParsed>(VocabularyLogic::parseImportFile(bytes, outcome, true));
    });
    VocabularyLogic::MergeOutcome merged;
    // Each run merges into an empty list, so no run finds the entries of the one before it.
    const double mergeTime = medianMilliseconds(
        runs, [&] { merged = VocabularyLogic::merge(parsed.rows, {}, VocabularyEntry::Source::imported); });
    qsizetype characters = 0;
    const double textTime = medianMilliseconds(runs, [&] {
        // Reset in each run, so the total covers one pass over the entries.
        characters = 0;
        for (const VocabularyEntry& entry : merged.entries)
            characters += canonicalUuidString(entry.id).size();
    });

    const qsizetype count = merged.entries.size();
    const double newIds = medianMilliseconds(runs, [&] {
        for (qsizetype i = 0; i < count; ++i)
            (void)randomUuid();
    });
    const double qtIds = medianMilliseconds(runs, [&] {
        for (qsizetype i = 0; i < count; ++i)
            (void)QUuid::createUuid();
    });
    const double qtText = medianMilliseconds(runs, [&] {
        // `characters` is not reset here and grows over the runs; the end of main() only asks
        // whether it is above zero.
        for (const VocabularyEntry& entry : merged.entries)
            characters += entry.id.toString(QUuid::WithoutBraces).toUpper().size();
    });

    std::printf("import of %lld bytes, %lld rows, %lld added (median of %d)\n", static_cast<long long>(bytes.size()),
        static_cast<long long>(parsed.rows.size()), static_cast<long long>(merged.added), runs);
    std::printf("  detect + parse:             %8.2f ms\n", parseTime);
    std::printf("  merge (one id per row):     %8.2f ms\n", mergeTime);
    std::printf("  ids as stored text:         %8.2f ms\n", textTime);
    // A sum of three medians, not the median of whole imports.
    std::printf("  import total:               %8.2f ms\n", parseTime + mergeTime + textTime);
    std::printf("identifiers alone, %lld of them:\n", static_cast<long long>(count));
    std::printf("  randomUuid():               %8.2f ms\n", newIds);
    std::printf("  QUuid::createUuid():        %8.2f ms\n", qtIds);
    std::printf("  toString().toUpper() text:  %8.2f ms\n", qtText);
    // Using the total in the exit code keeps the text conversions from being dropped as unused
    // work. It is 1 when the merge gave no entries.
    return characters > 0 ? 0 : 1;
}
