/*
 * Places a child label beside a strip of left margin and paints the symbol into that strip. Only
 * the label takes part in the layout; the symbol's colour is resolved at each paint.
 */
#include "ui/kit/SymbolTextLabel.h"

#include "ui/kit/SymbolImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace mivato {
SymbolTextLabel::SymbolTextLabel(const QString& symbol, const QString& text, const LabelStyle& style, QWidget* parent)
    : QWidget(parent)
    , symbol_(symbol)
    , tone_(style.tone)
    , symbolSize_(style.size + 2)
{
    auto* row = new QHBoxLayout(this);
    // The margin is the symbol plus a gap of 6: a text size of 12 gives a symbol of 14 and a
    // margin of 20.
    row->setContentsMargins(symbolSize_ + 6, 0, 0, 0);
    row->setSpacing(0);
    label_ = makeLabel(text, style, this);
    row->addWidget(label_, 1);
}

void SymbolTextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Level with the first line of the text, however many lines it wraps to.
    const int lineHeight = label_->fontMetrics().height();
    const QRectF frame(0, label_->y() + (lineHeight - symbolSize_) / 2.0, symbolSize_, symbolSize_);
    SymbolImage::paint(painter, frame, symbol_, MivatoTheme::color(tone_).in(this));
}
} // namespace mivato
