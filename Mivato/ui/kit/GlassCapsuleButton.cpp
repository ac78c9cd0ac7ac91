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
    const bool prominent = emphasis() == Emphasis::prominent;
    const QColor idle = (prominent ? MivatoTheme::blue() : MivatoTheme::textSecondary()).in(scheme);
    const QColor hovered = (prominent ? MivatoTheme::periwinkle() : MivatoTheme::textPrimary()).in(scheme);

    ButtonLook look;
    look.fillOpacity = 0.5 + 0.5 * hover;
    look.label = mixed(idle, hovered, hover);
    look.opacity = !isEnabled() ? 0.4 : isDown() ? 0.75 : 1.0;
    return look;
}

QPainterPath GlassCapsuleButton::shape() const
{
    return ContinuousShape::capsule(rect());
}
} // namespace mivato
