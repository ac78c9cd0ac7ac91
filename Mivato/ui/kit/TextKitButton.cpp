/*
 * Measures a one-line button and paints its fill and label. Both size hints go through the same
 * measurement, so they agree on the height and differ only in the text they make room for. When
 * painting, the emphasis picks the fill colour, while the opacity and the label's look come from
 * the caller.
 */
#include "ui/kit/TextKitButton.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
TextKitButton::TextKitButton(const QString& text, Emphasis emphasis, bool tracksHover, Insets insets, QWidget* parent)
    : KitButton(tracksHover, parent)
    , emphasis_(emphasis)
    , insets_(insets)
{
    setText(text);
    // The font must be set here because the size hints measure with it.
    setFont(kitFont(12, QFont::Medium));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TextKitButton::sizeAround(const QString& text) const
{
    const QFontMetrics fm(font());
    return { textWidth(text) + 2 * insets_.horizontal, fm.height() + 2 * insets_.vertical };
}

QSize TextKitButton::sizeHint() const
{
    return sizeAround(text());
}

QSize TextKitButton::minimumSizeHint() const
{
    return sizeAround(QStringLiteral("…"));
}

qreal TextKitButton::fillOpacityFor(qreal controlFillOpacity) const
{
    // A control fill of 0.5 becomes 0.15 on a destructive button.
    return emphasis_ == Emphasis::destructive ? 0.3 * controlFillOpacity : controlFillOpacity;
}

void TextKitButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    const ThemeColor& fill = emphasis_ == Emphasis::destructive ? MivatoTheme::danger() : MivatoTheme::controlFill();
    painter.fillPath(shape(), fill.in(scheme, look.fillOpacity));
    // Only the side insets are taken off; the label gets the full height to sit in.
    paintLabel(painter, QRectF(rect()).adjusted(insets_.horizontal, 0, -insets_.horizontal, 0), text(), look.label);
}
} // namespace mivato
