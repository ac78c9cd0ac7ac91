/*
 * Paints a symbol as a stencil in an off-screen image, fills that shape with a gradient and then
 * draws the image onto a fixed square widget. Scheme and layout direction are read anew at each
 * paint.
 */
#include "ui/onboarding/GradientSymbolView.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/SymbolImage.h"

#include <QImage>
#include <QPainter>

namespace mivato {
// The gradient is kept as a reference, so the object passed in must outlive this view.
GradientSymbolView::GradientSymbolView(QString symbolName, int size, const ThemeGradient& gradient, QWidget* parent)
    : QWidget(parent)
    , symbolName_(std::move(symbolName))
    , size_(size)
    , gradient_(gradient)
{
    setFixedSize(sizeHint());
}

QSize GradientSymbolView::sizeHint() const
{
    return { size_, size_ };
}

void GradientSymbolView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The image counts device pixels: size 56 at ratio 2 gives 112 by 112, while drawing stays in
    // logical units.
    QImage mask(QSize(size_, size_) * ratio, QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    const QRectF frame(0, 0, size_, size_);
    {
        // The symbol's shape, then the gradient only where the shape is.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(painter, frame, symbolName_, Qt::white);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(frame, gradient_.brush(frame, colorSchemeOf(this), layoutDirection()));
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), mask);
}
} // namespace mivato
