#include "speech/engines/SpecialTokenFilter.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace mivato::SpecialTokenFilter {
namespace {
// Markers are matched on whole user-perceived characters, so a "|" that
// carries a combining mark is not part of a marker.
std::vector<qsizetype> graphemeBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries { 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        boundaries.push_back(finder.position());
    if (boundaries.back() != text.size())
        boundaries.push_back(text.size());
    return boundaries;
}
} // namespace

QString strip(const QString& text)
{
    if (!text.contains(QLatin1String("<|")))
        return text;

    const std::vector<qsizetype> bounds = graphemeBoundaries(text);
    const std::size_t count = bounds.size() - 1;
    auto cluster = [&](std::size_t k) { return QStringView(text).mid(bounds[k], bounds[k + 1] - bounds[k]); };
    auto markerAt = [&](std::size_t k, char16_t first, char16_t second) {
        return k + 1 < count && cluster(k) == QStringView(&first, 1) && cluster(k + 1) == QStringView(&second, 1);
    };

    QString out;
    out.reserve(text.size());
    bool insideTag = false;
    std::size_t k = 0;
    while (k < count) {
        if (!insideTag && markerAt(k, u'<', u'|')) {
            insideTag = true;
            k += 2;
        } else if (insideTag && markerAt(k, u'|', u'>')) {
            insideTag = false;
            k += 2;
        } else {
            if (!insideTag)
                out += cluster(k);
            ++k;
        }
    }
    return out;
}

Transcript clean(const Transcript& transcript)
{
    QList<Segment> segments;
    segments.reserve(transcript.segments.size());
    // Any changed segment counts, not only a dropped one: otherwise tags
    // stripped from segment texts would still reach timed segments and
    // subtitles whenever the whole text happened to need no change.
    bool segmentsChanged = false;
    for (const Segment& segment : transcript.segments) {
        QString stripped = strip(segment.text);
        if (stripped.trimmed().isEmpty()) {
            segmentsChanged = true;
            continue;
        }
        if (stripped != segment.text)
            segmentsChanged = true;
        segments.append({ std::move(stripped), segment.startTime, segment.endTime });
    }
    const QString text = strip(transcript.text).trimmed();
    if (text == transcript.text && !segmentsChanged)
        return transcript;
    return { text, std::move(segments) };
}
} // namespace mivato::SpecialTokenFilter
