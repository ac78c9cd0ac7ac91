/*
 * Draws a button from the look, outline and painting its subclass supplies, and keeps track of
 * hover and focus for it. Enter, leave and disabling all go through setHovered, which drives the
 * hover animation, whose steps repaint the button. Each paint reads the look once, paints directly
 * or through an off-screen layer, and adds the focus ring last.
 */
#include "ui/kit/KitButton.h"

#include "ui/kit/MivatoTheme.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace mivato {
KitButton::KitButton(bool tracksHover, QWidget* parent)
    : QAbstractButton(parent)
    , tracksHover_(tracksHover)
    , hover_(this, hoverDurationMs, QEasingCurve::OutCubic)
{
    // Tab can reach the button, while a click on it leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

int KitButton::textWidth(const QString& text) const
{
    return int(std::ceil(QFontMetricsF(font(), this).horizontalAdvance(text)));
}

void KitButton::paintLabel(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color) const
{
    painter.setPen(color);
    // Measured with the painter's own font and device, so the result fits the widget and the
    // off-screen layer alike.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Size hints round the text's width up; only a button narrower than that elides.
    const QString shown = metrics.horizontalAdvance(text) <= std::ceil(rect.width())
        ? text
        : metrics.elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void KitButton::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = colorSchemeOf(this);
    const ButtonLook current = lookIn(scheme);
    auto paintInto = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintButton(painter, current, scheme);
    };
    QPainter painter(this);
    if (current.opacity >= 1.0) {
        paintInto(painter);
        paintFocusRing(painter, scheme);
        return;
    }
    // The button fades as one picture: label over fill first, then the whole
    // at the button's opacity, so the fill never shows through the label.
    const qreal ratio = devicePixelRatioF();
    // At a pixel ratio of 2, a 100 x 30 button gets a 200 x 60 layer; setting the ratio on the
    // image lets the subclass go on painting in widget coordinates.
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // A painter on an image does not start with the widget's font, so it is set by hand. The
        // block ends this painter before the layer is drawn.
        QPainter layerPainter(&layer);
        layerPainter.setFont(font());
        paintInto(layerPainter);
    }
    painter.setOpacity(current.opacity);
    painter.drawImage(QPointF(0, 0), layer);
    // The ring is drawn at full opacity, so it does not fade with the button.
    painter.setOpacity(1.0);
    paintFocusRing(painter, scheme);
}

void KitButton::paintFocusRing(QPainter& painter, ColorScheme scheme) const
{
    if (!hasFocus() || !keyboardFocus_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Half of the pen lies inside the outline, so the ring stays within the widget.
    painter.setPen(QPen(MivatoTheme::blue().in(scheme), 3));
    painter.drawPath(shape());
}

void KitButton::focusInEvent(QFocusEvent* event)
{
    // Focus that arrives for another reason, such as the window becoming active, clears the flag.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void KitButton::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

bool KitButton::hitButton(const QPoint& pos) const
{
    // A pixel counts by its centre: position (0, 0) is tested at (0.5, 0.5).
    return shape().contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void KitButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void KitButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void KitButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // Disabling may come without a leave event, so hover is ended here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setHovered(false);
}

void KitButton::setHovered(bool hovered)
{
    // Only a request to become hovered can be refused here; ending hover passes for disabled
    // buttons too.
    hovered = hovered && tracksHover_ && isEnabled();
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    if (isEnabled())
        hover_.animateTo(hovered ? 1.0 : 0.0);
    else
        hover_.setValue(0); // a disabled button drops its hover colours at once
}
} // namespace mivato
