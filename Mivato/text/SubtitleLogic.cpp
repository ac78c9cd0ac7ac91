/*
 * Groups timed words into cues within the line and duration limits, halves groups that read too
 * fast, and renders the result. buildCues() sends each group from makeCues() through
 * splitForReadingSpeed() and wraps the parts afresh, since halving changes the line breaks. A
 * single word cannot be divided, so one that breaks the line length or reading speed limit is kept
 * and marked.
 */
#include "text/SubtitleLogic.h"

#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>

namespace mivato::SubtitleLogic {
namespace {
qsizetype characterCount(const QString& text)
{
    // Plain ASCII without CR has one character per code unit; "\r\n" is one
    // grapheme and everything else needs the boundary rules.
    bool simple = true;
    for (QChar unit : text) {
        if (unit.unicode() >= 0x80 || unit == u'\r') {
            simple = false;
            break;
        }
    }
    if (simple)
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder returns -1 past the end; each position above zero closes one character.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

double span(const QList<Word>& words)
{
    // Needs at least one word; callers check or guarantee this.
    return words.back().endTime - words.front().startTime;
}

void appendDigits(QString& out, long long value, int width)
{
    // The width is a minimum: with width 2, 5 becomes "05" and 123 stays "123".
    const QString digits = QString::number(value);
    for (qsizetype i = digits.size(); i < width; ++i)
        out += u'0';
    out += digits;
}

QString escapedForSRT(QString line)
{
    // "-->" separates the two times of a cue, so within a text line it could be read as a timing
    // line.
    return line.replace(QStringLiteral("-->"), QStringLiteral("\u2192"));
}

QString escapedForWebVTT(QString line)
{
    // The ampersand must go before "<"; the other way round, the "&lt;" just written would turn
    // into "&amp;lt;".
    return line.replace(QStringLiteral("-->"), QStringLiteral("\u2192"))
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"));
}
} // namespace

double readingSpeed(const QList<Word>& words, double minimumDuration)
{
    // Starts with the spaces between the words, one fewer than there are words. "Hello world"
    // within half a second, at a minimum of 0.833, counts 11 characters and reads at about 13.2
    // per second.
    qsizetype characters = words.isEmpty() ? 0 : words.size() - 1;
    for (const auto& word : words)
        characters += characterCount(word.text);
    double duration = minimumDuration;
    if (!words.isEmpty() && span(words) > minimumDuration)
        duration = span(words);
    if (duration > 0)
        return double(characters) / duration;
    return std::numeric_limits<double>::infinity();
}

QStringList wrapLines(const QList<Word>& words, int maxLineLength)
{
    QStringList lines;
    QString current;
    qsizetype currentLength = 0;
    // Fills each line as far as it goes. With a limit of 10, "Hello" and "world" need 5 + 1 + 5 =
    // 11 and take two lines. A word longer than the limit gets a line of its own, uncut.
    for (const auto& word : words) {
        const qsizetype length = characterCount(word.text);
        if (current.isEmpty()) {
            current = word.text;
            currentLength = length;
        } else if (currentLength + 1 + length > maxLineLength) {
            lines.append(current);
            current = word.text;
            currentLength = length;
        } else {
            current += u' ';
            current += word.text;
            currentLength += 1 + length;
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QList<QList<Word>> makeCues(const QList<Word>& words, int maxLineLength, int maxLines, double maxDuration)
{
    QList<QList<Word>> groups;
    QList<Word> group;
    for (const auto& word : words) {
        QList<Word> candidate = group;
        candidate.append(word);
        // A lone word is accepted whatever its length or duration. Otherwise an empty group would
        // be stored before it, and no group could ever hold it.
        const bool accepted = candidate.size() == 1
            || (wrapLines(candidate, maxLineLength).size() <= maxLines && span(candidate) <= maxDuration);
        if (accepted) {
            group = std::move(candidate);
        } else {
            groups.append(group);
            group = { word };
        }
    }
    if (!group.isEmpty())
        groups.append(group);
    return groups;
}

QList<QList<Word>> splitForReadingSpeed(const QList<Word>& words, double maxCharactersPerSecond, double minimumDuration)
{
    if (words.size() < 2 || readingSpeed(words, minimumDuration) <= maxCharactersPerSecond)
        return { words };
    // Five words split into two and three. Both halves are non-empty and shorter than the input,
    // so the recursion ends, at single words if need be.
    const qsizetype half = words.size() / 2;
    auto result = splitForReadingSpeed(words.first(half), maxCharactersPerSecond, minimumDuration);
    result += splitForReadingSpeed(words.sliced(half), maxCharactersPerSecond, minimumDuration);
    return result;
}

QList<Cue> buildCues(const QList<Word>& words, const CueLimits& limits)
{
    QList<Cue> cues;
    for (const auto& group : makeCues(words, limits.maxLineLength, limits.maxLines, limits.maxCueDuration)) {
        for (const auto& part : splitForReadingSpeed(group, limits.maxCharactersPerSecond, limits.minimumDuration)) {
            Cue cue;
            cue.lines = wrapLines(part, limits.maxLineLength);
            for (const auto& line : cue.lines) {
                if (characterCount(line) > limits.maxLineLength)
                    cue.violations.insert(ReadabilityViolation::lineTooLong);
            }
            if (readingSpeed(part, limits.minimumDuration) > limits.maxCharactersPerSecond)
                cue.violations.insert(ReadabilityViolation::readingTooFast);
            cue.start = part.front().startTime;
            // A short cue is held on screen for the minimum: words from 10.0 to 10.2 with a
            // minimum of 0.833 end at 10.833. readingSpeed() reckons with the same floor.
            const double shortest = cue.start + limits.minimumDuration;
            cue.end = part.back().endTime > shortest ? part.back().endTime : shortest;
            cues.append(std::move(cue));
        }
    }
    return cues;
}

QString timestamp(double seconds, QChar separator)
{
    // Transcripts hold finite times; anything else renders as the start, and a
    // time beyond a million hours is held there rather than overflowing.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Rounding comes before the split into units, so 59.9996 seconds becomes 00:01:00 and never
    // shows 60 in the seconds field.
    const long long milliseconds = std::llround(std::fmin(seconds, 3.6e9) * 1000);
    QString out;
    out.reserve(12);
    appendDigits(out, milliseconds / 3'600'000, 2);
    out += u':';
    // Whole hours are taken out of the total minutes, and below whole minutes out of the total
    // seconds. 3,725,042 ms gives 1 hour, 62 - 60 = 2 minutes, 3725 - 3720 = 5 seconds and 042.
    appendDigits(out, milliseconds / 60'000 - (milliseconds / 3'600'000) * 60, 2);
    out += u':';
    appendDigits(out, milliseconds / 1'000 - (milliseconds / 60'000) * 60, 2);
    out += separator;
    appendDigits(out, milliseconds % 1'000, 3);
    return out;
}

QString renderSRT(const QList<Cue>& cues)
{
    QStringList blocks;
    blocks.reserve(cues.size());
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const Cue& cue = cues[i];
        // SubRip numbers its cues from 1 and writes a comma before the milliseconds.
        QStringList parts { QString::number(i + 1),
            timestamp(cue.start, u',') + QStringLiteral(" --> ") + timestamp(cue.end, u',') };
        for (const auto& line : cue.lines)
            parts.append(escapedForSRT(line));
        blocks.append(parts.join(u'\n'));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString renderWebVTT(const QList<Cue>& cues)
{
    QStringList blocks;
    blocks.reserve(cues.size());
    for (const Cue& cue : cues) {
        QStringList lines;
        for (const auto& line : cue.lines)
            lines.append(escapedForWebVTT(line));
        // WebVTT writes a dot before the milliseconds; the cues carry no numbers here.
        blocks.append(timestamp(cue.start, u'.') + QStringLiteral(" --> ") + timestamp(cue.end, u'.') + u'\n'
            + lines.join(u'\n'));
    }
    return QStringLiteral("WEBVTT\n\n") + blocks.join(QStringLiteral("\n\n"));
}

QString renderPlainText(const QList<Cue>& cues)
{
    QStringList texts;
    texts.reserve(cues.size());
    // One row per cue, with the cue's line breaks turned into spaces.
    for (const Cue& cue : cues)
        texts.append(cue.lines.join(u' '));
    return texts.join(u'\n');
}
} // namespace mivato::SubtitleLogic
