/*
 * Painting happens in two layers: the block's fill and border first, then the stock line edit on
 * top with a transparent base, so that the block shows through behind the text.
 */
#include "ui/kit/KitTextField.h"

#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ReduceTransparency.h"

#include <QPainter>

namespace mivato {
KitTextField::KitTextField(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setTextMargins(8, 6, 8, 6);
}

void KitTextField::paintEvent(QPaintEvent* event)
{
    const ColorScheme scheme = colorSchemeOf(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, MivatoTheme::textPrimary().in(scheme));
    colours.setColor(QPalette::PlaceholderText, MivatoTheme::textTertiary().in(scheme));
    colours.setColor(QPalette::Highlight, MivatoTheme::blue().in(scheme));
    // A changed palette asks for another repaint, so it is set just when a colour differs; the
    // next paint then finds both equal and the cycle ends.
    if (colours != palette())
        setPalette(colours);
    {
        // This painter must end before the base class opens its own on the same widget, hence the
        // inner scope.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        MivatoBlock::paint(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
            MivatoBlock::lookFor(hasFocus(), reduceTransparency()), scheme, layoutDirection());
    }
    QLineEdit::paintEvent(event);
}
} // namespace mivato
