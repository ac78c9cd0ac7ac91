#include "ui/kit/GhostButton.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
constexpr int horizontalInset = 12;
constexpr int verticalInset = 7;
} // namespace

GhostButton::GhostButton(const QString& text, Emphasis emphasis, QWidget* parent)
    : KitButton(false, parent)
    , emphasis_(emphasis)
{
    setText(text);
    setFont(kitFont(12, QFont::Medium));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ButtonLook GhostButton::lookIn(ColorScheme scheme) const
{
    ButtonLook look;
    look.fillOpacity = isDown() ? 1.0 : 0.5;
    look.label = (emphasis_ == Emphasis::prominent ? MivatoTheme::blue() : MivatoTheme::textSecondary()).in(scheme);
    return look;
}

QSize GhostButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return { textWidth(text()) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QSize GhostButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return { textWidth(QStringLiteral("…")) + 2 * horizontalInset, fm.height() + 2 * verticalInset };
}

QPainterPath GhostButton::shape() const
{
    return ContinuousShape::roundedRect(rect(), cornerRadius);
}

void GhostButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    painter.fillPath(shape(), MivatoTheme::controlFill().in(scheme, look.fillOpacity));
    paintLabel(painter, QRectF(rect()).adjusted(horizontalInset, 0, -horizontalInset, 0), text(), look.label);
}
} // namespace mivato
