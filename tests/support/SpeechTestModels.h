#pragma once
#include "support/AwaitTask.h"
// Test models and audio made at test time: tiny random-weight (or biased)
// models written by the project's generators in scripts/models, and WAV files
// that the real FFmpeg decodes.
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace mivato::test {
// Runs scripts/models/<script> with Debian's python3; false (and a test
// failure) when it does not succeed.
bool runModelGenerator(const QString& script, const QStringList& arguments);

// A 16 kHz mono 16-bit WAV.
void writeWav(const QString& path, const std::vector<float>& samples);

// A silent FLAC file of `seconds` made by the ffmpeg command (small even for hours).
bool writeSilentFlac(const QString& path, double seconds);

// Bursts of a changing tone (0.4 s) and near silence (0.2 s), like speech in
// its loudness pattern.
std::vector<float> speechLikeSignal(double seconds, float amplitude = 0.3f);
} // namespace mivato::test
