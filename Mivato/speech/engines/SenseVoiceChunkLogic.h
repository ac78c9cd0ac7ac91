#pragma once
// The window plan, overlap merge and word timing of SenseVoice recognition:
// audio longer than 30 s is cut into overlapping 30 s windows, the window
// texts are joined without the words heard twice, and each window's words are
// spread evenly over its time span.
#include "base/SpeechSampleRate.h"
#include "speech/engines/Transcript.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace mivato::SenseVoiceChunkLogic {
constexpr std::int64_t windowLength = 30 * speechSampleRate;
constexpr std::int64_t windowStep = 28 * speechSampleRate; // neighbours share 2 s
constexpr std::int64_t minimumInput = speechSampleRate / 5; // shorter windows are padded with zeros
constexpr double segmentSkipFraction = 1.0 / 15.0;

struct SampleRange {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    friend bool operator==(const SampleRange&, const SampleRange&) = default;
};

// Half-open windows for `sampleCount` samples; none for 0.
std::vector<SampleRange> windows(std::int64_t sampleCount);
// The window's samples, padded with zeros to `minimumInput` when shorter.
std::vector<float> windowInput(const float* samples, std::int64_t count);
// (d, s): drop the last d merged words, then skip the first s new words.
std::pair<int, int> overlap(const QStringList& previous, const QStringList& next);
// The window texts joined with the duplicated words removed.
QString merge(const QStringList& windowTexts);
// One segment per word from `skipFraction` of the words on, spread evenly over [start, end).
QList<Segment> wordSegments(const QString& text, double start, double end, double skipFraction);
} // namespace mivato::SenseVoiceChunkLogic
