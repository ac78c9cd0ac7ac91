/*
 * Draws a spinner whose position is computed from the clock at paint time, with no stored
 * animation state. The class starts no timer, so its owner has to trigger the repaints. The
 * spinner area and the optional caption below it are laid out by the same sums in sizeHint() and
 * paintEvent(), which have to stay in step.
 */
#include "ui/panel/ActivityIndicator.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace mivato {
namespace {
constexpr int captionSpacing = 10;
}

ActivityIndicator::ActivityIndicator(
    std::function<double()> clock, int height, std::optional<QString> caption, double visibleFrom, QWidget* parent)
    : QWidget(parent)
    , clock_(std::move(clock))
    , indicatorHeight_(height)
    , caption_(std::move(caption))
    , visibleFrom_(visibleFrom)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Can be fixed once because neither the height nor the caption changes later. A height of 40
    // and a caption font 14 high give 40 + 10 + 14 = 64.
    setFixedHeight(sizeHint().height());
}

bool ActivityIndicator::indicatorVisible() const
{
    return clock_() >= visibleFrom_;
}

QSize ActivityIndicator::sizeHint() const
{
    const QFontMetrics metrics(kitFont(11, QFont::Medium));
    const int width = caption_ ? metrics.horizontalAdvance(*caption_) : indicatorHeight_;
    const int height = indicatorHeight_ + (caption_ ? captionSpacing + metrics.height() : 0);
    return { width, height };
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    // Leaves the widget blank but still in the layout, so nothing moves when the spinner appears.
    if (!indicatorVisible())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = 16;
    const QRectF spinner(width() / 2.0 - size / 2, (indicatorHeight_ - size) / 2, size, size);
    // Eight spokes fading around the circle; the brightest turns once a second.
    const int lead = int(std::floor(std::fmod(clock_(), 1.0) * 8));
    const QPointF c = spinner.center();
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4;
        // Adding 8 keeps the remainder from going negative. At clock 12.4 lead is 3: spoke 3 gets
        // 0/7 and alpha 0.25, spoke 2 gets 7/7 and alpha 1, spoke 1 gets 6/7, so the tail fades
        // behind the brightest spoke.
        const double alpha = 0.25 + 0.75 * (((i - lead + 8) % 8) / 7.0);
        painter.setPen(
            QPen(MivatoTheme::textSecondary().in(colorSchemeOf(this), alpha), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x() + 4 * std::cos(angle), c.y() + 4 * std::sin(angle)),
            QPointF(c.x() + 7.5 * std::cos(angle), c.y() + 7.5 * std::sin(angle)));
    }
    if (caption_) {
        painter.setFont(kitFont(11, QFont::Medium));
        painter.setPen(MivatoTheme::textSecondary().in(this));
        painter.drawText(
            QRectF(0, indicatorHeight_ + captionSpacing, width(), height() - indicatorHeight_ - captionSpacing),
            Qt::AlignHCenter | Qt::AlignTop, *caption_);
    }
}
} // namespace mivato
