#pragma once
// Reading a vocabulary file the user drops or picks (CSV, semicolon- or
// tab-separated, or one word per line) into rows for the merge, and the words
// around an import: the size limit, every reason a line is skipped, and the
// summary and report after the merge.
#include "text/TextEncodingDetector.h"
#include "text/vocabulary/VocabularyRules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace mivato::VocabularyLogic {
// 4 MiB; a file of exactly this size is still read.
inline constexpr qint64 importSizeLimit = 4'194'304;

struct CSVParsed {
    QList<ParsedRow> rows; // in file order
    QList<SkippedRow> skipped; // in file order
    friend bool operator==(const CSVParsed&, const CSVParsed&) = default;
};

// Nothing could be read; `message` says why.
struct CSVRejected {
    QString message;
    friend bool operator==(const CSVRejected&, const CSVRejected&) = default;
};

using CSVParseResult = std::variant<CSVParsed, CSVRejected>;

// One record as the scanner saw it.
struct RawRecord {
    int line = 1; // where the record starts, 1-based
    QStringList fields;
    bool isUnterminated = false; // the file ended inside a quoted field
    friend bool operator==(const RawRecord&, const RawRecord&) = default;
};

// Splits text into records in one pass, with one character of look-ahead for
// doubled quotes and CR LF. Line breaks inside quoted fields become line feeds
// and still count for the line numbers of the records that follow.
class RecordScanner {
public:
    RecordScanner(QString text, QChar delimiter);
    QList<RawRecord> scan();

private:
    void endLine();
    void consumeLineEnd();
    void appendRun(bool quoted);

    // Every character the scanner acts on is ASCII, so it walks UTF-16 code
    // units; surrogate pairs pass through whole.
    QString scalars;
    QChar delimiter;
    QList<RawRecord> records;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool hasPendingRecord = false;
    int line = 1;
    int recordLine = 1;
    qsizetype index = 0;
};

// The delimiter the first line shows: its first unquoted comma, semicolon or
// tab; the comma when it has none.
QChar chooseDelimiter(QStringView text);

// `outcome` is the detector's for `bytes`; an uncertain outcome is read only
// once the user has confirmed it.
CSVParseResult parseImportFile(const QByteArray& bytes, const TextEncodingDetector::Outcome& outcome, bool confirmed);

QString fileTooLargeMessage(qint64 limitBytes);
QString importSummary(long long added, long long updated, long long unchanged, const QList<SkippedRow>& skipped);
QStringList skippedRowsReport(const QList<SkippedRow>& skipped);
} // namespace mivato::VocabularyLogic
