#pragma once
// Applies a text step to timed word pieces one whole word at a time, so the
// segments of a stored transcript show the corrected words with the timing
// the recogniser gave. A word the step leaves alone keeps its pieces; a
// changed word becomes one piece spanning the word's time, keeping the first
// piece's leading white space. Rules that need several words change only the
// full text, never the segments.
#include "speech/engines/Transcript.h"
#include "text/TextPostProcessing.h"

#include <QList>

namespace mivato {
// Takes the segments by value and reuses their list: hand them over with
// std::move, and a long transcript is not copied.
QList<Segment> postProcessSegments(QList<Segment> segments, const TextPostProcessing& step);
} // namespace mivato
