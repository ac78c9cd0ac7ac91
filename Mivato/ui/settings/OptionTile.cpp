/*
 * Draws a selectable picture tile and handles its clicks, focus and arrow keys. A click passes
 * through QAbstractButton to the selected signal without changing the checked state; the owner
 * answers with setSelected, and the repaint picks border and caption from isChecked. Focus events
 * record whether focus came from the keyboard, which decides if paintEvent draws the ring.
 */
#include "ui/settings/OptionTile.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace mivato {
namespace {
constexpr int captionSpacing = 6;
constexpr int captionSize = 11;
// Room for the focus ring around the card.
constexpr int ringMargin = 3;
} // namespace

OptionTile::OptionTile(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &OptionTile::selected);
}

// Does not emit selected, which is tied to clicked alone, so an owner can call this from its
// handler without a loop.
void OptionTile::setSelected(bool selected)
{
    setChecked(selected);
    update();
}

// QAbstractButton calls this on a click before emitting clicked; its own version would toggle the
// tile.
void OptionTile::nextCheckState()
{
    // The owner decides what is selected, through setSelected.
}

QSize OptionTile::sizeHint() const
{
    // Measured in the semibold font even when unselected, so selecting a tile does not change its
    // size. A caption 90 wide gives max(78, 94) + 6 = 100; a short one gives 84.
    const QFontMetrics semibold(kitFont(captionSize, QFont::DemiBold));
    const int width = std::max(cardWidth, semibold.horizontalAdvance(text()) + 4) + 2 * ringMargin;
    return { width, ringMargin + cardHeight + captionSpacing + semibold.height() + ringMargin };
}

QRectF OptionTile::cardRect() const
{
    // Centres the card under a wide caption: at width 100 its left edge is at 11.
    return QRectF((width() - cardWidth) / 2.0, ringMargin, cardWidth, cardHeight);
}

void OptionTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    const QPainterPath shape = ContinuousShape::roundedRect(card, cardRadius);

    // The clip must end with the preview, or it would cut off the ring and caption, which lie
    // outside the card.
    painter.save();
    painter.setClipPath(shape);
    paintCard(painter, card);
    painter.restore();

    const bool chosen = isChecked();
    const QColor border = chosen ? palette().color(QPalette::Highlight) : MivatoTheme::stroke().in(this);
    painter.fillPath(ContinuousShape::innerBorder(card, cardRadius, chosen ? 2.0 : 1.0), border);

    if (keyboardFocus_ && hasFocus()) {
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.5);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The 2 px pen is centred 2 px outside the card, so the ring covers 1 to 3 px and just
        // fits ringMargin.
        painter.drawPath(ContinuousShape::roundedRect(card.adjusted(-2, -2, 2, 2), cardRadius + 2));
    }

    painter.setFont(kitFont(captionSize, chosen ? QFont::DemiBold : QFont::Normal));
    painter.setPen((chosen ? MivatoTheme::textPrimary() : MivatoTheme::textSecondary()).in(this));
    const QRectF caption(0, card.bottom() + captionSpacing, width(), height() - card.bottom() - captionSpacing);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, text());
}

void OptionTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        // Only Left and Right are mirrored. In a right-to-left layout Left gives forward false and
        // rightToLeft true, hence step 1, while Down still gives 1.
        const bool rightToLeft
            = layoutDirection() == Qt::RightToLeft && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
        if (!parentWidget())
            return;
        // The neighbours are the tiles of the same row, in creation order.
        const QList<OptionTile*> row = parentWidget()->findChildren<OptionTile*>(Qt::FindDirectChildrenOnly);
        const int index = int(row.indexOf(this));
        const int step = (forward != rightToLeft) ? 1 : -1;
        const int next = index + step;
        // Focus stops at either end instead of wrapping. The Tab reason makes the neighbour's
        // focusInEvent treat this as keyboard focus and show its ring.
        if (next >= 0 && next < row.size())
            row.at(next)->setFocus(Qt::TabFocusReason);
        return;
    }
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void OptionTile::focusInEvent(QFocusEvent* event)
{
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void OptionTile::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}
} // namespace mivato
