/*
 * Pins down what the speech engines share with their callers: error texts, language codes and
 * transcripts. Errors combine a sentence in the interface language with a detail that is passed on
 * as it is. Languages must survive being written to JSON and read back, and must work as keys in
 * hashed sets. Transcripts are compared by value, including the times of their segments.
 */
#include "base/ASRLanguage.h"
#include "base/Localized.h"
#include "base/TestHost.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/Transcript.h"
#include "support/LanguageGuard.h"

#include <QSet>
#include <gtest/gtest.h>
#include <unordered_set>

using namespace mivato;

TEST(SpeechEngineContract, ErrorsDescribeThemselvesWithTheDetailUnchanged)
{
    // The detail may contain percent signs and even "%@"; they must not be taken for placeholders
    // when it is put into the sentence. An empty detail leaves the sentence ending in a colon and
    // a space.
    const struct {
        QString description;
        const char* expected;
    } cases[] = {
        { ASREngineError::prepareFailed("model missing").localizedDescription(),
            "ASR engine failed to prepare: model missing" },
        { ASREngineError::transcriptionFailed("decoder 50% off %@").localizedDescription(),
            "ASR transcription failed: decoder 50% off %@" },
        { ASREngineError::notPrepared().localizedDescription(),
            "ASR engine is not prepared. Call prepare() before transcribe()." },
        { FileTranscribingError::prepareFailed("no model").localizedDescription(),
            "File transcriber failed to prepare: no model" },
        { FileTranscribingError::transcriptionFailed("").localizedDescription(), "File transcription failed: " },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.description, QString::fromUtf8(c.expected));

    EXPECT_STREQ(ASREngineError::prepareFailed("model missing").what(), "ASR engine failed to prepare: model missing");
    // Two errors are equal only if both kind and detail agree.
    EXPECT_EQ(ASREngineError::prepareFailed("a"), ASREngineError::prepareFailed("a"));
    EXPECT_FALSE(ASREngineError::prepareFailed("a") == ASREngineError::transcriptionFailed("a"));
    EXPECT_FALSE(FileTranscribingError::prepareFailed("a") == FileTranscribingError::prepareFailed("b"));
}

TEST(SpeechEngineContract, ErrorTextsFollowTheInterfaceLanguage)
{
    const test::LanguageGuard guard;
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>("de"); });
    // Only the sentence around the detail is translated; "x" stays "x".
    EXPECT_EQ(ASREngineError::prepareFailed("Modell fehlt").localizedDescription(),
        "ASR-Engine konnte nicht vorbereitet werden: Modell fehlt");
    EXPECT_EQ(
        FileTranscribingError::transcriptionFailed("x").localizedDescription(), "Dateitranskription fehlgeschlagen: x");
}

TEST(SpeechEngineContract, LanguageRoundTripsThroughItsJsonObject)
{
    const nlohmann::json json = toJson(ASRLanguage { "en" });
    EXPECT_EQ(json, nlohmann::json::parse(R"({"code":"en"})"));
    EXPECT_EQ(asrLanguageFromJson(json), ASRLanguage { "en" });
    EXPECT_EQ(asrLanguageFromJson(nlohmann::json::parse(R"({"code":"haw"})")), ASRLanguage { "haw" });
    // A missing code and a code that is not a string are both refused with the JSON library's own
    // exception.
    EXPECT_THROW(asrLanguageFromJson(nlohmann::json::parse(R"({"language":"en"})")), nlohmann::json::exception);
    EXPECT_THROW(asrLanguageFromJson(nlohmann::json::parse(R"({"code":7})")), nlohmann::json::exception);

    // Qt's and the standard library's sets find their hash functions in different ways, so both
    // are tried; equal codes must collapse into one entry.
    const QSet<ASRLanguage> qtSet { { "de" }, { "de" }, { "en" } };
    const std::unordered_set<ASRLanguage> stdSet { { "de" }, { "de" }, { "en" } };
    EXPECT_EQ(qtSet.size(), 2);
    EXPECT_EQ(stdSet.size(), 2u);
}

TEST(SpeechEngineContract, TranscriptsCompareEveryField)
{
    const Transcript a { "hi", { { " hi", 0.0, 1.0 } } };
    EXPECT_EQ(a, (Transcript { "hi", { { " hi", 0.0, 1.0 } } }));
    // The text is the same each time, so the end time, and then the missing segment, must make the
    // difference.
    EXPECT_NE(a, (Transcript { "hi", { { " hi", 0.0, 1.5 } } }));
    EXPECT_NE(a, (Transcript { "hi", {} }));
}
