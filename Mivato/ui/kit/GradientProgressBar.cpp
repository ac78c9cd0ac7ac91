/*
 * Paints a capsule-shaped track, a gradient fill over it and a moving highlight clipped to the
 * fill. A new value is clamped and handed to the fill animation, whose steps repaint the widget;
 * painting then works out all geometry from the animated fraction and the shimmer phase. Showing
 * the widget starts the shimmer loop and hiding it stops it.
 */
#include "ui/kit/GradientProgressBar.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mivato {
GradientProgressBar::GradientProgressBar(QWidget* parent)
    : QWidget(parent)
    , fill_(this, fillDurationMs, QEasingCurve::OutCubic)
    , shimmer_(this, shimmerPeriodMs, QEasingCurve::Linear)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

qreal GradientProgressBar::clampedFraction(double value)
{
    // Comparisons with NaN are false, so std::clamp could not bring it into range; it has to
    // become 0 before it reaches the fill width.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, 0.0, 1.0);
}

qreal GradientProgressBar::shimmerOffset(qreal fillWidth, qreal phase)
{
    // With a 200 px fill the offset runs from -70 through 100 at phase 0.5 to 270, so the band
    // begins and ends outside the fill and the loop's jump back is not seen.
    return (fillWidth + 2 * shimmerWidth) * phase - shimmerWidth;
}

void GradientProgressBar::setValue(double value)
{
    // The raw number is kept: after setValue(1.7), value() gives 1.7 while the fill heads for 1.
    value_ = value;
    fill_.animateTo(clampedFraction(value));
}

QSize GradientProgressBar::sizeHint() const
{
    return { 160, height };
}

QSize GradientProgressBar::minimumSizeHint() const
{
    return { 0, height };
}

void GradientProgressBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shimmer_.repeat(0, 1);
}

void GradientProgressBar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    shimmer_.stop();
}

void GradientProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The constant `height` hides QWidget's method, hence the qualified call. In a 10 px tall
    // widget the track sits at y = 3.
    const QRectF track(0, (QWidget::height() - height) / 2.0, width(), height);
    painter.fillPath(ContinuousShape::capsule(track), MivatoTheme::stroke().in(scheme));

    const qreal fillWidth = clampedFraction(shownFraction()) * track.width();
    if (fillWidth <= 0)
        return;
    QRectF fill(track.topLeft(), QSizeF(fillWidth, track.height()));
    if (rtl)
        fill.moveRight(track.right());
    const QPainterPath fillShape = ContinuousShape::capsule(fill);
    painter.fillPath(fillShape, MivatoTheme::accentGradient().brush(fill, scheme, layoutDirection()));

    // The band is clipped to the fill's capsule and added onto it, so it only
    // ever brightens the fill.
    const qreal offset = shimmerOffset(fillWidth, shimmerPhase());
    // In a right-to-left layout the offset is measured back from the fill's right end and the
    // trailing edge lies to the left of the leading one, so the band sweeps leftwards.
    const qreal leading = rtl ? fill.right() - offset : fill.left() + offset;
    const qreal trailing = rtl ? leading - shimmerWidth : leading + shimmerWidth;
    QLinearGradient band(leading, 0, trailing, 0);
    const QColor on = MivatoTheme::onAccent().in(scheme);
    QColor clear = on;
    clear.setAlphaF(0);
    band.setColorAt(0, clear);
    band.setColorAt(0.5, MivatoTheme::onAccent().in(scheme, 0.55));
    band.setColorAt(1, clear);
    painter.save();
    painter.setClipPath(fillShape);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const QRectF bandRect
        = QRectF(QPointF(std::min(leading, trailing), fill.top()), QSizeF(shimmerWidth, fill.height()));
    painter.fillRect(bandRect, band);
    painter.restore();
}
} // namespace mivato
