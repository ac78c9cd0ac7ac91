#pragma once
// Where a plain text breaks into lines at a width: each line's range of the
// text and its place, as QTextLayout wraps it (at word boundaries, and
// anywhere in a word longer than the width). A line feed starts a new
// paragraph and belongs to no line.
//
// Safe on a worker thread as long as the font is that thread's own (made
// there with QFont::fromString, not a copy of a GUI-thread font): a long
// text is broken off the GUI thread and only its visible lines are shaped
// again for painting.
//
//     const WrappedLines lines = WrappedLines::of(text, font, 480);
//     const WrappedLines::Line& first = lines.lines[lines.lineAt(event->rect().top())];
#include <QFont>
#include <QString>
#include <cstddef>
#include <vector>

namespace mivato {
struct WrappedLines {
    struct Line {
        int start = 0;
        int length = 0;
        qreal top = 0;
        qreal height = 0;
    };

    std::vector<Line> lines; // never empty: an empty text has one empty line
    qreal height = 0;

    static WrappedLines of(const QString& text, const QFont& font, int width);
    // The line at `y`, the first or last for a point above or below the text.
    std::size_t lineAt(qreal y) const;
};
} // namespace mivato
