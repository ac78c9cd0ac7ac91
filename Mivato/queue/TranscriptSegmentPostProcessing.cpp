#include "queue/TranscriptSegmentPostProcessing.h"

#include "text/WordTimingLogic.h"

namespace mivato {
namespace {
QString leadingWhiteSpace(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && (text[end] == u' ' || text[end] == u'\n' || text[end] == u'\t'))
        ++end;
    return text.left(end);
}
} // namespace

QList<Segment> postProcessSegments(QList<Segment> segments, const TextPostProcessing& step)
{
    // Worked in place: a word's pieces give way to as many or to one, so a
    // piece that stays only ever moves towards the front, onto one already read.
    qsizetype kept = 0;
    const auto keep = [&](qsizetype index) {
        if (kept != index)
            segments[kept] = std::move(segments[index]);
        ++kept;
    };
    qsizetype next = 0;
    for (const WordTimingLogic::WordSpan& span : WordTimingLogic::spans(segments)) {
        for (; next < span.tokenRange.lowerBound; ++next)
            keep(next);
        const QString processed = step.process(span.text);
        if (processed == span.text) {
            for (; next < span.tokenRange.upperBound; ++next)
                keep(next);
        } else {
            QString text = leadingWhiteSpace(segments[span.tokenRange.lowerBound].text) + processed;
            segments[kept++] = { std::move(text), span.startTime, span.endTime };
        }
        next = span.tokenRange.upperBound;
    }
    for (; next < segments.size(); ++next)
        keep(next);
    segments.resize(kept);
    return segments;
}
} // namespace mivato
