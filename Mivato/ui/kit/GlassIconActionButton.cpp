/*
 * A fixed-size round button that runs a given action on click. lookIn mixes the symbol colour from
 * the hover progress, and paintButton passes that colour to GlassCircle, which draws both glass
 * and symbol.
 */
#include "ui/kit/GlassIconActionButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/GlassCircle.h"
#include "ui/kit/MivatoTheme.h"

#include <QPainter>
#include <utility>

namespace mivato {
GlassIconActionButton::GlassIconActionButton(
    const QString& systemImage, std::optional<ThemeColor> hoverTint, std::function<void()> action, QWidget* parent)
    : KitButton(true, parent)
    , systemImage_(systemImage)
    , hoverTint_(std::move(hoverTint))
{
    setFixedSize(sizeHint());
    // Without an action nothing is connected. GlassIconMenuButton relies on this: it passes
    // nullptr and connects its own slot to clicked.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

ButtonLook GlassIconActionButton::lookIn(ColorScheme scheme) const
{
    // A disabled button counts as not hovered, so its symbol stays in the resting colour under the
    // pointer.
    const qreal hover = isEnabled() ? hoverProgress() : 0.0;
    const QColor hovered = (hoverTint_ ? *hoverTint_ : MivatoTheme::textPrimary()).in(scheme);
    ButtonLook look;
    look.fillOpacity = GlassCircle::materialOpacity;
    look.label = mixed(MivatoTheme::textSecondary().in(scheme), hovered, hover);
    return look;
}

QSize GlassIconActionButton::sizeHint() const
{
    const int side = int(GlassCircle::iconCircleDiameter);
    return { side, side };
}

QPainterPath GlassIconActionButton::shape() const
{
    return ContinuousShape::circle(QRectF(0, 0, GlassCircle::iconCircleDiameter, GlassCircle::iconCircleDiameter));
}

void GlassIconActionButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    // The same square as in shape and sizeHint, so the painted circle, the shape and the widget's
    // size agree.
    const QRectF bounds(0, 0, GlassCircle::iconCircleDiameter, GlassCircle::iconCircleDiameter);
    GlassCircle::paintIconCircle(painter, bounds, systemImage_, look.label, scheme);
}
} // namespace mivato
