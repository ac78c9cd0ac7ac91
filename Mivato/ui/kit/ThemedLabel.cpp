/*
 * Keeps a label's palette in step with its tone at paint time and shortens its text when asked to.
 * Ordinary labels are left to QLabel's own painting; eliding ones are drawn here, so text() still
 * returns the full string.
 */
#include "ui/kit/ThemedLabel.h"

#include <QPainter>

namespace mivato {
ThemedLabel::ThemedLabel(const QString& text, MivatoTheme::SemanticTone tone, QWidget* parent)
    : QLabel(parent)
    , tone_(tone)
{
    // Plain text before the text goes in: no moment in which markup is read.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void ThemedLabel::setTone(MivatoTheme::SemanticTone tone)
{
    tone_ = tone;
    update();
}

void ThemedLabel::setElideMode(Qt::TextElideMode mode)
{
    elideMode_ = mode;
    // The mode changes the minimum width, so the layout has to ask again.
    updateGeometry();
    update();
}

bool ThemedLabel::elides() const
{
    // A wrapping label breaks its text instead, so the elide mode has no effect on it.
    return elideMode_ != Qt::ElideNone && !wordWrap();
}

QSize ThemedLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    if (!elides())
        return full;
    const QMargins m = contentsMargins();
    // Only the width shrinks, to the ellipsis and the margins; the height stays QLabel's.
    return { fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right(), full.height() };
}

void ThemedLabel::paintEvent(QPaintEvent* event)
{
    const QColor color = MivatoTheme::color(tone_).in(this);
    // Setting a palette asks for another paint, so doing it without this check would repaint
    // without end.
    if (palette().color(QPalette::WindowText) != color) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        p.setColor(QPalette::Text, color);
        setPalette(p);
    }
    if (!elides()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(color);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), elideMode_, area.width());
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine, shown);
}
} // namespace mivato
