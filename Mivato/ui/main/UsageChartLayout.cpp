/*
 * Pure layout arithmetic: step functions pick width, mark spacing and label kind from the bar
 * count, and axisValues searches for a round step.
 */
#include "ui/main/UsageChartLayout.h"

#include <cmath>

namespace mivato::UsageChartLayout {
int barWidth(int bars)
{
    if (bars <= 3)
        return 46;
    if (bars <= 8)
        return 34;
    if (bars <= 16)
        return 22;
    return 14;
}

int markStride(int bars)
{
    if (bars <= 8)
        return 1;
    if (bars <= 16)
        return 2;
    return 4;
}

DayLabel dayLabel(int bars)
{
    return bars <= 8 ? DayLabel::weekday : DayLabel::dayOfMonth;
}

std::vector<double> axisValues(double maximum)
{
    // Written as a negation so that NaN ends here too, before the logarithm.
    if (!(maximum > 0))
        return { 0 };
    const double rough = maximum / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : { 1.0, 2.0, 5.0, 10.0 }) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    std::vector<double> values;
    // A maximum of 10 gives a rough step of 2.5, so 5 is taken and the axis is 0, 5, 10.
    const int steps = int(std::ceil(maximum / step - 1e-9));
    for (int i = 0; i <= steps; ++i)
        values.push_back(i * step);
    return values;
}

bool isWholeNumber(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}
} // namespace mivato::UsageChartLayout
