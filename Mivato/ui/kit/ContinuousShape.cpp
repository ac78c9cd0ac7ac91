#include "ui/kit/ContinuousShape.h"

#include <algorithm>

namespace mivato::ContinuousShape {
namespace {
// A circular corner of radius r is one cubic from r before the corner to r
// after it, with its midpoint (1 - 1/sqrt 2) r from both edges. The
// continuous corner starts 1.25 r out and keeps that midpoint, which moves
// the control points towards the corner less than a circle would.
constexpr qreal reach = 1.25;
constexpr qreal circleMidpoint = 0.29289321881345254;

void addCorner(QPainterPath& path, QPointF corner, QPointF alongIn, QPointF alongOut, qreal d, qreal c)
{
    // alongIn points from the corner back along the incoming edge, alongOut along the outgoing one.
    path.cubicTo(corner + alongIn * c, corner + alongOut * c, corner + alongOut * d);
}
} // namespace

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    const qreal half = std::min(r.width(), r.height()) / 2;
    radius = std::clamp(radius, 0.0, half);
    if (radius <= 0) {
        path.addRect(r);
        return path;
    }
    const qreal d = std::min(radius * reach, half);
    const qreal c = std::max(0.0, (8 * circleMidpoint * radius - d) / 3);
    const QPointF right(1, 0), left(-1, 0), down(0, 1), up(0, -1);

    path.moveTo(r.left() + d, r.top());
    path.lineTo(r.right() - d, r.top());
    addCorner(path, r.topRight(), left, down, d, c);
    path.lineTo(r.right(), r.bottom() - d);
    addCorner(path, r.bottomRight(), up, left, d, c);
    path.lineTo(r.left() + d, r.bottom());
    addCorner(path, r.bottomLeft(), right, up, d, c);
    path.lineTo(r.left(), r.top() + d);
    addCorner(path, r.topLeft(), down, right, d, c);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect)
{
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath circle(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath innerBorder(const QRectF& rect, qreal radius, qreal width)
{
    QPainterPath outer = roundedRect(rect, radius);
    const QRectF insetRect = rect.adjusted(width, width, -width, -width);
    if (insetRect.isEmpty())
        return outer;
    QPainterPath band = outer.subtracted(roundedRect(insetRect, std::max(0.0, radius - width)));
    return band;
}

QPainterPath innerCapsuleBorder(const QRectF& rect, qreal width)
{
    return innerBorder(rect, std::min(rect.width(), rect.height()) / 2, width);
}
} // namespace mivato::ContinuousShape
