/*
 * Paints one named symbol, looking up its theme colour at each paint so that a repaint picks up
 * the current scheme.
 */
#include "ui/library/VocabularySymbol.h"

#include "ui/kit/SymbolImage.h"

#include <QPainter>

namespace mivato {
VocabularySymbol::VocabularySymbol(const QString& name, int side, const ThemeColor& color, QWidget* parent)
    : QWidget(parent)
    , name_(name)
    , side_(side)
    , color_(color)
{
    setMinimumSize(side, side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VocabularySymbol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF frame(0, 0, side_, side_);
    // If the widget is larger than side_, the symbol keeps its size and sits in the middle.
    frame.moveCenter(QRectF(rect()).center());
    SymbolImage::paint(painter, frame, name_, color_.in(this));
}
} // namespace mivato
