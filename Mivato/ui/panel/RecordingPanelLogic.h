#pragma once
// The pure rules of the recording panel: its size per style, its surface, where
// it stands on a screen, and the waveform's level mapping and bar heights.
// Any thread.
#include "settings/RecordingWindowStyle.h"

#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QPoint;
class QScreen;

namespace mivato::RecordingPanelLogic {
enum class PanelSurface { material, opaque };

QSize panelSize(RecordingWindowStyle style);

// A see-through fill needs a compositing manager to blend it; without one, or
// when transparency is to be avoided, the panel is drawn solid.
PanelSurface surface(bool reduceTransparency, bool compositorPresent = true);

// Centred on the available area, 120 pixels above its bottom edge.
QRect panelFrame(const QRect& availableArea, QSize size);

// The screen under the pointer, else the primary screen; none without screens.
QScreen* screenForPanel(const QPoint& pointer);

// The size of the waveform in one layout.
struct WaveformShape {
    int barCount = 10;
    double barWidth = 3;
    double spacing = 3;
    double minBarHeight = 4;
    double maxBarHeight = 22;
};
inline constexpr WaveformShape classicWaveform { 10, 3, 3, 4, 22 };
inline constexpr WaveformShape compactWaveform { 10, 3, 3, 3, 20 };

// −50 dBFS and below → 0, 0 dBFS → 1, linear in decibels; negative or NaN → 0.
double levelFromAmplitude(float amplitude);

// Seconds since 2001-01-01 00:00:00 UTC, the clock the waveform's ripple runs on.
double referenceSeconds();

// Bar heights for a level in 0…1 at a ripple phase (radians); the envelope
// keeps the two outermost bars at the minimum.
std::vector<double> barHeights(const WaveformShape& shape, double level, double phase);

// Below this many seconds of connecting nothing is shown, so a microphone
// that starts at once never flashes the connecting indicator.
inline constexpr double connectingGrace = 0.15;
bool connectingIndicatorVisible(double enteredAt, double now);
} // namespace mivato::RecordingPanelLogic
