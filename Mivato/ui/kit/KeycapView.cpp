#include "ui/kit/KeycapView.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace mivato {
KeycapView::KeycapView(QStringList icons, std::optional<QString> side, Size size, QWidget* parent)
    : QWidget(parent)
    , icons_(std::move(icons))
    , side_(std::move(side))
    , size_(size)
{
    setAccessibleName(icons_.join(QStringLiteral(" + ")));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

KeycapView::Metrics KeycapView::metrics() const
{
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
        if (i == 0 && side_)
            width += sideFont.horizontalAdvance(*side_) + m.sideSpacing;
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
    return { rects.last().right() + 1, rects.last().height() + 1 };
}

void KeycapView::paintEvent(QPaintEvent*)
{
    const Metrics m = metrics();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> rects = capRects();
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF cap = QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(cap, m.radius, m.radius);
        // The raised edge: the key's body sits one pixel above its shadow.
        painter.fillPath(path.translated(0, 1), MivatoTheme::stroke().in(this));
        painter.fillPath(path, MivatoTheme::controlFill().in(this));
        painter.setPen(QPen(MivatoTheme::stroke().in(this), 1));
        painter.drawPath(path);
        QRectF inner = cap.adjusted(m.padX, 0, -m.padX, 0);
        if (i == 0 && side_) {
            painter.setFont(kitFont(m.sideFont, QFont::Medium));
            painter.setPen(MivatoTheme::textSecondary().in(this));
            const int w = QFontMetrics(painter.font()).horizontalAdvance(*side_);
            painter.drawText(
                QRectF(inner.left(), inner.top(), w, inner.height()), Qt::AlignVCenter | Qt::AlignLeft, *side_);
            inner.setLeft(inner.left() + w + m.sideSpacing);
        }
        painter.setFont(kitFont(m.captionFont, QFont::DemiBold));
        painter.setPen(MivatoTheme::textPrimary().in(this));
        painter.drawText(inner, Qt::AlignCenter, icons_[i]);
    }
}
} // namespace mivato
