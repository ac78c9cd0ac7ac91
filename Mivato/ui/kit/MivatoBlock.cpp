/*
 * Turns two flags, highlighted and reduced transparency, into a `BlockLook`, and takes fill and
 * border from that look when painting. `lookFor` and `paint` are static and use no widget state,
 * so another widget can call them in the same order. `setHighlighted` only stores the flag and
 * asks for a repaint, in which `look` works out the values anew.
 */
#include "ui/kit/MivatoBlock.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ReduceTransparency.h"

#include <QPainter>

namespace mivato {
MivatoBlock::MivatoBlock(QWidget* parent)
    : QWidget(parent)
{
    setContentsMargins(16, 14, 16, 14);
}

BlockLook MivatoBlock::lookFor(bool highlighted, bool reduceTransparency)
{
    BlockLook look;
    // Either flag alone makes the card opaque, but only the highlight changes the border: a plain
    // card with reduced transparency gets a fill of 1.0 and a plain border 1.0 wide.
    look.fillOpacity = highlighted || reduceTransparency ? 1.0 : 0.3;
    look.borderWidth = highlighted ? 1.5 : 1.0;
    look.borderIsGradient = highlighted;
    return look;
}

void MivatoBlock::paint(
    QPainter& painter, const QRectF& rect, const BlockLook& look, ColorScheme scheme, Qt::LayoutDirection direction)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(
        ContinuousShape::roundedRect(rect, cornerRadius), MivatoTheme::raised().in(scheme, look.fillOpacity));
    const QPainterPath border = ContinuousShape::innerBorder(rect, cornerRadius, look.borderWidth);
    if (look.borderIsGradient)
        painter.fillPath(border, MivatoTheme::accentGradient().brush(rect, scheme, direction));
    else
        painter.fillPath(border, MivatoTheme::stroke().in(scheme));
    painter.restore();
}

void MivatoBlock::setHighlighted(bool highlighted)
{
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    update();
}

BlockLook MivatoBlock::look() const
{
    return lookFor(highlighted_, reduceTransparency());
}

void MivatoBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), look(), colorSchemeOf(this), layoutDirection());
}
} // namespace mivato
