/*
 * Resolves a colour pair to one value, for a widget's scheme or with an extra opacity.
 */
#include "ui/kit/ThemeColor.h"

#include <algorithm>
#include <utility>

namespace mivato {
ThemeColor::ThemeColor(QString name, QColor light, QColor dark)
    : name_(std::move(name))
    , light_(light)
    , dark_(dark)
{
}

QColor ThemeColor::in(const QWidget* widget) const
{
    return in(colorSchemeOf(widget));
}

QColor ThemeColor::in(ColorScheme scheme, qreal opacity) const
{
    QColor c = in(scheme);
    // Opacities multiply: alpha 0.5 at opacity 0.5 gives 0.25. The clamp keeps the result within
    // the range setAlphaF accepts.
    c.setAlphaF(c.alphaF() * std::clamp(opacity, 0.0, 1.0));
    return c;
}
} // namespace mivato
