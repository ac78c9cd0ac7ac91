/*
 * Builds a Qt brush from theme colours for one rectangle, scheme and layout direction. The
 * gradient's points are taken from the rectangle's own coordinates, so a brush fits only the shape
 * it was made for and has to be built again when that moves or resizes.
 */
#include "ui/kit/ThemeGradient.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <utility>

namespace mivato {
ThemeGradient::ThemeGradient(Geometry geometry, std::vector<ThemeColor> stops)
    : geometry_(geometry)
    , stops_(std::move(stops))
{
}

QBrush ThemeGradient::brush(const QRectF& shape, ColorScheme scheme, Qt::LayoutDirection direction) const
{
    const bool rtl = direction == Qt::RightToLeft;
    // Right to left swaps the horizontal ends; the vertical and angular gradients below do not
    // depend on the direction.
    const QPointF leadingTop = rtl ? shape.topRight() : shape.topLeft();
    const QPointF trailingTop = rtl ? shape.topLeft() : shape.topRight();
    const QPointF trailingBottom = rtl ? shape.bottomLeft() : shape.bottomRight();

    QGradient gradient;
    switch (geometry_) {
    case Geometry::leadingToTrailing:
        gradient = QLinearGradient(leadingTop, trailingTop);
        break;
    case Geometry::topToBottom:
        gradient = QLinearGradient(shape.topLeft(), shape.bottomLeft());
        break;
    case Geometry::topLeadingToBottomTrailing:
        gradient = QLinearGradient(leadingTop, trailingBottom);
        break;
    case Geometry::angular:
        gradient = QConicalGradient(shape.center(), 0);
        break;
    }
    const size_t n = stops_.size();
    // Three stops land at 0, 0.5 and 1. A single stop goes to 0, as n - 1 would divide by zero.
    for (size_t i = 0; i < n; ++i)
        gradient.setColorAt(n == 1 ? 0.0 : qreal(i) / qreal(n - 1), stops_[i].in(scheme));
    return QBrush(gradient);
}
} // namespace mivato
