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
QList<Segment> postProcessSegments(const QList<Segment>& segments, const TextPostProcessing& step);
} // namespace mivato
