/*
 * Joins timed pieces into words in a single pass. A piece that begins with a space, newline or tab
 * closes the word being built and opens the next; any other piece is appended. words() runs
 * spans() and drops the index ranges.
 */
#include "text/WordTimingLogic.h"

namespace mivato::WordTimingLogic {
namespace {
// Only these three mark a word start; a no-break or other Unicode space inside
// a piece belongs to the word.
bool startsWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u' ' || first == u'\n' || first == u'\t';
}
} // namespace

QList<WordSpan> spans(const QList<Segment>& pieces)
{
    QList<WordSpan> result;
    QString current;
    qsizetype firstIndex = 0;
    double startTime = 0;

    // Pieces " Hel" (0.0 to 0.2), "lo" (0.2 to 0.4) and " you" (0.4 to 0.6) give "Hello" from 0.0
    // to 0.4 with range 0 to 2, then "you" with range 2 to 3.
    const auto finish = [&](double endTime, qsizetype endIndex) {
        result.append(WordSpan { current, startTime, endTime, IndexRange { firstIndex, endIndex } });
        current.clear();
    };

    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const Segment& piece = pieces[index];
        if (startsWord(piece.text)) {
            if (!current.isEmpty())
                finish(pieces[index - 1].endTime, index);
            // A piece of whitespace alone trims to nothing: it ends the previous word, and the
            // next piece with text sets the new start.
            current = piece.text.trimmed();
            if (!current.isEmpty()) {
                firstIndex = index;
                startTime = piece.startTime;
            }
        } else {
            if (current.isEmpty()) {
                firstIndex = index;
                startTime = piece.startTime;
            }
            current += piece.text;
        }
    }
    if (!current.isEmpty())
        finish(pieces.back().endTime, pieces.size());
    return result;
}

QList<Word> words(const QList<Segment>& pieces)
{
    QList<Word> result;
    const auto wordSpans = spans(pieces);
    result.reserve(wordSpans.size());
    for (const auto& span : wordSpans)
        result.append(Word { span.text, span.startTime, span.endTime });
    return result;
}
} // namespace mivato::WordTimingLogic
