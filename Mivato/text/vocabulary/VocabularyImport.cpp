/*
 * Turns the bytes of an import file into vocabulary rows and words the results. `parseImportFile`
 * checks the size, settles the text, refuses NUL characters, picks a delimiter and runs a
 * `RecordScanner`, then sorts the records into rows and skips. The scanner keeps its position and
 * open field in members that are not reset, so one scanner serves one `scan`. A bad line becomes a
 * skip with its line number, while a problem with the whole file becomes a `CSVRejected`.
 */
#include "text/vocabulary/VocabularyImport.h"

#include "base/Localized.h"

namespace mivato::VocabularyLogic {
namespace {
constexpr QChar quote = u'"';
constexpr QChar lineFeed = u'\n';
constexpr QChar carriageReturn = u'\r';

bool isLineEnd(QChar character)
{
    return character == lineFeed || character == carriageReturn;
}

void turnIntoRows(const QList<RawRecord>& records, qsizetype from, CSVParsed& result)
{
    for (qsizetype i = from; i < records.size(); ++i) {
        const RawRecord& record = records[i];
        // Tested first, since an unclosed field may have swallowed the lines after it and the
        // field count then says nothing.
        if (record.isUnterminated) {
            result.skipped.append(
                { record.line, Localized::string("The quoted field is never closed before the end of the file.") });
        } else if (record.fields.size() >= 3) {
            result.skipped.append({ record.line,
                Localized::string(
                    "Expected 2 columns (word, replacement), found %lld.", { (long long)record.fields.size() }) });
        } else if (record.fields.isEmpty() || record.fields[0].trimmed().isEmpty()) {
            result.skipped.append({ record.line, Localized::string("The word column is empty.") });
        } else {
            // A single column gives an empty replacement, which makes the row a term. The fields
            // go on untrimmed.
            result.rows.append(
                { record.line, record.fields[0], record.fields.size() > 1 ? record.fields[1] : QString() });
        }
    }
}

bool isHeader(const RawRecord& record)
{
    if (record.fields.isEmpty() || record.fields[0].trimmed().toLower() != u"word")
        return false;
    // Further columns are not looked at, so `word,replacement,notes` is a header too.
    return record.fields.size() == 1 || record.fields[1].trimmed().toLower() == u"replacement";
}

QString worded(long long count, const char* one, const char* many)
{
    return count == 1 ? Localized::string(one) : Localized::string(many, { count });
}
} // namespace

RecordScanner::RecordScanner(QString text, QChar delimiter)
    : scalars(std::move(text))
    , delimiter(delimiter)
{
}

void RecordScanner::consumeLineEnd()
{
    const QChar* data = scalars.constData();
    // CR LF is stepped over as one break, so the line number rises by one, as it does for a lone
    // CR or LF.
    if (data[index] == carriageReturn && index + 1 < scalars.size() && data[index + 1] == lineFeed)
        ++index;
    ++index;
    ++line;
}

void RecordScanner::endLine()
{
    if (hasPendingRecord) {
        fields.append(field);
        records.append({ recordLine, fields, false });
    }
    field.clear();
    fields.clear();
    hasPendingRecord = false;
    consumeLineEnd();
    recordLine = line;
}

// Takes the characters up to the next one the scanner acts on in one piece
// rather than one by one.
void RecordScanner::appendRun(bool quoted)
{
    const qsizetype from = index;
    const QChar* data = scalars.constData();
    // Both callers have ruled out a stopping character at `index`, so each call moves on by at
    // least one and `scan` cannot stall.
    while (index < scalars.size()) {
        const QChar character = data[index];
        if (character == quote || isLineEnd(character) || (!quoted && character == delimiter))
            break;
        ++index;
    }
    field.append(QStringView(data + from, index - from));
}

QList<RawRecord> RecordScanner::scan()
{
    const qsizetype size = scalars.size();
    const QChar* data = scalars.constData();
    while (index < size) {
        const QChar character = data[index];
        if (inQuotes) {
            if (character == quote) {
                // A doubled quote is one literal quote and keeps the field open: `"a""b"` gives
                // `a"b`.
                if (index + 1 < size && data[index + 1] == quote) {
                    field += quote;
                    index += 2;
                } else {
                    inQuotes = false;
                    ++index;
                }
            } else if (isLineEnd(character)) {
                field += lineFeed;
                consumeLineEnd();
            } else {
                appendRun(true);
            }
            continue;
        }
        // A quote opens quoting in mid-field too, so with a comma delimiter `a"b,c"` is the single
        // field `ab,c`. It also marks the record as pending, so a line holding only `""` is
        // reported as an empty word rather than dropped as blank.
        if (character == quote) {
            inQuotes = true;
            hasPendingRecord = true;
            ++index;
        } else if (character == delimiter) {
            fields.append(field);
            field.clear();
            hasPendingRecord = true;
            ++index;
        } else if (isLineEnd(character)) {
            endLine();
        } else {
            appendRun(false);
            hasPendingRecord = true;
        }
    }
    // Text without a final line break leaves its last record open here; one that ends inside
    // quotes is marked unterminated.
    if (hasPendingRecord || inQuotes) {
        fields.append(field);
        records.append({ recordLine, fields, inQuotes });
    }
    return records;
}

QChar chooseDelimiter(QStringView text)
{
    bool inQuotes = false;
    for (QChar character : text) {
        if (character == quote) {
            // A doubled quote flips the state twice and leaves it as it was. In `"a,b";c` the
            // comma is passed over and the semicolon is chosen.
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            if (isLineEnd(character))
                break;
            if (character == u',' || character == u';' || character == u'\t')
                return character;
        }
    }
    return u',';
}

CSVParseResult parseImportFile(const QByteArray& bytes, const TextEncodingDetector::Outcome& outcome, bool confirmed)
{
    if (bytes.size() > importSizeLimit)
        return CSVRejected { fileTooLargeMessage(importSizeLimit) };

    QString text;
    if (const auto* decoded = std::get_if<TextEncodingDetector::Decoded>(&outcome)) {
        text = decoded->text;
    } else {
        const auto& uncertain = std::get<TextEncodingDetector::Uncertain>(outcome);
        if (!confirmed)
            return CSVRejected { uncertain.message };
        auto confirmedText = TextEncodingDetector::decodeConfirmed(bytes);
        // Even after confirmation the decoding can fail; the detector's message then serves as the
        // reason.
        if (!confirmedText)
            return CSVRejected { uncertain.message };
        text = std::move(*confirmedText);
    }

    if (text.contains(QChar(u'\0')))
        return CSVRejected { Localized::string("The file is not text: it contains binary data. Export the vocabulary "
                                               "as CSV and import it again.") };

    // Chosen before the next line moves `text` into the scanner.
    const QChar delimiter = chooseDelimiter(text);
    const QList<RawRecord> records = RecordScanner(std::move(text), delimiter).scan();

    CSVParsed result;
    if (!records.isEmpty() && isHeader(records.front())) {
        turnIntoRows(records, 1, result);
        // Returns only if something follows the header. Otherwise the line is read again as a
        // rule, so a file holding only `word` imports the word `word`.
        if (!result.rows.isEmpty() || !result.skipped.isEmpty())
            return result;
    }
    turnIntoRows(records, 0, result);
    return result;
}

QString fileTooLargeMessage(qint64 limitBytes)
{
    return Localized::string("The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.",
        { (long long)(limitBytes / 1'048'576) });
}

QString importSummary(long long added, long long updated, long long unchanged, const QList<SkippedRow>& skipped)
{
    QStringList parts;
    if (added > 0)
        parts.append(worded(added, "1 entry added", "%lld entries added"));
    if (updated > 0)
        parts.append(worded(updated, "1 entry updated", "%lld entries updated"));
    if (unchanged > 0)
        parts.append(worded(unchanged, "1 entry unchanged", "%lld entries unchanged"));
    if (parts.isEmpty())
        return skipped.isEmpty() ? Localized::string("Nothing to import: the file has no entries.")
                                 : Localized::string("No entries imported.");
    return parts.join(QStringLiteral(", ")) + u'.';
}

QStringList skippedRowsReport(const QList<SkippedRow>& skipped)
{
    if (skipped.isEmpty())
        return {};
    constexpr qsizetype shown = 10;
    const auto count = (long long)skipped.size();
    QStringList lines { worded(count, "1 line could not be read:", "%lld lines could not be read:") };
    for (qsizetype i = 0; i < skipped.size() && i < shown; ++i)
        lines.append(Localized::string("Line %lld: %@", { (long long)skipped[i].line, skipped[i].reason }));
    // With 12 skips, 10 are listed and this line stands for the other 2.
    if (count > shown)
        lines.append(worded(count - shown, "\u2026and 1 more line.", "\u2026and %lld more lines."));
    return lines;
}
} // namespace mivato::VocabularyLogic
