#include "ui/kit/GlassCapsuleButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
constexpr int horizontalInset = 14;
constexpr int verticalInset = 7;
} // namespace

GlassCapsuleButton::GlassCapsuleButton(const QString& text, Emphasis emphasis, QWidget* parent)
    : KitButton(true, parent)
    , emphasis_(emphasis)
{
    setText(text);
    setFont(kitFont(12, QFont::Medium));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ButtonLook GlassCapsuleButton::lookIn(ColorScheme scheme) const
{
    const qreal hover = isEnabled() ? hoverProgress() : 0.0;
    const bool prominent = emphasis_ == Emphasis::prominent;
    const QColor idle = (prominent ? MivatoTheme::blue() : MivatoTheme::textSecondary()).in(scheme);
    const QColor hovered = (prominent ? MivatoTheme::periwinkle() : MivatoTheme::textPrimary()).in(scheme);

    ButtonLook look;
    look.fillOpacity = 0.5 + 0.5 * hover;
    look.label = mixed(idle, hovered, hover);
    look.opacity = !isEnabled() ? 0.4 : isDown() ? 0.75 : 1.0;
    return look;
}

QSize GlassCapsuleButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return { textWidth(text()) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QSize GlassCapsuleButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return { textWidth(QStringLiteral("…")) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QPainterPath GlassCapsuleButton::shape() const
{
    return ContinuousShape::capsule(rect());
}

void GlassCapsuleButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    painter.fillPath(shape(), MivatoTheme::controlFill().in(scheme, look.fillOpacity));
    paintLabel(painter, QRectF(rect()).adjusted(horizontalInset, 0, -horizontalInset, 0), text(), look.label);
}
} // namespace mivato
