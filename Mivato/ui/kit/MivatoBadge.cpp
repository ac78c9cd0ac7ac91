/*
 * Shows one text centred on the background that `BadgeLook` gives for the tone. `sizeHint` and
 * `paintEvent` use the same insets, so the preferred size leaves room for the whole text, and a
 * narrower badge cuts it with an ellipsis.
 */
#include "ui/kit/MivatoBadge.h"

#include "ui/kit/BadgeLook.h"
#include "ui/kit/ReduceTransparency.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace mivato {
MivatoBadge::MivatoBadge(const QString& text, MivatoTheme::BadgeTone tone, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , tone_(tone)
{
    setFont(BadgeLook::font());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MivatoBadge::setText(const QString& text)
{
    text_ = text;
    // The size depends on the text, so the layout must ask again; `update` is still needed when
    // the new text has the same size.
    updateGeometry();
    update();
}

QSize MivatoBadge::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QMargins m = BadgeLook::insets;
    return { int(std::ceil(fm.horizontalAdvance(text_))) + m.left() + m.right(),
        int(std::ceil(fm.height())) + m.top() + m.bottom() };
}

void MivatoBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorScheme scheme = colorSchemeOf(this);
    const BadgeLook look = BadgeLook::lookFor(tone_, reduceTransparency());
    look.paintBackground(painter, rect(), scheme);
    painter.setPen(look.text.in(scheme));
    const QRectF content = QRectF(rect()).marginsRemoved(BadgeLook::insets.toMarginsF());
    const QString shown = painter.fontMetrics().elidedText(text_, Qt::ElideRight, int(std::ceil(content.width())));
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
} // namespace mivato
