#include "ui/kit/WrappedLines.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace mivato {
namespace {
// A paragraph is shaped a window at a time, so a paragraph of a megabyte
// never holds a megabyte of glyphs. A line depends only on the text from its
// start, so every line of a window but the last is final; the next window
// starts at that last line.
constexpr int windowLength = 16 * 1024;

void breakParagraph(const QString& text, int from, int to, const QFont& font, int width, WrappedLines& result)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int start = from;
    do {
        const int end = std::min(to, start + windowLength);
        QTextLayout layout(text.mid(start, end - start), font);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<WrappedLines::Line> window;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            window.push_back({ start + line.textStart(), line.textLength(), 0, line.height() });
        }
        layout.endLayout();
        if (window.empty())
            window.push_back({ start, 0, 0, QFontMetricsF(font).lineSpacing() });
        const bool last = end == to || window.size() == 1;
        const int next = last ? to : window.back().start;
        if (!last)
            window.pop_back();
        for (WrappedLines::Line& line : window) {
            line.top = result.height;
            result.height += line.height;
            result.lines.push_back(line);
        }
        start = next;
    } while (start < to);
}
} // namespace

WrappedLines WrappedLines::of(const QString& text, const QFont& font, int width)
{
    WrappedLines result;
    width = std::max(1, width);
    int from = 0;
    while (true) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), from);
        const int to = feed < 0 ? int(text.size()) : int(feed);
        if (to == from) {
            result.lines.push_back({ from, 0, result.height, QFontMetricsF(font).lineSpacing() });
            result.height += result.lines.back().height;
        } else {
            breakParagraph(text, from, to, font, width, result);
        }
        if (feed < 0)
            break;
        from = to + 1;
    }
    return result;
}

std::size_t WrappedLines::lineAt(qreal y) const
{
    const auto after = std::upper_bound(
        lines.begin(), lines.end(), y, [](qreal value, const Line& line) { return value < line.top; });
    return after == lines.begin() ? 0 : std::size_t(after - lines.begin()) - 1;
}
} // namespace mivato
