// The five built-in models and the one onboarding installs.
#include "base/ASRLanguageCatalogue.h"
#include "base/Localized.h"
#include "speech/models/ModelDescriptor.h"

namespace mivato {
namespace {
// Settings of the build: where the model files come from, and the pages the
// model library links to.
constexpr const char* sherpaOnnxModels = "csukuangfj";
constexpr const char* whisperModels = "ggerganov/whisper.cpp";
// The commit of each repository the files are taken from (never a branch,
// which the publisher may move). Every file is also pinned by its byte count
// and SHA-256 below, so what is installed is fixed by content either way; the
// SenseVoice repository has no commit recorded and is read from its main
// branch, where a republished file fails the check instead of being installed.
constexpr const char* parakeetV3Commit = "2bda32ec70b097a55adaa07d9a7173915b43cc78";
constexpr const char* parakeet110mCommit = "3af92f152d32c836acabf38f4c993bc96b80eb2d";
// Both Whisper entries read from this one commit, so a new value must hold both of their files
// with the pinned bytes.
constexpr const char* whisperModelsCommit = "5359861c739e955e79d9a303bcbc70fb988958b1";
constexpr const char* senseVoiceCommit = "";
// Serves as the licence link of the default descriptor only; the library's first entry sets the CC
// BY deed instead.
constexpr const char* productWebSite = "https://mivato.app";
constexpr const char* ccBy4Deed = "https://creativecommons.org/licenses/by/4.0/";
constexpr const char* whisperModelsPage = "https://huggingface.co/ggerganov/whisper.cpp";
constexpr const char* funAsrModelLicense = "https://github.com/FunAudioLLM/SenseVoice/blob/main/MODEL_LICENSE";
constexpr const char* parakeetV3Benchmark = "https://huggingface.co/nvidia/parakeet-tdt-0.6b-v3";
constexpr const char* parakeet110mModelPage = "https://huggingface.co/nvidia/parakeet-tdt_ctc-110m";
constexpr const char* whisperPaperAbstract = "https://arxiv.org/abs/2212.04356";
constexpr const char* whisperSmallEvaluation = "https://huggingface.co/openai/whisper-small";
constexpr const char* senseVoiceBenchmark = "https://github.com/FunAudioLLM/SenseVoice";

// Speeds were measured by us on this machine class; they have no source.
constexpr const char* speedContext = "M4 Max";
// The context of a quality figure, which qualityCaption prints after the error rate.
constexpr const char* libriSpeechClean = "LibriSpeech test-clean";

// Joins owner and name with a slash into the repository path that the hub client is given as
// repoRemotePath.
QString sherpaRepository(const char* name)
{
    return QString::fromLatin1(sherpaOnnxModels) + u'/' + QString::fromLatin1(name);
}

// The path must equal the one in the hub's listing, and the file keeps it inside the model's
// folder. The byte count must be exact, since the installer refuses a listing with another size.
// The hash has to be 64 lower-case hex digits, or isContentPinned does not count the component as
// pinned.
ModelComponent pinned(const char* path, std::int64_t bytes, const char* sha256)
{
    return { QString::fromLatin1(path), bytes, QByteArray(sha256) };
}

// Gives the size the installer checks free space against. A component without a byte count adds
// nothing; the 110M model, for example, gives 458,161,021 + 9,953 = 458,170,974.
std::int64_t totalBytes(const QList<ModelComponent>& components)
{
    std::int64_t total = 0;
    for (const ModelComponent& component : components)
        total += component.bytes.value_or(0);
    return total;
}

// Keeps the order of the codes and does not remove duplicates.
QList<ASRLanguage> languagesOf(const QStringList& codes)
{
    QList<ASRLanguage> languages;
    for (const QString& code : codes)
        languages.append(ASRLanguage { code });
    return languages;
}

// The value is a word error rate in percent, so lower is better: 2.5 scores 4 in qualityScore and
// reads "WER 2.5%" in the caption.
ModelMetric quality(double wordErrorRate, const char* context, const char* source)
{
    // The context is decoded as UTF-8 because one of them holds a middle dot, which takes two
    // bytes there and would come out as two characters from Latin-1.
    return { wordErrorRate, QString::fromUtf8(context), QUrl(QString::fromLatin1(source)) };
}

// The factor says how many times faster than real time the model runs, so higher is better: at
// 122.3, an hour of audio takes about 29 seconds.
ModelMetric speed(double factor)
{
    return { factor, QString::fromLatin1(speedContext), std::nullopt };
}

// The vendors are objects at namespace scope, while the entries that copy them are built on the
// first call of catalogue(). A static initialiser in another source file must not make that call,
// since these may not be constructed yet.
const ModelVendor nvidia { QStringLiteral("NVIDIA"), QStringLiteral("VendorNVIDIA"), QStringLiteral("cpu") };
const ModelVendor openAI { QStringLiteral("OpenAI"), QStringLiteral("VendorOpenAI"), QStringLiteral("waveform") };
const ModelVendor alibaba { QStringLiteral("FunAudioLLM / Alibaba"), QStringLiteral("VendorAlibaba"),
    QStringLiteral("globe") };

ModelLicense ccBy4()
{
    return { QStringLiteral("CC BY 4.0"), QUrl(QString::fromLatin1(ccBy4Deed)) };
}

// The link leads to the repository page the Whisper files come from, not to a licence text.
ModelLicense mit()
{
    return { QStringLiteral("MIT"), QUrl(QString::fromLatin1(whisperModelsPage)) };
}

// Entry 1 starts from the default descriptor, so that a model onboarding
// installed is the same model as the library's first entry.
ModelDescriptor parakeetV3()
{
    // The fields are copied one at a time, so a field added to the default descriptor reaches the
    // library entry only if it is copied here too. Vendor and licence are deliberately not taken
    // over but set below.
    ModelDescriptor descriptor;
    const ModelDescriptor& base = ModelDescriptor::defaultDescriptor();
    // The identifier is what resolve looks for and what running installs are keyed by, and the
    // directory name decides the folder. Sharing both makes an install from either descriptor
    // count for the other.
    descriptor.identifier = base.identifier;
    descriptor.displayName = base.displayName;
    descriptor.directoryName = base.directoryName;
    descriptor.repoRemotePath = base.repoRemotePath;
    descriptor.repoRevision = base.repoRevision;
    descriptor.components = base.components;
    descriptor.approximateTotalSizeBytes = base.approximateTotalSizeBytes;
    descriptor.family = base.family;
    descriptor.vendor = nvidia;
    descriptor.license = ccBy4();
    // Written by hand: nothing here ties this number to the length of selectableLanguages, so a
    // change to one calls for a look at the other.
    descriptor.languageCount = 25;
    descriptor.selectableLanguages = languagesOf(ASRLanguageCatalogue::parakeetCodes());
    descriptor.quality = quality(2.5, libriSpeechClean, parakeetV3Benchmark);
    descriptor.speed = speed(122.3);
    return descriptor;
}

ModelDescriptor parakeetTdtCtc110m()
{
    ModelDescriptor descriptor;
    descriptor.identifier = QStringLiteral("parakeet-tdt-ctc-110m");
    descriptor.displayName = QStringLiteral("Parakeet TDT-CTC 110M");
    descriptor.directoryName = QStringLiteral("parakeet-tdt-ctc-110m");
    descriptor.repoRemotePath = sherpaRepository("sherpa-onnx-nemo-parakeet_tdt_ctc_110m-en-36000");
    descriptor.repoRevision = QString::fromLatin1(parakeet110mCommit);
    // Each file listed here is required: one missing from the hub's listing stops the install, and
    // one missing on disk makes verify fail.
    descriptor.components = {
        pinned("model.onnx", 458'161'021, "936806cf3dd0db5aba53f8c7410bb5632d7a8ad6b2c51009f5e4fc0890ec76bf"),
        pinned("tokens.txt", 9'953, "450e56bd2f036fe5b6aa821865838cc5aa9d8b0106134ce9a9ba0664abe6cd10"),
    };
    descriptor.approximateTotalSizeBytes = totalBytes(descriptor.components);
    // The family decides the installer: CompositeModelStore sends this kind to the Parakeet one.
    descriptor.family = ModelFamily::parakeet(ParakeetModelVersion::tdtCtc110m);
    descriptor.vendor = nvidia;
    descriptor.license = ccBy4();
    // With a single language there is nothing to choose, so selectableLanguages keeps its default
    // and a note names the language.
    descriptor.languageCount = 1;
    descriptor.languageNote = Localized::string("English only");
    // Just past the boundary at 3, so this scores 3 where the 2.5 of the larger Parakeet scores 4.
    descriptor.quality = quality(3.01, libriSpeechClean, parakeet110mModelPage);
    descriptor.speed = speed(165.4);
    return descriptor;
}

ModelDescriptor whisperLargeV3Turbo()
{
    ModelDescriptor descriptor;
    // The 632 in the identifier, folder and family variant is not the size of the file fetched
    // here, which is about 574 MB. Identifier and folder act as keys: with another folder name, a
    // copy already on disk would no longer be found.
    descriptor.identifier = QStringLiteral("whisper-large-v3-turbo-632mb");
    descriptor.displayName = QStringLiteral("Whisper large-v3-turbo (574 MB)");
    descriptor.directoryName = QStringLiteral("openai_whisper-large-v3-v20240930_turbo_632MB");
    descriptor.repoRemotePath = QString::fromLatin1(whisperModels);
    descriptor.repoRevision = QString::fromLatin1(whisperModelsCommit);
    descriptor.components = { pinned("ggml-large-v3-turbo-q5_0.bin", 574'041'195,
        "394221709cd5ad1f40c46e6031ca61bce88931e6e088c188294c6d5a55ffa7e2") };
    // Taken from the pinned byte count, so it follows when the file is replaced; the size in
    // displayName has to be changed by hand.
    descriptor.approximateTotalSizeBytes = totalBytes(descriptor.components);
    descriptor.family = ModelFamily::whisper(QStringLiteral("large-v3-v20240930_turbo_632MB"));
    descriptor.vendor = openAI;
    descriptor.license = mit();
    descriptor.languageCount = 99;
    descriptor.selectableLanguages = languagesOf(ASRLanguageCatalogue::whisperCodes());
    // Below 2, which makes this the one catalogue entry with the top quality score of 5.
    descriptor.quality = quality(1.96, libriSpeechClean, whisperPaperAbstract);
    // Falls in the band from 15 up to 40, so the speed score is 3.
    descriptor.speed = speed(20.1);
    descriptor.caution = Localized::string(
        "May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable "
        "on this compressed turbo variant (fewer decoder layers).");
    return descriptor;
}

ModelDescriptor whisperSmall()
{
    ModelDescriptor descriptor;
    // As with the turbo entry, the number in the identifier is a part of the key and not the size,
    // which is about 190 MB.
    descriptor.identifier = QStringLiteral("whisper-small-216mb");
    descriptor.displayName = QStringLiteral("Whisper small (190 MB)");
    descriptor.directoryName = QStringLiteral("openai_whisper-small_216MB");
    descriptor.repoRemotePath = QString::fromLatin1(whisperModels);
    descriptor.repoRevision = QString::fromLatin1(whisperModelsCommit);
    descriptor.components = { pinned(
        "ggml-small-q5_1.bin", 190'085'487, "ae85e4a935d7a567bd102fe55afc16bb595bdb618e11b2fc7591bc08120411bb") };
    descriptor.approximateTotalSizeBytes = totalBytes(descriptor.components);
    descriptor.family = ModelFamily::whisper(QStringLiteral("small_216MB"));
    descriptor.vendor = openAI;
    descriptor.license = mit();
    descriptor.languageCount = 99;
    descriptor.selectableLanguages = languagesOf(ASRLanguageCatalogue::whisperCodes());
    // The figure belongs to the uncompressed small model rather than to the quantised file
    // installed here. The context says so, and the caption carries it to the user. At 3.95 it
    // still scores 3, as the limit is 4.
    descriptor.quality = quality(3.95, "LibriSpeech test-clean · uncompressed small", whisperSmallEvaluation);
    descriptor.speed = speed(19.3);
    descriptor.caution = Localized::string(
        "May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting "
        "from any compact variant.");
    return descriptor;
}

ModelDescriptor senseVoiceSmall()
{
    ModelDescriptor descriptor;
    descriptor.identifier = QStringLiteral("sensevoice-small-int8");
    descriptor.displayName = QStringLiteral("SenseVoiceSmall (int8)");
    descriptor.directoryName = QStringLiteral("sensevoice-small");
    descriptor.repoRemotePath = sherpaRepository("sherpa-onnx-sense-voice-zh-en-ja-ko-yue-2024-07-17");
    descriptor.repoRevision = QString::fromLatin1(senseVoiceCommit);
    // The vocabulary file belongs to the model and is pinned along with it; together they come to
    // 239,233,841 + 315,894 = 239,549,735 bytes.
    descriptor.components = {
        pinned("model.int8.onnx", 239'233'841, "c71f0ce00bec95b07744e116345e33d8cbbe08cef896382cf907bf4b51a2cd51"),
        pinned("tokens.txt", 315'894, "f449eb28dc567533d7fa59be34e2abca8784f771850c78a47fb731a31429a1dc"),
    };
    descriptor.approximateTotalSizeBytes = totalBytes(descriptor.components);
    descriptor.family = ModelFamily::senseVoice();
    descriptor.vendor = alibaba;
    descriptor.license = { QStringLiteral("FunASR Model License"), QUrl(QString::fromLatin1(funAsrModelLicense)) };
    // Matches the five languages named in the note below; the two have to change together.
    descriptor.languageCount = 5;
    descriptor.languageNote = Localized::string("Chinese, Cantonese, English, Japanese, Korean");
    descriptor.quality = quality(3.25, libriSpeechClean, senseVoiceBenchmark);
    // The highest factor in the catalogue, though the score stops at 5 from 100 upwards.
    descriptor.speed = speed(247.5);
    descriptor.caution = Localized::string(
        "The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic "
        "characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those "
        "languages.");
    return descriptor;
}
} // namespace

const QList<ModelDescriptor>& ModelDescriptor::catalogue()
{
    // The order matters: resolve falls back to the first entry of the list it gets, and the first
    // one here is the model onboarding installs. The list is built once, on the first call, and
    // the returned reference stays valid until the program's statics are destroyed.
    static const QList<ModelDescriptor> entries {
        parakeetV3(),
        parakeetTdtCtc110m(),
        whisperLargeV3Turbo(),
        whisperSmall(),
        senseVoiceSmall(),
    };
    return entries;
}

// Must not call catalogue(), directly or through a helper: building the catalogue calls this
// function, and entering a static's initialiser again while it still runs is undefined behaviour.
const ModelDescriptor& ModelDescriptor::defaultDescriptor()
{
    static const ModelDescriptor descriptor = [] {
        ModelDescriptor built;
        built.identifier = QStringLiteral("parakeet-tdt-0.6b-v3-int8");
        built.displayName = QStringLiteral("Parakeet TDT 0.6B v3 (int8)");
        built.directoryName = QStringLiteral("parakeet-tdt-0.6b-v3");
        built.repoRemotePath = sherpaRepository("sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8");
        built.repoRevision = QString::fromLatin1(parakeetV3Commit);
        // The four files add up to 670,478,772 bytes. parakeetV3 copies this list, so a new pin
        // set here reaches the library entry as well.
        built.components = {
            pinned(
                "encoder.int8.onnx", 652'184'281, "acfc2b4456377e15d04f0243af540b7fe7c992f8d898d751cf134c3a55fd2247"),
            pinned("decoder.int8.onnx", 11'845'275, "179e50c43d1a9de79c8a24149a2f9bac6eb5981823f2a2ed88d655b24248db4e"),
            pinned("joiner.int8.onnx", 6'355'277, "3164c13fc2821009440d20fcb5fdc78bff28b4db2f8d0f0b329101719c0948b3"),
            pinned("tokens.txt", 93'939, "d58544679ea4bc6ac563d1f545eb7d474bd6cfa467f0a6e2c1dc1c7d37e3c35d"),
        };
        built.approximateTotalSizeBytes = totalBytes(built.components);
        built.family = ModelFamily::parakeet(ParakeetModelVersion::v3);
        // Vendor and licence apply to this descriptor alone; the library entry sets its own.
        built.vendor = { QString(), QString(), QStringLiteral("questionmark.circle") };
        built.license = { QString(), QUrl(QString::fromLatin1(productWebSite)) };
        return built;
    }();
    return descriptor;
}
} // namespace mivato
