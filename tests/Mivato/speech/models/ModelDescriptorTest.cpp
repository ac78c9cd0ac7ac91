/*
 * Checks the built-in list of speech models and the functions that read it: the order and facts of
 * the entries, the size and hash recorded for their files, the choice of the active model, and the
 * scores and captions for quality and speed. Tests reach the real catalogue through one small
 * accessor, while scores and captions are also tried on descriptors built here with a single
 * metric. Two tests change process-wide settings, the locale in one and the interface language
 * source in the other, and the strings they expect depend on those settings.
 */
#include "speech/models/ModelDescriptor.h"
#include "base/ASRLanguageCatalogue.h"
#include "base/Localized.h"
#include "base/TestHost.h"
#include "support/LanguageGuard.h"

#include <QLocale>
#include <QRegularExpression>
#include <clocale>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
const QList<ModelDescriptor>& catalogue()
{
    return ModelDescriptor::catalogue();
}

// An absent argument leaves its metric empty, which is the state behind a score of 0 and the
// caption "not measured". The source texts are fixed because the captions print them after the
// value.
ModelDescriptor withMetrics(std::optional<double> quality, std::optional<double> speed)
{
    ModelDescriptor descriptor;
    if (quality)
        descriptor.quality = ModelMetric { *quality, QStringLiteral("LibriSpeech test-clean"), std::nullopt };
    if (speed)
        descriptor.speed = ModelMetric { *speed, QStringLiteral("M4 Max"), std::nullopt };
    return descriptor;
}
} // namespace

// Positions matter: other tests pick entries by index and resolve falls back to the first entry,
// so a new order changes behaviour and not just this list.
TEST(ModelDescriptor, CatalogueHoldsTheFiveModelsInOrder)
{
    const QStringList identifiers { "parakeet-tdt-0.6b-v3-int8", "parakeet-tdt-ctc-110m",
        "whisper-large-v3-turbo-632mb", "whisper-small-216mb", "sensevoice-small-int8" };
    // Fatal on purpose, since the code below indexes the list up to 4 and would read past the end
    // of a shorter one.
    ASSERT_EQ(catalogue().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(catalogue()[i].identifier, identifiers[i]);

    const ModelDescriptor& parakeet = catalogue()[0];
    EXPECT_EQ(parakeet.family, ModelFamily::parakeet(ParakeetModelVersion::v3));
    EXPECT_EQ(parakeet.repoRemotePath, "csukuangfj/sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8");
    EXPECT_EQ(parakeet.componentPaths(),
        (QStringList { "encoder.int8.onnx", "decoder.int8.onnx", "joiner.int8.onnx", "tokens.txt" }));
    EXPECT_EQ(parakeet.approximateTotalSizeBytes, 670'478'772);
    EXPECT_EQ(parakeet.selectableLanguages.size(), 25);
    EXPECT_FALSE(parakeet.caution);

    EXPECT_EQ(catalogue()[1].family, ModelFamily::parakeet(ParakeetModelVersion::tdtCtc110m));
    EXPECT_EQ(catalogue()[1].languageNote, QStringLiteral("English only"));
    EXPECT_TRUE(catalogue()[1].selectableLanguages.isEmpty());

    const ModelDescriptor& whisperSmall = catalogue()[3];
    // The size shown to the user (190) differs from the one in the folder name (216), so neither
    // text can be derived from the other.
    EXPECT_EQ(whisperSmall.displayName, "Whisper small (190 MB)");
    EXPECT_EQ(whisperSmall.directoryName, "openai_whisper-small_216MB");
    EXPECT_EQ(whisperSmall.family, ModelFamily::whisper("small_216MB"));
    EXPECT_NE(whisperSmall.family, ModelFamily::whisper("large-v3-v20240930_turbo_632MB"));
    EXPECT_EQ(whisperSmall.componentPaths(), QStringList { "ggml-small-q5_1.bin" });
    EXPECT_EQ(whisperSmall.selectableLanguages.size(), 99);
    EXPECT_EQ(catalogue()[2].displayName, "Whisper large-v3-turbo (574 MB)");

    EXPECT_EQ(catalogue()[4].family, ModelFamily::senseVoice());
    EXPECT_EQ(catalogue()[4].vendor.name, "FunAudioLLM / Alibaba");
    EXPECT_TRUE(catalogue()[4].caution->startsWith("The vendor advertises 50+ languages"));
}

// The hub may change what a repository holds; this build installs only the
// bytes it names. Only SenseVoice has no commit on record: its files come
// from the main branch and are taken only if they hash to the pins.
TEST(ModelDescriptor, EveryCatalogueFileIsPinnedByContent)
{
    // The anchors make the whole string count, so a shortened commit or a digest with capitals
    // does not match.
    static const QRegularExpression commit(QStringLiteral("^[0-9a-f]{40}$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    // The fallback descriptor is not an entry of the list, so it is added to a copy to be held to
    // the same rules.
    QList<ModelDescriptor> entries = catalogue();
    entries.append(ModelDescriptor::defaultDescriptor());
    QStringList withoutCommit;
    for (const ModelDescriptor& entry : entries) {
        SCOPED_TRACE(entry.identifier.toStdString());
        ASSERT_FALSE(entry.components.isEmpty());
        std::int64_t sum = 0;
        for (const ModelComponent& component : entry.components) {
            SCOPED_TRACE(component.path.toStdString());
            // Both optionals are dereferenced below, so an entry without them has to stop the test
            // here.
            ASSERT_TRUE(component.bytes && component.sha256);
            EXPECT_GT(*component.bytes, 0);
            EXPECT_TRUE(digest.match(QString::fromLatin1(*component.sha256)).hasMatch()) << component.sha256->data();
            sum += *component.bytes;
        }
        // Despite its name the total must equal the exact sum of the file sizes: changing one
        // component's size means changing the total with it.
        EXPECT_EQ(sum, entry.approximateTotalSizeBytes);
        EXPECT_TRUE(entry.isContentPinned());
        if (entry.repoRevision.isEmpty())
            withoutCommit.append(entry.identifier);
        else
            EXPECT_TRUE(commit.match(entry.repoRevision).hasMatch()) << entry.repoRevision.toStdString();
    }
    EXPECT_EQ(withoutCommit, QStringList { "sensevoice-small-int8" });
}

TEST(ModelDescriptor, AFileIsContentPinnedOnlyByItsSizeAndAFullLowerCaseDigest)
{
    const QByteArray digest(64, 'a');
    struct Case {
        ModelComponent component;
        bool pinned;
    };
    // Each rejected row differs from the accepted one in a single respect: no size, no digest, 63
    // digits instead of 64, or capitals.
    const Case cases[] = {
        { { "a.bin", 10, digest }, true },
        { { "a.bin", std::nullopt, digest }, false },
        { { "a.bin", 10, std::nullopt }, false },
        { { "a.bin", 10, QByteArray(63, 'a') }, false },
        // The computed digest is lower-case: an upper-case pin could never match.
        { { "a.bin", 10, QByteArray(64, 'A') }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.component.isContentPinned(), c.pinned)
            << c.component.bytes.value_or(-2) << " " << c.component.sha256.value_or("none").constData();

    // A model is pinned when it has files and each of them is. The empty list needs its own rule,
    // because a plain "all files are pinned" test would be true for it.
    ModelDescriptor model;
    EXPECT_FALSE(model.isContentPinned()); // no files at all
    model.components = { cases[0].component, cases[0].component };
    EXPECT_TRUE(model.isContentPinned());
    model.components.append(cases[2].component);
    EXPECT_FALSE(model.isContentPinned());
}

TEST(ModelDescriptor, DefaultDescriptorSharesFilesButNotTheLibraryFacts)
{
    const ModelDescriptor& fallback = ModelDescriptor::defaultDescriptor();
    const ModelDescriptor& first = catalogue()[0];
    // The difference has to come from the descriptive fields, as identifier, files, revision and
    // family agree. Code that asks "is this the same model?" must therefore compare identifiers
    // and not whole descriptors.
    EXPECT_NE(fallback, first);
    EXPECT_EQ(fallback.identifier, first.identifier);
    EXPECT_EQ(fallback.directoryName, first.directoryName);
    EXPECT_EQ(fallback.components, first.components);
    EXPECT_EQ(fallback.repoRevision, first.repoRevision);
    EXPECT_EQ(fallback.family, first.family);
    EXPECT_EQ(fallback.vendor, (ModelVendor { "", "", "questionmark.circle" }));
    EXPECT_TRUE(fallback.license.name.isEmpty());
    EXPECT_EQ(fallback.languageCount, 0);
    EXPECT_FALSE(fallback.quality || fallback.speed || fallback.caution || fallback.languageNote);
}

// An exact, case-sensitive match wins, then the first entry of the list passed in, then nothing if
// that list is empty. Asking for the Parakeet model with only SenseVoice on offer gives
// SenseVoice, so the fallback does not reach back to the full catalogue.
TEST(ModelDescriptor, ResolvesTheActiveModel)
{
    const QList<ModelDescriptor> onlySenseVoice { catalogue()[4] };
    const struct {
        std::optional<QString> identifier;
        QList<ModelDescriptor> descriptors;
        std::optional<QString> expected;
    } cases[] = {
        { "whisper-small-216mb", catalogue(), "whisper-small-216mb" },
        { std::nullopt, catalogue(), "parakeet-tdt-0.6b-v3-int8" },
        { "no-such-model", catalogue(), "parakeet-tdt-0.6b-v3-int8" },
        { "WHISPER-SMALL-216MB", catalogue(), "parakeet-tdt-0.6b-v3-int8" },
        { "parakeet-tdt-0.6b-v3-int8", onlySenseVoice, "sensevoice-small-int8" },
        { "whisper-small-216mb", {}, std::nullopt },
        { std::nullopt, {}, std::nullopt },
    };
    for (const auto& c : cases) {
        const auto resolved = ModelDescriptor::resolve(c.identifier, c.descriptors);
        EXPECT_EQ(resolved ? std::optional(resolved->identifier) : std::nullopt, c.expected)
            << c.identifier.value_or("(none)").toStdString();
    }
    EXPECT_EQ(ModelDescriptor::resolve("whisper-small-216mb", catalogue()), catalogue()[3]);
}

// Quality is an error rate, so lower values score higher, and a value on a bound gets the worse
// score: 1.96 gives 5 but 2 gives 4, and 5.99 gives 2 but 6 gives 1. NaN gets the lowest score, 1.
TEST(ModelDescriptor, ScoresMetricsOnTheirThresholds)
{
    const struct {
        double value;
        int score;
    } quality[] = { { 1.96, 5 }, { 2.5, 4 }, { 3.01, 3 }, { 3.95, 3 }, { 3.25, 3 }, { 2, 4 }, { 5.99, 2 }, { 6, 1 },
        { 40, 1 }, { std::numeric_limits<double>::quiet_NaN(), 1 } };
    for (const auto& c : quality)
        EXPECT_EQ(ModelDescriptor::qualityScore(withMetrics(c.value, std::nullopt)), c.score) << c.value;

    // Speed runs the other way, and a value on a bound gets the better score: 100 gives 5 and 99.9
    // gives 4, 5 gives 2 and 4.99 gives 1.
    const struct {
        double value;
        int score;
    } speed[] = { { 247.5, 5 }, { 165.4, 5 }, { 122.3, 5 }, { 100, 5 }, { 99.9, 4 }, { 40, 4 }, { 20.1, 3 },
        { 19.3, 3 }, { 15, 3 }, { 5, 2 }, { 4.99, 1 }, { std::numeric_limits<double>::quiet_NaN(), 1 } };
    for (const auto& c : speed)
        EXPECT_EQ(ModelDescriptor::speedScore(withMetrics(std::nullopt, c.value)), c.score) << c.value;

    // Zero is kept for "no measurement". The other metric is filled in, so a score read from the
    // wrong field would show up as non-zero.
    EXPECT_EQ(ModelDescriptor::qualityScore(withMetrics(std::nullopt, 10)), 0);
    EXPECT_EQ(ModelDescriptor::speedScore(withMetrics(2, std::nullopt)), 0);
    EXPECT_EQ(ModelDescriptor::qualityScore(catalogue()[2]), 5);
    EXPECT_EQ(ModelDescriptor::speedScore(catalogue()[3]), 3);
}

TEST(ModelDescriptor, CaptionsWriteValuesWithAPointWhateverTheLocale)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault replaces it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt and the C library keep separate locales. Both are switched to one with a decimal comma,
    // so a value formatted through either would read 1,96. If the system lacks this locale,
    // setlocale changes nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    EXPECT_EQ(ModelDescriptor::qualityCaption(catalogue()[2]), "WER 1.96% · LibriSpeech test-clean");
    EXPECT_EQ(ModelDescriptor::speedCaption(catalogue()[0]), "≈122.3× faster than real time · M4 Max");
    // Trailing zeros go, whole numbers lose their point, and thousands are not grouped: 3.0
    // becomes 3 and 1234.5 stays 1234.5.
    const struct {
        double value;
        const char* shown;
    } values[] = { { 2.5, "2.5" }, { 122.30, "122.3" }, { 3.0, "3" }, { 0.50, "0.5" }, { 100.0, "100" },
        { 0.05, "0.05" }, { 1234.5, "1234.5" } };
    for (const auto& c : values) {
        EXPECT_EQ(ModelDescriptor::qualityCaption(withMetrics(c.value, std::nullopt)),
            QStringLiteral("WER %1% · LibriSpeech test-clean").arg(QString::fromLatin1(c.shown)));
    }
    EXPECT_EQ(ModelDescriptor::qualityCaption(withMetrics(std::nullopt, 1)), "not measured");
    EXPECT_EQ(ModelDescriptor::speedCaption(withMetrics(1, std::nullopt)), "not measured");

    // Both settings outlive the test, so without this later tests would format numbers by German
    // rules.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
}

TEST(ModelDescriptor, CaptionsFollowTheInterfaceLanguage)
{
    const test::LanguageGuard guard;
    setTestHost(false);
    // Replacing the source is enough to turn both the sentence and the fallback text into German,
    // while the number keeps its decimal point.
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>("de"); });
    EXPECT_EQ(ModelDescriptor::speedCaption(catalogue()[0]), "≈122.3× schneller als Echtzeit · M4 Max");
    EXPECT_EQ(ModelDescriptor::qualityCaption(withMetrics(std::nullopt, 1)), "nicht gemessen");
}
