/*
 * Gives TextKitButton a rounded rectangle and a look that depends on the pressed state and the
 * emphasis, with the label colour resolved for the requested scheme.
 */
#include "ui/kit/GhostButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"

namespace mivato {
GhostButton::GhostButton(const QString& text, Emphasis emphasis, QWidget* parent)
    : TextKitButton(text, emphasis, false, { .horizontal = 12, .vertical = 7 }, parent)
{
}

ButtonLook GhostButton::lookIn(ColorScheme scheme) const
{
    ButtonLook look;
    look.fillOpacity = fillOpacityFor(isDown() ? 1.0 : 0.5);
    const Emphasis shown = emphasis();
    // An emphasis that is neither prominent nor destructive falls through to secondary text.
    look.label = (shown == Emphasis::prominent ? MivatoTheme::blue()
            : shown == Emphasis::destructive   ? MivatoTheme::danger()
                                               : MivatoTheme::textSecondary())
                     .in(scheme);
    return look;
}

QPainterPath GhostButton::shape() const
{
    // The radius is limited to half the shorter side, so a button 12 high gets corners of 6.
    return ContinuousShape::roundedRect(rect(), cornerRadius);
}
} // namespace mivato
