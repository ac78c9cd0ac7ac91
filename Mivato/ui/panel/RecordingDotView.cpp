/*
 * Paints a steady dot over a pulse computed from the time since construction; repaints have to
 * come from outside, as no timer runs here.
 */
#include "ui/panel/RecordingDotView.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"

#include <QPainter>
#include <cmath>

namespace mivato {
// startedAt_ calls clock_, so clock_ must stay declared first and the clock must be callable.
RecordingDotView::RecordingDotView(std::function<double()> clock, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , clock_(std::move(clock))
    , startedAt_(clock_())
    , reduceMotion_(reduceMotion)
{
    setFixedSize(22, 22);
}

void RecordingDotView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (!reduceMotion_) {
        constexpr double period = 1.1;
        // A clock running backwards counts as 0. After 1.65 s, t is 0.5, eased 0.75, the radius
        // 9.5 and the alpha 0.175. The largest radius, 11, just fits the 22-pixel widget.
        const double t = std::fmod(std::max(clock_() - startedAt_, 0.0), period) / period;
        const double eased = 1 - (1 - t) * (1 - t); // ease-out
        const double radius = 5 * (1 + 1.2 * eased);
        painter.setBrush(MivatoTheme::recordPulse().in(colorSchemeOf(this), 0.7 * (1 - eased)));
        painter.drawEllipse(centre, radius, radius);
    }
    painter.setBrush(MivatoTheme::recordDot().in(this));
    painter.drawEllipse(centre, 5, 5);
}
} // namespace mivato
