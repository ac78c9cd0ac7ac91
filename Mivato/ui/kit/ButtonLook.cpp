/*
 * Blends two colours channel by channel, alpha included: a channel going from 0.2 to 0.6 is 0.3 at
 * t = 0.25.
 */
#include "ui/kit/ButtonLook.h"

#include <algorithm>

namespace mivato {
QColor mixed(const QColor& from, const QColor& to, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    // The ends return the given colour itself, without converting it.
    if (t == 0)
        return from;
    if (t == 1)
        return to;
    auto lerp = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(lerp(from.redF(), to.redF())), float(lerp(from.greenF(), to.greenF())),
        float(lerp(from.blueF(), to.blueF())), float(lerp(from.alphaF(), to.alphaF())));
}
} // namespace mivato
