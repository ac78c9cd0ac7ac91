/*
 * A round symbol button whose diameter is set at construction and drives its size, shape and
 * painting alike. It has no hover colour; only being pressed changes its look.
 */
#include "ui/kit/GlassIconButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GlassCircle.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QPainter>
#include <cmath>

namespace mivato {
GlassIconButton::GlassIconButton(const QString& systemImage, qreal diameter, QWidget* parent)
    : KitButton(false, parent)
    , systemImage_(systemImage)
    , diameter_(diameter)
{
    setFont(kitFont(12, QFont::DemiBold));
    // Relies on diameter_ being initialised already, since sizeHint reads it.
    setFixedSize(sizeHint());
}

ButtonLook GlassIconButton::lookIn(ColorScheme scheme) const
{
    ButtonLook look;
    look.fillOpacity = GlassCircle::materialOpacity;
    look.label = MivatoTheme::textPrimary().in(scheme);
    look.opacity = isDown() ? 0.7 : 1.0;
    return look;
}

QSize GlassIconButton::sizeHint() const
{
    // Widgets have whole-pixel sizes, so a fraction rounds up: a diameter of 27.5 gives a widget
    // of 28, while the circle keeps 27.5. Rounding down would cut off its edge.
    const int side = int(std::ceil(diameter_));
    return { side, side };
}

QPainterPath GlassIconButton::shape() const
{
    return ContinuousShape::circle(QRectF(0, 0, diameter_, diameter_));
}

void GlassIconButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    GlassCircle::paintIconCircle(painter, QRectF(0, 0, diameter_, diameter_), systemImage_, look.label, scheme);
}
} // namespace mivato
