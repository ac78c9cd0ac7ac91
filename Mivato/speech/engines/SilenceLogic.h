#pragma once
// Silence measures over a peak envelope, shared by the dictation guard and the
// file transcriber: whether an empty transcript is suspicious, and which timed
// segments lie in silence.
#include "speech/decoding/PeakEnvelope.h"
#include "speech/engines/Transcript.h"

#include <QList>
#include <QString>

namespace mivato::SilenceLogic {
// A segment whose loudest window stays below this lies in silence.
inline constexpr float segmentSilenceThreshold = 0.002f;

// Number of windows whose peak is at least `threshold`, times the window duration; seconds.
double loudDuration(const PeakEnvelope& envelope, float threshold);

// The segments, in their order, that do not lie in silence. With no peaks the
// segments come back unchanged; a segment starting at or after the covered
// duration, or not ending after it starts, is dropped. The list handed over
// with std::move is reused, not copied.
QList<Segment> droppingSilentSegments(QList<Segment> segments, const PeakEnvelope& envelope);

// The segment texts concatenated with no separator, trimmed of white space and line breaks.
QString joinedText(const QList<Segment>& segments);
} // namespace mivato::SilenceLogic
