/*
 * Paints a named symbol into a fixed square two pixels wider than its point size, so 11 gives 13;
 * the theme colour is resolved again at each paint.
 */
#include "ui/main/SymbolGlyph.h"

#include "ui/kit/SymbolImage.h"

#include <QPainter>

namespace mivato {
SymbolGlyph::SymbolGlyph(const QString& name, const ThemeColor& color, int pointSize, QWidget* parent)
    : QWidget(parent)
    , name_(name)
    , color_(color)
    , side_(pointSize + 2)
{
    setFixedSize(side_, side_);
}

QSize SymbolGlyph::sizeHint() const
{
    return { side_, side_ };
}

void SymbolGlyph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolImage::paint(painter, QRectF(rect()), name_, color_.in(this));
}
} // namespace mivato
