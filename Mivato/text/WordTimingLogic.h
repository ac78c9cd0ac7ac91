#pragma once
// Merges the recogniser's timed pieces, often smaller than words (" Hel", "lo"),
// into whole words with a start and an end time.
#include "speech/engines/Transcript.h"

#include <QList>
#include <QString>

namespace mivato::WordTimingLogic {
// Half-open range of indices into the list of pieces.
struct IndexRange {
    qsizetype lowerBound = 0;
    qsizetype upperBound = 0;
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

struct WordSpan {
    QString text;
    double startTime = 0; // start of the word's first piece, seconds
    double endTime = 0; // end of its last piece
    IndexRange tokenRange; // the pieces that make up the word
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

struct Word {
    QString text;
    double startTime = 0;
    double endTime = 0;
    friend bool operator==(const Word&, const Word&) = default;
};

QList<WordSpan> spans(const QList<Segment>& pieces);
QList<Word> words(const QList<Segment>& pieces);
} // namespace mivato::WordTimingLogic
