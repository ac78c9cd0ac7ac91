#include "speech/engines/SilenceLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mivato::SilenceLogic {
namespace {
bool isAudible(const Segment& segment, const PeakEnvelope& envelope)
{
    const double window = envelope.windowDuration;
    const auto count = static_cast<double>(envelope.peaks.size());
    if (!(segment.startTime < envelope.coveredDuration()) || !(segment.startTime < segment.endTime))
        return false;
    // Window numbers stay in floating point until they are clamped, so that
    // absurd times cannot overflow an integer.
    const double first = std::trunc(segment.startTime / window);
    // Without the epsilon a segment ending exactly on a window boundary would
    // reach into the next window.
    const double last = std::trunc((segment.endTime - std::numeric_limits<double>::epsilon()) / window);
    const double low = std::max(first, 0.0);
    const double high = std::min(last, count - 1);
    if (!(first < count) || !(high >= low))
        return false;
    const auto begin = envelope.peaks.begin();
    return *std::max_element(begin + static_cast<std::ptrdiff_t>(low), begin + static_cast<std::ptrdiff_t>(high) + 1)
        >= segmentSilenceThreshold;
}
} // namespace

double loudDuration(const PeakEnvelope& envelope, float threshold)
{
    const auto loud = std::count_if(
        envelope.peaks.begin(), envelope.peaks.end(), [threshold](float peak) { return peak >= threshold; });
    return static_cast<double>(loud) * envelope.windowDuration;
}

QList<Segment> droppingSilentSegments(QList<Segment> segments, const PeakEnvelope& envelope)
{
    // A window of no length measures nothing; such an envelope cannot come
    // from the envelope operations.
    if (envelope.peaks.empty() || !(envelope.windowDuration > 0))
        return segments;
    segments.removeIf([&](const Segment& segment) { return !isAudible(segment, envelope); });
    return segments;
}

QString joinedText(const QList<Segment>& segments)
{
    QString text;
    for (const Segment& segment : segments)
        text += segment.text;
    return text.trimmed();
}
} // namespace mivato::SilenceLogic
