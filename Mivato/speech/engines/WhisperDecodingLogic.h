#pragma once
// The one set of decoding options both Whisper adapters use; the caller's
// language hint becomes either a fixed language or automatic detection.
#include <QString>
#include <optional>

namespace mivato {
struct WhisperDecodingOptions {
    std::optional<QString> language; // absent: detect
    bool detectLanguage = true;
    double temperature = 0.0;
    double temperatureIncrementOnFallback = 0.2;
    int temperatureFallbackCount = 5;
    int sampleLength = 224;
    int topK = 5;
    bool usePrefillPrompt = true;
    bool skipSpecialTokens = false;
    bool withoutTimestamps = false;
    bool wordTimestamps = false;
    bool suppressBlank = false;
    double compressionRatioThreshold = 2.4;
    double logProbThreshold = -1.0;
    double firstTokenLogProbThreshold = -1.5;
    double noSpeechThreshold = 0.6;
    friend bool operator==(const WhisperDecodingOptions&, const WhisperDecodingOptions&) = default;
};

namespace WhisperDecodingLogic {
// A code found in the Whisper language table is fixed and detection is off;
// no code, or one outside the table, leaves the language to detection.
WhisperDecodingOptions options(const std::optional<QString>& languageCode, bool wordTimestamps);
} // namespace WhisperDecodingLogic
} // namespace mivato
