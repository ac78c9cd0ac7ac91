// The text formats users bring in and take out: importing a vocabulary file at
// the 4 MiB limit, and turning a one-hour transcript into subtitles.
#include "text/SubtitleLogic.h"
#include "text/TextEncodingDetector.h"
#include "text/WordTimingLogic.h"
#include "text/vocabulary/VocabularyImport.h"
#include "text/vocabulary/VocabularyImportFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace mivato;

namespace {
// A spreadsheet export of exactly 4 MiB: a header, then word/replacement rows
// in mixed scripts, some quoted.
QByteArray vocabularyFile()
{
    QByteArray bytes("word,replacement\r\n");
    // The loop has no end condition; it stops at the first row that would pass the limit. The row
    // number inside each word keeps all words distinct, so the merge meets no duplicates.
    for (int row = 0;; ++row) {
        QByteArray line;
        switch (row % 4) {
        case 0:
            line = "kubernetes" + QByteArray::number(row) + ",Kubernetes " + QByteArray::number(row) + "\r\n";
            break;
        case 1:
            // The semicolon only separates the two columns in the template and is turned into a
            // comma afterwards.
            line = QStringLiteral("питер%1;Санкт-Петербург\r\n").arg(row).toUtf8().replace(';', ',');
            break;
        case 2:
            // A quoted field with a comma and doubled quotes inside: it stands for New York, "NY".
            line = "\"new york " + QByteArray::number(row) + "\",\"New York, \"\"NY\"\"\"\r\n";
            break;
        default:
            // A row with a word and no replacement column.
            line = "devops" + QByteArray::number(row) + "\r\n";
            break;
        }
        if (bytes.size() + line.size() > VocabularyLogic::importSizeLimit)
            break;
        bytes += line;
    }
    // Spaces fill what the last whole row left free, so the size is exactly the limit and not a
    // byte over.
    return bytes + QByteArray(VocabularyLogic::importSizeLimit - bytes.size(), ' ');
}

// Converts through the iconv command. Closing the write channel tells iconv that its input has
// ended; without that it would wait for more and waitForFinished(-1), which has no timeout, would
// not return. Cyrillic letters shrink from two bytes to one, so "питер" goes from 10 bytes to 5.
QByteArray windows1251(const QByteArray& utf8)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), { "-f", "UTF-8", "-t", "WINDOWS-1251" });
    iconv.waitForStarted();
    iconv.write(utf8);
    iconv.closeWriteChannel();
    iconv.waitForFinished(-1);
    return iconv.readAllStandardOutput();
}

// Read from disk, detect the encoding, parse the rows, merge them into an
// empty vocabulary: everything an import does but the final save.
void importFile(benchmark::State& state, const QByteArray& contents)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("vocabulary.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(contents);
    // Closing flushes the buffered bytes, so the timed reads find the whole file. All of this
    // setup stays outside the timed loop.
    file.close();
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto read = VocabularyImportFile::read(path);
        // std::get throws if the read or the parse gave another alternative, so a failed import
        // stops the benchmark instead of being timed as a quick one.
        const auto& bytes = std::get<QByteArray>(read);
        const auto parsed = VocabularyLogic::parseImportFile(bytes, TextEncodingDetector::detect(bytes), false);
        const auto& csv = std::get<VocabularyLogic::CSVParsed>(parsed);
        const auto merged = VocabularyLogic::merge(csv.rows, {}, VocabularyEntry::Source::imported);
        rows = csv.rows.size();
        benchmark::DoNotOptimize(merged.entries.size());
    }
    state.counters["bytes"] = double(contents.size());
    state.counters["rows"] = double(rows);
}

void importUtf8(benchmark::State& state)
{
    importFile(state, vocabularyFile());
}

void importWindows1251(benchmark::State& state)
{
    QByteArray legacy = windows1251(vocabularyFile());
    // The conversion made the file shorter, so it is padded back to the limit. Both import
    // benchmarks thus read the same number of bytes and hold the same rows.
    legacy += QByteArray(VocabularyLogic::importSizeLimit - legacy.size(), ' ');
    importFile(state, legacy);
}

// Only detecting and parsing, without the file and the merge.
void parseOnly(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        const auto parsed = VocabularyLogic::parseImportFile(bytes, TextEncodingDetector::detect(bytes), false);
        benchmark::DoNotOptimize(std::get<VocabularyLogic::CSVParsed>(parsed).rows.size());
    }
}

void parseUtf8(benchmark::State& state)
{
    parseOnly(state, vocabularyFile());
}

void parseWindows1251(benchmark::State& state)
{
    // Not padded here, so this input has the same rows as parseUtf8 but fewer bytes.
    parseOnly(state, windows1251(vocabularyFile()));
}

// One hour of speech at 150 words a minute, as a word-piece recogniser
// reports it: most words in one piece, every third in two.
QList<Segment> oneHourOfPieces()
{
    // Twenty entries, matching the i % 20 below; the two must change together.
    static const char* const vocabulary[] = { "the", "quarterly", "numbers", "look", "better", "than", "we",
        "expected,", "so", "let's", "move", "on", "to", "hiring", "and", "the", "roadmap.", "Schön", "naïve", "café" };
    QList<Segment> pieces;
    double time = 0;
    for (int i = 0; time < 3600; ++i) {
        const QString word = QString::fromUtf8(vocabulary[i % 20]);
        const double length = 0.4;
        // Words of three letters or fewer stay whole even on a third turn. At i = 21 the word is
        // "quarterly", split into " quar" and "terly", each lasting 0.2 s. The leading space marks
        // the start of a word, and a piece without it continues the one before.
        if (i % 3 == 0 && word.size() > 3) {
            const qsizetype half = word.size() / 2;
            pieces.append({ u' ' + word.left(half), time, time + length / 2 });
            pieces.append({ word.mid(half), time + length / 2, time + length });
        } else {
            pieces.append({ u' ' + word, time, time + length });
        }
        // A word takes 0.4 s, which is 150 a minute. After every 40th word the clock moves on by
        // 2.0 s instead, leaving 1.6 s of silence, so 40 words fill 17.6 s and the hour holds a
        // little over 8000 words.
        time += i % 40 == 39 ? 2.0 : length; // a pause now and then
    }
    return pieces;
}

// Times the whole chain: pieces are joined into timed words, words are grouped into cues, and the
// same cues are rendered as SRT, WebVTT and plain text. Building the pieces is left out of the
// timing.
void subtitlesForOneHour(benchmark::State& state)
{
    const QList<Segment> pieces = oneHourOfPieces();
    qsizetype cues = 0;
    qsizetype words = 0;
    for (auto _ : state) {
        const auto timed = WordTimingLogic::words(pieces);
        const auto built = SubtitleLogic::buildCues(timed);
        const QString srt = SubtitleLogic::renderSRT(built);
        const QString vtt = SubtitleLogic::renderWebVTT(built);
        const QString text = SubtitleLogic::renderPlainText(built);
        // Using the three sizes keeps the compiler from dropping the rendering as unused work.
        benchmark::DoNotOptimize(srt.size() + vtt.size() + text.size());
        cues = built.size();
        words = timed.size();
    }
    state.counters["words"] = double(words);
    state.counters["cues"] = double(cues);
}
} // namespace

BENCHMARK(importUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(importWindows1251)->Unit(benchmark::kMillisecond);
BENCHMARK(parseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(parseWindows1251)->Unit(benchmark::kMillisecond);
BENCHMARK(subtitlesForOneHour)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Created before the benchmarks and alive until they end, so the Qt classes they use, QProcess
    // among them, run with an application object in place.
    QCoreApplication app(argc, argv);
    // Takes the library's own --benchmark_ options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
