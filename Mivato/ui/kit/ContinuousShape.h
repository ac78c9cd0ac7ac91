#pragma once
// The one rounded-shape helper of the kit. Corners are continuous: the curve
// starts a little further from the corner than a circular arc would and
// bends more gently, so the edge flows into the corner without a visible
// kink. A capsule is the same shape with the radius at half the short side.
#include <QPainterPath>
#include <QRectF>

namespace mivato::ContinuousShape {
QPainterPath roundedRect(const QRectF& rect, qreal radius);
QPainterPath capsule(const QRectF& rect);
QPainterPath circle(const QRectF& rect);

// The outline of an inner border `width` wide: the band between the shape's
// edge and the same shape inset by `width`, so the whole stroke lies inside.
QPainterPath innerBorder(const QRectF& rect, qreal radius, qreal width);
QPainterPath innerCapsuleBorder(const QRectF& rect, qreal width);
} // namespace mivato::ContinuousShape
