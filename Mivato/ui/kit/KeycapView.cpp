/*
 * Measures and paints a row of keycaps from captions, an optional side label and a size. The size
 * hint and the painting both take their rectangles from capRects, so the space asked for matches
 * what is drawn. Nothing is cached: fonts, metrics and colours are fetched anew at each call.
 */
#include "ui/kit/KeycapView.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KeycapCaptions.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace mivato {
KeycapView* KeycapView::forTrigger(const ShortcutTrigger& trigger, Size size, QWidget* parent)
{
    QStringList icons = keycapCaptions(trigger);
    // Joined before the captions are moved into the constructor, since `icons` can't be relied on
    // after the move.
    const QString accessibilityText = icons.join(QStringLiteral(" + "));
    return new KeycapView(std::move(icons), keycapSideLabel(trigger), accessibilityText, size, parent);
}

KeycapView::KeycapView(
    QStringList icons, std::optional<QString> side, const QString& accessibilityText, Size size, QWidget* parent)
    : QWidget(parent)
    , icons_(std::move(icons))
    , side_(std::move(side))
    , size_(size)
{
    setAccessibleName(accessibilityText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

KeycapView::Metrics KeycapView::metrics() const
{
    // The values follow the order of the fields in Metrics: the large size has gaps of 6, a side
    // font of 14, a caption font of 22, padding of 14 by 10 and a radius of 10. Reordering the
    // fields means reordering both lists.
    if (size_ == Size::large)
        return { 6, 6, 14, 22, 14, 10, 10 };
    return { 4, 4, 10, 12, 7, 3, 6 };
}

QList<QRect> KeycapView::capRects() const
{
    const Metrics m = metrics();
    const QFontMetrics caption(kitFont(m.captionFont, QFont::DemiBold));
    const QFontMetrics sideFont(kitFont(m.sideFont, QFont::Medium));
    QList<QRect> rects;
    int x = 0;
    const int height = caption.height() + 2 * m.padY;
    for (int i = 0; i < icons_.size(); ++i) {
        int width = caption.horizontalAdvance(icons_[i]) + 2 * m.padX;
        // The first cap is widened by just the amount by which paintEvent shifts its caption to
        // the right; the two must change together.
        if (i == 0 && side_)
            width += sideFont.horizontalAdvance(*side_) + m.sideSpacing;
        // No cap is narrower than it is high. Inline, with a font height of 18, caps are 24 high,
        // so a letter 8 wide (22 with padding) gets a square cap of 24.
        width = std::max(width, height);
        rects.append(QRect(x, 0, width, height));
        x += width + m.spacing;
    }
    return rects;
}

QSize KeycapView::sizeHint() const
{
    const QList<QRect> rects = capRects();
    if (rects.isEmpty())
        return { 0, 0 };
    // QRect::right() is the last column inside the rectangle, so a single cap 24 wide has right()
    // 23 and needs the 1 added. The gap after the last cap is not counted.
    return { rects.last().right() + 1, rects.last().height() };
}

void KeycapView::paintEvent(QPaintEvent*)
{
    const Metrics m = metrics();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor raised = MivatoTheme::raised().in(this);
    QColor raisedFaint = raised;
    // The fade scales the colour's own alpha, so a translucent face stays in proportion.
    raisedFaint.setAlphaF(raised.alphaF() * 0.4);
    const QList<QRect> rects = capRects();
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF cap(rects[i]);
        // The key's face lights from the top and fades towards its lower edge.
        QLinearGradient face(cap.topLeft(), cap.bottomLeft());
        face.setColorAt(0, raised);
        face.setColorAt(1, raisedFaint);
        painter.fillPath(ContinuousShape::roundedRect(cap, m.radius), face);
        painter.fillPath(ContinuousShape::innerBorder(cap, m.radius, 1), MivatoTheme::stroke().in(this));
        QRectF inner = cap.adjusted(m.padX, 0, -m.padX, 0);
        if (i == 0 && side_) {
            painter.setFont(kitFont(m.sideFont, QFont::Medium));
            painter.setPen(MivatoTheme::textSecondary().in(this));
            const int w = QFontMetrics(painter.font()).horizontalAdvance(*side_);
            painter.drawText(
                QRectF(inner.left(), inner.top(), w, inner.height()), Qt::AlignVCenter | Qt::AlignLeft, *side_);
            // The caption is centred in what the side label leaves free, not in the whole cap.
            inner.setLeft(inner.left() + w + m.sideSpacing);
        }
        painter.setFont(kitFont(m.captionFont, QFont::DemiBold));
        painter.setPen(MivatoTheme::textPrimary().in(this));
        painter.drawText(inner, Qt::AlignCenter, icons_[i]);
    }
}
} // namespace mivato
