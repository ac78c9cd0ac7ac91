/*
 * Lays out and paints a dot and a title from one shared baseline. `baselineY` centres the line of
 * text in the widget, `dotCenterY` is measured from it, and `paintEvent` uses both, so dot and
 * text move together when the height changes. `sizeHint` adds up the same widths that painting
 * later subtracts; if one changes, the other must follow.
 */
#include "ui/kit/MivatoActiveBadge.h"

#include "base/Localized.h"
#include "ui/kit/BadgeLook.h"
#include "ui/kit/ReduceTransparency.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace mivato {
MivatoActiveBadge::MivatoActiveBadge(const char* titleKey, QWidget* parent)
    : QWidget(parent)
    , titleKey_(titleKey)
    , title_(Localized::string(titleKey_.constData()))
{
    setFont(BadgeLook::font());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(title_);
}

qreal MivatoActiveBadge::baselineY() const
{
    const QFontMetricsF fm(font());
    const qreal textHeight = fm.height();
    // For a height of 20, a font height of 14 and an ascent of 11, the top is 3 and the baseline
    // 14; an x-height of 6 then puts the dot's centre at 11.
    const qreal top = (height() - textHeight) / 2;
    return top + fm.ascent();
}

qreal MivatoActiveBadge::dotCenterY() const
{
    return baselineY() - QFontMetricsF(font()).xHeight() / 2;
}

QSize MivatoActiveBadge::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QMargins m = BadgeLook::insets;
    const qreal width = m.left() + dotDiameter + spacing + fm.horizontalAdvance(title_) + m.right();
    return { int(std::ceil(width)), int(std::ceil(fm.height())) + m.top() + m.bottom() };
}

void MivatoActiveBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const BadgeLook look = BadgeLook::lookFor(MivatoTheme::BadgeTone::active, reduceTransparency());
    look.paintBackground(painter, rect(), scheme);

    const QRectF content = QRectF(rect()).marginsRemoved(BadgeLook::insets.toMarginsF());
    // Qt does not mirror painted coordinates, so the places of the dot and the text are both
    // chosen by direction here.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF dot(0, 0, dotDiameter, dotDiameter);
    dot.moveCenter(QPointF(rtl ? content.right() - dotDiameter / 2 : content.left() + dotDiameter / 2, dotCenterY()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(MivatoTheme::success().in(scheme));
    painter.drawEllipse(dot);

    const qreal textWidth = content.width() - dotDiameter - spacing;
    const qreal textX = rtl ? content.left() : content.left() + dotDiameter + spacing;
    // Rounded up, since cutting 40.4 to 40 could shorten a title that fits; a widget too narrow
    // for dot and spacing gives 0 instead of a negative width.
    const QString shown
        = painter.fontMetrics().elidedText(title_, Qt::ElideRight, int(std::ceil(std::max(0.0, textWidth))));
    painter.setPen(look.text.in(scheme));
    painter.drawText(QPointF(textX, baselineY()), shown);
}

void MivatoActiveBadge::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        title_ = Localized::string(titleKey_.constData());
        setAccessibleName(title_);
        updateGeometry();
        update();
    }
}
} // namespace mivato
