/*
 * Fills a rounded shape with the accent gradient and puts the label over it. `lookIn` derives the
 * fill's opacity and the label's colour from the enabled and pressed state, and `paintButton`
 * applies the two separately. The horizontal inset counted in both size hints is the one that
 * keeps the label off the edges when painting.
 */
#include "ui/kit/PrimaryActionButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
constexpr int horizontalInset = 12;
constexpr int verticalInset = 12;
} // namespace

PrimaryActionButton::PrimaryActionButton(const QString& text, QWidget* parent)
    : KitButton(false, parent)
{
    setText(text);
    setFont(kitFont(14, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ButtonLook PrimaryActionButton::lookIn(ColorScheme scheme) const
{
    ButtonLook look;
    if (!isEnabled()) {
        look.fillOpacity = 0.18;
        look.label = MivatoTheme::textTertiary().in(scheme);
    } else {
        look.fillOpacity = isDown() ? 0.78 : 1.0;
        look.label = MivatoTheme::onAccent().in(scheme);
    }
    return look;
}

QSize PrimaryActionButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return { textWidth(text()) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QSize PrimaryActionButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    // Only the width can shrink, down to a single ellipsis; the height is the same as in
    // `sizeHint`.
    return { textWidth(QStringLiteral("…")) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QPainterPath PrimaryActionButton::shape() const
{
    return ContinuousShape::roundedRect(rect(), cornerRadius);
}

void PrimaryActionButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    painter.save();
    // Multiplied, so a painter already at 0.5 draws the disabled fill at 0.09; the restore below
    // brings the old opacity back before the label is painted.
    painter.setOpacity(painter.opacity() * look.fillOpacity);
    painter.fillPath(shape(), MivatoTheme::accentGradient().brush(rect(), scheme, layoutDirection()));
    painter.restore();
    paintLabel(painter, QRectF(rect()).adjusted(horizontalInset, 0, -horizontalInset, 0), text(), look.label);
}
} // namespace mivato
