#pragma once
// A gradient of theme colours with evenly spaced stops. It is turned into a
// Qt brush for a given shape and scheme at paint time: linear gradients span
// the shape's rectangle (a "leading" end follows the layout direction), the
// angular one sweeps around the rectangle's centre from angle 0. Qt sweeps
// counter-clockwise; the angular stops are symmetric, so the ring is the same.
#include "ui/kit/ThemeColor.h"

#include <QBrush>
#include <QRectF>
#include <vector>

namespace mivato {
class ThemeGradient {
public:
    enum class Geometry {
        leadingToTrailing, // horizontal
        topToBottom, // vertical
        topLeadingToBottomTrailing, // diagonal
        angular, // around the centre, start angle 0
    };

    ThemeGradient(Geometry geometry, std::vector<ThemeColor> stops);

    Geometry geometry() const { return geometry_; }
    const std::vector<ThemeColor>& stops() const { return stops_; }

    QBrush brush(const QRectF& shape, ColorScheme scheme, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    Geometry geometry_;
    std::vector<ThemeColor> stops_;
};
} // namespace mivato
