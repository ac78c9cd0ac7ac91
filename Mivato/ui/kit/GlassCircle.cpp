/*
 * Paints the translucent circle and the symbol that the round icon buttons share. Both are centred
 * in the bounds and sized from the shorter side, so they stay concentric even when the bounds are
 * not square.
 */
#include "ui/kit/GlassCircle.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QPainter>
#include <algorithm>

namespace mivato::GlassCircle {
void paint(QPainter& painter, const QRectF& bounds, ColorScheme scheme)
{
    // Bounds of 40 by 34 give a circle 34 across, centred with 3 free on the left and right.
    const qreal side = std::min(bounds.width(), bounds.height());
    QRectF circle(0, 0, side, side);
    circle.moveCenter(bounds.center());
    // The pen, brush and render hint changed below are given back to the caller by the restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MivatoTheme::controlFill().in(scheme, materialOpacity));
    painter.drawEllipse(circle);
    // The ring lies wholly inside the circle: a stroke centred half a width in.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(MivatoTheme::stroke().in(scheme), ringWidth));
    const qreal half = ringWidth / 2;
    painter.drawEllipse(circle.adjusted(half, half, -half, -half));
    painter.restore();
}

QRectF iconFrame(const QRectF& bounds)
{
    const qreal side = std::min(bounds.width(), bounds.height());
    // The symbol never grows past 18: a circle 50 across still gets 18, one 17 across gets 17 * 18
    // / 34 = 9.
    const qreal frameSide = side >= iconCircleDiameter ? iconFrameSide : side * iconFrameSide / iconCircleDiameter;
    QRectF frame(0, 0, frameSide, frameSide);
    frame.moveCenter(bounds.center());
    return frame;
}

void paintIcon(QPainter& painter, const QRectF& frame, const QString& symbol, const QColor& color)
{
    SymbolImage::paint(painter, frame, symbol, color);
}

void paintIconCircle(
    QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& color, ColorScheme scheme)
{
    // The circle goes first; painted after the symbol, its translucent fill would veil it.
    paint(painter, bounds, scheme);
    paintIcon(painter, iconFrame(bounds), symbol, color);
}
} // namespace mivato::GlassCircle
