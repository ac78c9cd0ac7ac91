/*
 * Paints one tinted symbol in a fixed frame. The theme colour is resolved at each paint against
 * the widget itself, so no scheme is stored.
 */
#include "ui/kit/GlassIconLabel.h"

#include "ui/kit/GlassCircle.h"

#include <QPainter>

namespace mivato {
GlassIconLabel::GlassIconLabel(const QString& systemImage, const ThemeColor& color, QWidget* parent)
    : QWidget(parent)
    , systemImage_(systemImage)
    , color_(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GlassIconLabel::setColor(const ThemeColor& color)
{
    color_ = color;
    update();
}

QSize GlassIconLabel::sizeHint() const
{
    return { int(GlassCircle::iconFrameSide), int(GlassCircle::iconFrameSide) };
}

void GlassIconLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF frame(0, 0, GlassCircle::iconFrameSide, GlassCircle::iconFrameSide);
    // Keeps the symbol centred if the widget ends up larger than its hint: at 30 by 18 the frame
    // starts at x = 6.
    frame.moveCenter(QRectF(rect()).center());
    GlassCircle::paintIcon(painter, frame, systemImage_, color_.in(this));
}
} // namespace mivato
