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

Transcript clean(Transcript transcript)
{
    // Worked in place, and a segment is written only when it changes or
    // moves up past a dropped one: the segments of a long file that need no
    // change are never copied. Every segment is looked at, whatever the whole
    // text needs: engines may put tags only into their timed pieces.
    QList<Segment>& segments = transcript.segments;
    qsizetype kept = 0;
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const Segment& segment = std::as_const(segments)[index];
        QString stripped = strip(segment.text);
        if (stripped.trimmed().isEmpty())
            continue;
        if (kept != index || stripped != segment.text) {
            Segment cleaned { std::move(stripped), segment.startTime, segment.endTime };
            segments[kept] = std::move(cleaned);
        }
        ++kept;
    }
    if (kept < segments.size())
        segments.resize(kept);
    transcript.text = strip(transcript.text).trimmed();
    return transcript;
}
} // namespace mivato::SpecialTokenFilter
