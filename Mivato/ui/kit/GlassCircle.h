#pragma once
// The glass circle behind icon buttons. Nothing on this desktop can blur
// what lies behind a window, so the glass is a translucent control fill with
// a 1 px ring drawn inside its edge.
//
//     GlassCircle::paintIconCircle(painter, rect(), "trash", MivatoTheme::textSecondary().in(this), scheme);
#include "ui/kit/ColorScheme.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace mivato::GlassCircle {
// How strongly the control fill covers what lies behind the glass.
inline constexpr qreal materialOpacity = 0.5;
inline constexpr qreal ringWidth = 1.0;
// An icon frame and the inset around it: a glass icon circle is 34 across.
inline constexpr qreal iconFrameSide = 18;
inline constexpr qreal iconInset = 8;
inline constexpr qreal iconCircleDiameter = iconFrameSide + 2 * iconInset;

// The glass circle filling `bounds` (a square).
void paint(QPainter& painter, const QRectF& bounds, ColorScheme scheme);
// The symbol's frame on a circle filling `bounds`: 18 by 18 on a circle of
// 34 or more, scaled down with a smaller circle.
QRectF iconFrame(const QRectF& bounds);
// The bare symbol fitted into `frame`.
void paintIcon(QPainter& painter, const QRectF& frame, const QString& symbol, const QColor& color);
// The glass circle with the symbol on it.
void paintIconCircle(
    QPainter& painter, const QRectF& bounds, const QString& symbol, const QColor& color, ColorScheme scheme);
} // namespace mivato::GlassCircle
