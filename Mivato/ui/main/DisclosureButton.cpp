/*
 * Paints a chevron and a text label by hand and leaves clicks, keys and the checked state to
 * QAbstractButton. The checked state picks the chevron's direction, and the layout direction
 * mirrors the whole row. sizeHint() and paintEvent() share the same three measures, so a change to
 * one of these must suit both.
 */
#include "ui/main/DisclosureButton.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace mivato {
namespace {
constexpr int chevronBox = 12;
constexpr int gap = 5;
constexpr int focusInset = 3;
} // namespace

DisclosureButton::DisclosureButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setFont(kitFont(12, QFont::Medium));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The checked state plays no part, so toggling never changes the size. A text 40 pixels wide gives
// 12 + 5 + 40 + 2 * 3 = 63 pixels.
QSize DisclosureButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return { chevronBox + gap + metrics.horizontalAdvance(text()) + 2 * focusInset,
        std::max(chevronBox, metrics.height()) + 2 * focusInset };
}

void DisclosureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor ink = MivatoTheme::textPrimary().in(this);
    const QRectF inner = QRectF(rect()).adjusted(focusInset, focusInset, -focusInset, -focusInset);
    QRectF box(
        rtl ? inner.right() - chevronBox : inner.left(), inner.center().y() - chevronBox / 2.0, chevronBox, chevronBox);
    QPainterPath chevron;
    const QPointF c = box.center();
    if (isChecked()) {
        chevron.moveTo(c + QPointF(-3.5, -1.75));
        chevron.lineTo(c + QPointF(0, 1.75));
        chevron.lineTo(c + QPointF(3.5, -1.75));
    } else {
        // Flipping the sign of x makes the closed chevron point left in a right-to-left layout.
        // The open one is symmetrical and needs no mirroring.
        const qreal s = rtl ? -1 : 1;
        chevron.moveTo(c + QPointF(-1.75 * s, -3.5));
        chevron.lineTo(c + QPointF(1.75 * s, 0));
        chevron.lineTo(c + QPointF(-1.75 * s, 3.5));
    }
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    painter.setFont(font());
    const QRectF label = rtl
        ? QRectF(inner.left(), inner.top(), inner.width() - chevronBox - gap, inner.height())
        : QRectF(box.right() + gap, inner.top(), inner.right() - box.right() - gap, inner.height());
    painter.drawText(label, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), text());
    if (hasFocus()) {
        QColor ring = MivatoTheme::blue().in(this);
        ring.setAlphaF(0.7);
        painter.setPen(QPen(ring, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Insetting by half the 1.5 pen width keeps the whole stroke inside the widget, and it
        // ends within the 3 pixel margin left around the content.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
    }
}
} // namespace mivato
