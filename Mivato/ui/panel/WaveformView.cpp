/*
 * Turns one level sample per paint into a centred row of rounded bars, with the heights worked out
 * by RecordingPanelLogic. The view runs no timer, so the bars move only when something else
 * repaints it.
 */
#include "ui/panel/WaveformView.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace mivato {
WaveformView::WaveformView(std::function<float()> levelProvider, RecordingPanelLogic::WaveformShape shape,
    std::function<double()> clock, QSize frame, QWidget* parent)
    : QWidget(parent)
    , levelProvider_(std::move(levelProvider))
    , shape_(shape)
    , clock_(std::move(clock))
    , frame_(frame)
{
    setFixedSize(frame);
}

void WaveformView::paintEvent(QPaintEvent*)
{
    // Without a provider the level is that of silence; the clock has no such fallback and must be
    // set.
    const double level = RecordingPanelLogic::levelFromAmplitude(levelProvider_ ? levelProvider_() : 0.0f);
    lastHeights_ = RecordingPanelLogic::barHeights(shape_, level, clock_() * 6);
    const int n = int(lastHeights_.size());
    if (n == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Five bars 3 wide and 4 apart take 31, so in a 57 wide view they start at 13.
    const double rowWidth = n * shape_.barWidth + (n - 1) * shape_.spacing;
    double x = (width() - rowWidth) / 2;
    // The gradient spans the tallest possible bar, so shorter bars show just its middle part.
    const QBrush brush = MivatoTheme::accentGradientVertical().brush(
        QRectF(0, (height() - shape_.maxBarHeight) / 2, width(), shape_.maxBarHeight), colorSchemeOf(this),
        layoutDirection());
    for (const double h : lastHeights_) {
        const QRectF bar(x, (height() - h) / 2, shape_.barWidth, h);
        QPainterPath path;
        path.addRoundedRect(bar, shape_.barWidth / 2, shape_.barWidth / 2);
        painter.fillPath(path, brush);
        x += shape_.barWidth + shape_.spacing;
    }
}
} // namespace mivato
