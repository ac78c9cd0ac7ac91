/*
 * Draws a checkable text button whose chevron turns with its checked state; QAbstractButton
 * supplies the toggling and paintEvent does all the drawing. The size hints reserve the same
 * chevron width and gap that paintEvent lays out, so those three have to change together. The
 * focus handlers note how the focus arrived, and paintEvent reads that note to decide on the ring.
 */
#include "ui/kit/DisclosureButton.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
constexpr int chevronSize = 10;
constexpr int gap = 5;
} // namespace

DisclosureButton::DisclosureButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCheckable(true);
    setFont(kitFont(12, QFont::Medium));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DisclosureButton::setTone(MivatoTheme::SemanticTone tone)
{
    tone_ = tone;
    update();
}

QSize DisclosureButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Chevron, gap, text and 2 spare pixels: a text 60 wide asks for 10 + 5 + 60 + 2 = 77.
    return { chevronSize + gap + metrics.horizontalAdvance(text()) + 2, std::max(metrics.height(), chevronSize) + 4 };
}

QSize DisclosureButton::minimumSizeHint() const
{
    // Room for the chevron and an ellipsis only, so a layout may squeeze the button far below its
    // text; paintEvent then elides.
    return { chevronSize + gap + QFontMetrics(font()).horizontalAdvance(QStringLiteral("…")), sizeHint().height() };
}

void DisclosureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor color = MivatoTheme::color(tone_).in(scheme);
    painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1.0) : 0.4);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF chevron(rtl ? width() - chevronSize : 0, (height() - chevronSize) / 2.0, chevronSize, chevronSize);
    painter.save();
    // With the origin at the chevron's centre the rotation turns it in place, which is why the
    // symbol's rectangle below is centred on zero. The restore afterwards keeps the text upright.
    painter.translate(chevron.center());
    // Points to the trailing side when closed, down when open.
    painter.rotate(isChecked() ? 90 : (rtl ? 180 : 0));
    SymbolImage::paint(painter, QRectF(-chevronSize / 2.0, -chevronSize / 2.0, chevronSize, chevronSize),
        QStringLiteral("chevron.right"), color);
    painter.restore();

    QRect textRect = rect().adjusted(rtl ? 0 : chevronSize + gap, 0, rtl ? -(chevronSize + gap) : 0, 0);
    painter.setPen(color);
    painter.setFont(font());
    // Measured against the width left beside the chevron: a button 100 wide leaves 85 for the
    // text.
    const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), shown);

    if (hasFocus() && keyboardFocus_) {
        // The ring stays at full strength even while the button is pressed and drawn at 0.7.
        painter.setOpacity(1);
        painter.setPen(QPen(MivatoTheme::blue().in(scheme), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The inset is half the 1.5 pen, so the stroke ends at the widget's edge and is not
        // clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
}

void DisclosureButton::focusInEvent(QFocusEvent* event)
{
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void DisclosureButton::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}
} // namespace mivato
