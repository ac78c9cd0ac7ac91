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

QList<Segment> postProcessSegments(const QList<Segment>& segments, const TextPostProcessing& step)
{
    QList<Segment> result;
    qsizetype next = 0;
    for (const WordTimingLogic::WordSpan& span : WordTimingLogic::spans(segments)) {
        for (; next < span.tokenRange.lowerBound; ++next)
            result.append(segments[next]);
        const QString processed = step.process(span.text);
        if (processed == span.text) {
            for (; next < span.tokenRange.upperBound; ++next)
                result.append(segments[next]);
        } else {
            result.append({ leadingWhiteSpace(segments[span.tokenRange.lowerBound].text) + processed, span.startTime,
                span.endTime });
        }
        next = span.tokenRange.upperBound;
    }
    for (; next < segments.size(); ++next)
        result.append(segments[next]);
    return result;
}
} // namespace mivato
