/*
 * Gives TextKitButton a capsule shape and a look that follows the hover progress, from 0 at rest
 * to 1 when fully hovered. One progress value drives both the fill and the label, so they change
 * in step.
 */
#include "ui/kit/GlassCapsuleButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"

namespace mivato {
GlassCapsuleButton::GlassCapsuleButton(const QString& text, Emphasis emphasis, QWidget* parent)
    : TextKitButton(text, emphasis, true, { .horizontal = 14, .vertical = 7 }, parent)
{
}

ButtonLook GlassCapsuleButton::lookIn(ColorScheme scheme) const
{
    const qreal hover = isEnabled() ? hoverProgress() : 0.0;
    QColor idle = MivatoTheme::textSecondary().in(scheme);
    QColor hovered = MivatoTheme::textPrimary().in(scheme);
    if (emphasis() == Emphasis::prominent) {
        idle = MivatoTheme::blue().in(scheme);
        hovered = MivatoTheme::periwinkle().in(scheme);
    } else if (emphasis() == Emphasis::destructive) {
        // Equal end colours make the mix below yield the danger colour at every hover progress.
        idle = hovered = MivatoTheme::danger().in(scheme);
    }

    ButtonLook look;
    // Runs from 0.5 at rest to 1.0; halfway through the hover it is 0.75.
    look.fillOpacity = fillOpacityFor(0.5 + 0.5 * hover);
    look.label = mixed(idle, hovered, hover);
    look.opacity = !isEnabled() ? 0.4 : isDown() ? 0.75 : 1.0;
    return look;
}

QPainterPath GlassCapsuleButton::shape() const
{
    return ContinuousShape::capsule(rect());
}
} // namespace mivato
