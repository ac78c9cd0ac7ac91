/*
 * Draws its text as a filled path so that a gradient can colour it, at a size worked out from the
 * current width on each paint. The size hints always describe the unscaled text, so shrinking does
 * not feed back into the layout.
 */
#include "ui/main/GradientValueLabel.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace mivato {
GradientValueLabel::GradientValueLabel(int pointSize, QWidget* parent)
    : QWidget(parent)
{
    setFont(kitFont(pointSize, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GradientValueLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

qreal GradientValueLabel::scale() const
{
    const qreal natural = QFontMetricsF(font()).horizontalAdvance(text_);
    if (natural <= width() || natural <= 0)
        return 1;
    return std::max(minimumScale, width() / natural);
}

QSize GradientValueLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return { int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height())) };
}

// A minimum width of 0 lets a layout squeeze the label below its natural width, which is when
// scale() takes effect.
QSize GradientValueLabel::minimumSizeHint() const
{
    return { 0, sizeHint().height() };
}

void GradientValueLabel::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont drawn = font();
    // Needs a font sized in pixels, since pixelSize() is -1 for one sized in points. Rounding down
    // helps the text stay within the width.
    drawn.setPixelSize(std::max(1, int(std::floor(font().pixelSize() * scale()))));
    const QFontMetricsF metrics(drawn);
    QPainterPath path;
    // Centres ascent plus descent in the height: with height 40, ascent 24 and descent 8 the
    // baseline is at 28, leaving 4 above and below.
    const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    const qreal advance = metrics.horizontalAdvance(text_);
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - advance : 0;
    path.addText(QPointF(x, baseline), drawn, text_);
    painter.setClipRect(rect());
    const QRectF bounds(x, 0, advance, height());
    painter.fillPath(path, MivatoTheme::accentGradient().brush(bounds, colorSchemeOf(this), layoutDirection()));
}
} // namespace mivato
