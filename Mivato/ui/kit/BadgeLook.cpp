/*
 * Turns a badge tone into text and fill colours and paints the capsule behind the text. Colours
 * stay theme colours until painting, when the scheme resolves them.
 */
#include "ui/kit/BadgeLook.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"

#include <QPainter>

namespace mivato {
BadgeLook BadgeLook::lookFor(MivatoTheme::BadgeTone tone, bool reduceTransparency)
{
    BadgeLook look;
    const bool active = tone == MivatoTheme::BadgeTone::active;
    look.text = active ? MivatoTheme::success() : MivatoTheme::textPrimary();
    // Only the fill gives way here; the text keeps its tone, so an active badge still differs from
    // a neutral one.
    if (reduceTransparency) {
        look.fill = MivatoTheme::raised();
        look.fillOpacity = 1.0;
    } else {
        look.fill = active ? MivatoTheme::success() : MivatoTheme::badge();
        look.fillOpacity = active ? 0.12 : 1.0;
    }
    return look;
}

QFont BadgeLook::font()
{
    return kitFont(fontSize, weight);
}

void BadgeLook::paintBackground(QPainter& painter, const QRectF& rect, ColorScheme scheme) const
{
    // Gives the caller its painter back with its render hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousShape::capsule(rect), fill.in(scheme, fillOpacity));
    painter.restore();
}
} // namespace mivato
