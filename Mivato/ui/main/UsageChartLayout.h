#pragma once
// How the words-per-day chart lays out n bars: fixed bar widths, a mark every
// few days, weekday names for up to eight bars and day numbers beyond, and the
// values on the y axis (only whole numbers get a label).
#include <vector>

namespace mivato::UsageChartLayout {
enum class DayLabel { weekday, dayOfMonth };

// 46 up to 3 bars, 34 up to 8, 22 up to 16, 14 beyond.
int barWidth(int bars);
// A mark every 1 day up to 8 bars, every 2 up to 16, every 4 beyond.
int markStride(int bars);
DayLabel dayLabel(int bars);
// From 0 to at least `maximum` in steps of 1, 2 or 5 times a power of ten,
// about four steps; a small maximum gets fractional steps, which stay unlabelled.
std::vector<double> axisValues(double maximum);
bool isWholeNumber(double value);
} // namespace mivato::UsageChartLayout
