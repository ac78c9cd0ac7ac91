#pragma once
// Turns the two transcripts of a call into one turn-by-turn transcript: each
// track's words become lines at pauses, sentence ends and a length limit;
// microphone lines that only repeat, at the same time, what the far side said
// (its voice picked up by the microphone) are dropped; both tracks are then
// interleaved by start time, the far side first at equal starts.
//
// Pure functions, no state; character counts are user-perceived characters.
#include "history/CallTranscriptLine.h"
#include "history/RecordingTrack.h"
#include "speech/engines/Transcript.h"
#include "text/WordTimingLogic.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>

namespace mivato::CallTranscriptLogic {
inline constexpr double pauseSeconds = 0.6; // a pause this long ends a line
inline constexpr double sentencePauseSeconds = 0.2; // after ".", "!", "?" or "…"
inline constexpr qsizetype lineCharacterLimit = 240; // a line this long takes no further word
inline constexpr double echoOverlapShare = 0.5; // of the shorter line's duration
inline constexpr double echoWordShare = 0.8;
inline constexpr qsizetype echoMinimumWords = 3; // on each side, for the word-share test
inline constexpr qsizetype fragmentCharacters = 2; // a microphone line with fewer is a fragment

struct Outcome {
    struct Lines {
        QList<CallTranscriptLine> lines;
        std::optional<QString> language; // never set by the merge
        friend bool operator==(const Lines&, const Lines&) = default;
    };
    struct Failure {
        QString message;
        friend bool operator==(const Failure&, const Failure&) = default;
    };
    std::variant<Lines, Failure> value;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A track is absent (none) when it had no job or its job ended without a
// transcript; present with no segments when it was transcribed and silent.
Outcome outcome(
    const std::optional<QList<Segment>>& systemSegments, const std::optional<QList<Segment>>& microphoneSegments);

QList<CallTranscriptLine> merge(const QList<Segment>& microphoneSegments, const QList<Segment>& systemSegments);

QList<CallTranscriptLine> lines(const QList<Segment>& segments, RecordingTrack track);
// The grouping of `lines` over words already made from the segments.
QList<CallTranscriptLine> lines(const QList<WordTimingLogic::Word>& words, RecordingTrack track);

// The index of the first unmatched system line that overlaps `microphoneLine`
// by at least half of the shorter line and says the same.
std::optional<qsizetype> echoMatch(const CallTranscriptLine& microphoneLine,
    const QList<CallTranscriptLine>& systemLines, const QSet<qsizetype>& matched);

// Lower-cased (full Unicode mapping), every scalar outside the letters, marks
// and numbers made a space, words joined by single spaces.
QString normalized(const QString& text);
// Over two normalised texts: equal, or both with at least three words of
// which the distinct shared ones make at least 0.8 of the larger word count.
bool isEchoText(const QString& microphone, const QString& system);
} // namespace mivato::CallTranscriptLogic
