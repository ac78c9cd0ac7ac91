/*
 * Holds the panel's calculations as free functions that take their inputs as arguments, apart from
 * the screen lookup and the clock, which ask the system. The waveform path runs from an amplitude
 * through levelFromAmplitude() to a level, which barHeights() turns into bar heights.
 */
#include "ui/panel/RecordingPanelLogic.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <numbers>

namespace mivato::RecordingPanelLogic {
QSize panelSize(RecordingWindowStyle style)
{
    switch (style) {
    case RecordingWindowStyle::mini:
        return { 96, 44 };
    case RecordingWindowStyle::promo:
        return { 208, 44 };
    case RecordingWindowStyle::classic:
    case RecordingWindowStyle::none:
        break;
    }
    // The hidden style shares the classic size, so the window has a valid size in that style too.
    return { 280, 92 };
}

PanelSurface surface(bool reduceTransparency, bool compositorPresent)
{
    return reduceTransparency || !compositorPresent ? PanelSurface::opaque : PanelSurface::material;
}

QRect panelFrame(const QRect& availableArea, QSize size)
{
    const double centre = availableArea.x() + availableArea.width() / 2.0;
    // floor() rounds the same way on screens left of the origin, where a plain cast would round
    // towards zero: -822.5 becomes -823.
    const int x = int(std::floor(centre - size.width() / 2.0));
    // QRect::bottom() would be one less than this edge. An area of 1920 × 1040 at the origin and a
    // panel of 280 × 92 give x = 820 and y = 1040 - 120 - 92 = 828.
    const int bottom = availableArea.y() + availableArea.height();
    return { x, bottom - 120 - size.height(), size.width(), size.height() };
}

QScreen* screenForPanel(const QPoint& pointer)
{
    if (QScreen* screen = QGuiApplication::screenAt(pointer))
        return screen;
    return QGuiApplication::primaryScreen();
}

double levelFromAmplitude(float amplitude)
{
    // Keeps zero, negative values and NaN away from the logarithm.
    if (std::isnan(amplitude) || amplitude <= 0)
        return 0;
    const double a = std::min(double(amplitude), 1.0);
    // Amplitude 0.1 is -20 dB and gives 30 / 50 = 0.6; 0.001 is -60 dB, gives -0.2 and ends as 0.
    const double level = (20 * std::log10(a) + 50) / 50;
    return level <= 0 ? 0 : std::min(level, 1.0);
}

double referenceSeconds()
{
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return double(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
}

std::vector<double> barHeights(const WaveformShape& shape, double level, double phase)
{
    std::vector<double> heights;
    const int n = std::max(shape.barCount, 0);
    heights.reserve(std::size_t(n));
    const double c = (n - 1) / 2.0;
    for (int i = 0; i < n; ++i) {
        // A single bar has c = 0; it skips the division and gets the full envelope. With ten bars
        // c is 4.5, so bars 0 and 9 reach π/2, where the cosine is practically 0.
        const double a = c > 0 ? std::abs(i - c) / c * std::numbers::pi / 2 : 0;
        const double envelope = std::cos(a);
        const double wobble = std::sin(0.7 * i + phase);
        // The ripple factor runs from 0.3 to 1, so a level up to 1 cannot push a bar above
        // maxBarHeight.
        heights.push_back(shape.minBarHeight
            + (0.65 + 0.35 * wobble) * (envelope * ((shape.maxBarHeight - shape.minBarHeight) * level)));
    }
    return heights;
}

bool connectingIndicatorVisible(double enteredAt, double now)
{
    return now - enteredAt >= connectingGrace;
}
} // namespace mivato::RecordingPanelLogic
