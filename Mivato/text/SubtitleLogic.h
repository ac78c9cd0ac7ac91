#pragma once
// Cuts timed words into subtitle cues that are comfortable to read, and renders
// cues as SubRip, WebVTT or plain text. Character counts are user-perceived
// characters (grapheme clusters); output never depends on the user's locale.
#include "text/WordTimingLogic.h"

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace mivato::SubtitleLogic {
using Word = WordTimingLogic::Word;

enum class ReadabilityViolation { lineTooLong, readingTooFast };

struct Cue {
    QStringList lines;
    double start = 0; // seconds
    double end = 0;
    QSet<ReadabilityViolation> violations;
    friend bool operator==(const Cue&, const Cue&) = default;
};

// The limits the transcript export uses by default.
struct CueLimits {
    int maxLineLength = 42;
    int maxLines = 2;
    double maxCueDuration = 7;
    double maxCharactersPerSecond = 17;
    double minimumDuration = 0.833;
};

// Characters per second, over at least `minimumDuration`; infinite when the
// duration is not above zero.
double readingSpeed(const QList<Word>& words, double minimumDuration);
QStringList wrapLines(const QList<Word>& words, int maxLineLength);
QList<QList<Word>> makeCues(const QList<Word>& words, int maxLineLength, int maxLines, double maxDuration);
QList<QList<Word>> splitForReadingSpeed(
    const QList<Word>& words, double maxCharactersPerSecond, double minimumDuration);
// The whole pipeline: group, split what reads too fast, wrap and mark what
// still breaks a limit.
QList<Cue> buildCues(const QList<Word>& words, const CueLimits& limits = {});

// HH:MM:SS<separator>mmm; negative times count as zero.
QString timestamp(double seconds, QChar separator);
QString renderSRT(const QList<Cue>& cues);
QString renderWebVTT(const QList<Cue>& cues);
QString renderPlainText(const QList<Cue>& cues);
} // namespace mivato::SubtitleLogic
