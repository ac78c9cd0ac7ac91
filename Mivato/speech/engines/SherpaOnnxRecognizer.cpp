/*
 * Wraps the library's C interface in an owning C++ object. SherpaOnnxModelFiles says which files
 * make up a model; load checks the library version and those files, fills the configuration and
 * creates the handle, and loadShared does so through LoadedModels under the files' key. recognize
 * then makes a stream per call, feeds it, decodes it and copies the result out, so nothing
 * returned points into library memory.
 */
#include "speech/engines/SherpaOnnxRecognizer.h"

#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/InferenceThreads.h"
#include "speech/engines/LoadedModels.h"
#include "speech/engines/SherpaOnnxLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace mivato {
namespace {
// Only once a recogniser exists, so the library is known to be there.
const SherpaOnnxLibrary& sherpa()
{
    return SherpaOnnxLibrary::shared();
}

void requireFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        throw ASREngineError::prepareFailed("model file is missing: " + path);
}

// With these deleters, unique_ptr hands streams and results back to the library on normal return
// and on exceptions alike. A null pointer is not passed to them.
struct StreamDeleter {
    void operator()(const SherpaOnnxOfflineStream* stream) const { sherpa().SherpaOnnxDestroyOfflineStream(stream); }
};
struct ResultDeleter {
    void operator()(const SherpaOnnxOfflineRecognizerResult* result) const
    {
        sherpa().SherpaOnnxDestroyOfflineRecognizerResult(result);
    }
};
} // namespace

SherpaOnnxModelFiles SherpaOnnxModelFiles::parakeet(
    const QString& folder, ParakeetModelVersion version, ParakeetEncoderPrecision precision)
{
    const QDir dir(folder);
    // The code relies on the order of this list: the model first for CTC; encoder, decoder and
    // joiner for a transducer; the tokens file last in both cases.
    const QStringList names = SpeechModelFiles::parakeet(version, precision);
    SherpaOnnxModelFiles files;
    if (SpeechModelFiles::isParakeetCtc(version)) {
        files.kind = Kind::nemoCtc;
        files.model = dir.filePath(names[0]);
    } else {
        files.kind = Kind::nemoTransducer;
        files.encoder = dir.filePath(names[0]);
        files.decoder = dir.filePath(names[1]);
        files.joiner = dir.filePath(names[2]);
        files.featureDim = 128; // the encoder's own metadata has the final word
    }
    files.tokens = dir.filePath(names.last());
    return files;
}

SherpaOnnxModelFiles SherpaOnnxModelFiles::senseVoice(const QString& folder, SenseVoiceEncoderPrecision precision)
{
    const QDir dir(folder);
    const QStringList names = SpeechModelFiles::senseVoice(precision);
    SherpaOnnxModelFiles files;
    files.kind = Kind::senseVoice;
    files.model = dir.filePath(names[0]);
    files.tokens = dir.filePath(names[1]);
    return files;
}

QString SherpaOnnxModelFiles::key() const
{
    // Unused paths stay as empty lines, so a path cannot be taken for another field. A SenseVoice
    // model gives 2, three empty lines, the model path, the tokens path and 80. A new field that
    // changes what load builds has to be added here, or different models would share one key. The
    // thread count is not part of it.
    return QStringList { QString::number(static_cast<int>(kind)), encoder, decoder, joiner, model, tokens,
        QString::number(featureDim) }
        .join(QLatin1Char('\n'));
}

QString SherpaOnnxRecognizer::libraryVersion()
{
    return QString::fromUtf8(SherpaOnnxLibrary::shared().SherpaOnnxGetVersionStr());
}

void SherpaOnnxRecognizer::checkLibraryVersion()
{
    static std::once_flag once;
    static QString found;
    // If libraryVersion throws, the flag stays unset and the next caller runs it again, meeting
    // the error that SherpaOnnxLibrary has kept. Once found is set it no longer changes, so the
    // comparison below can run on several threads.
    std::call_once(once, [] { found = libraryVersion(); });
    if (found != QLatin1String(MIVATO_SHERPA_ONNX_VERSION))
        throw ASREngineError::prepareFailed(
            "speech library sherpa-onnx " + found + " found, " MIVATO_SHERPA_ONNX_VERSION " expected");
}

std::unique_ptr<SherpaOnnxRecognizer> SherpaOnnxRecognizer::load(const SherpaOnnxModelFiles& files, int threads)
{
    checkLibraryVersion();
    using Kind = SherpaOnnxModelFiles::Kind;
    const bool transducer = files.kind == Kind::nemoTransducer;
    // Checks just the files this kind of model uses; the other paths are empty and would fail.
    for (const QString& path : transducer ? QStringList { files.encoder, files.decoder, files.joiner, files.tokens }
                                          : QStringList { files.model, files.tokens })
        requireFile(path);

    // The configuration holds bare pointers into these arrays, so they need names that last until
    // the recogniser has been created. Pointers taken from temporaries would dangle.
    const QByteArray encoder = files.encoder.toUtf8(), decoder = files.decoder.toUtf8(), joiner = files.joiner.toUtf8(),
                     model = files.model.toUtf8(), tokens = files.tokens.toUtf8();
    SherpaOnnxOfflineRecognizerConfig config;
    // Zeroes the whole C structure before any field is set, so the settings for the other model
    // kinds stay null or 0.
    std::memset(&config, 0, sizeof config);
    config.feat_config.sample_rate = speechSampleRate;
    config.feat_config.feature_dim = files.featureDim;
    config.model_config.tokens = tokens.constData();
    // Negative counts take the default too, not just 0.
    config.model_config.num_threads = threads > 0 ? threads : inferenceThreadCount();
    config.model_config.provider = "cpu";
    // Any other method ends the process for CTC and SenseVoice models.
    config.decoding_method = "greedy_search";
    switch (files.kind) {
    case Kind::nemoTransducer:
        config.model_config.transducer.encoder = encoder.constData();
        config.model_config.transducer.decoder = decoder.constData();
        config.model_config.transducer.joiner = joiner.constData();
        config.model_config.model_type = "nemo_transducer";
        break;
    case Kind::nemoCtc:
        config.model_config.nemo_ctc.model = model.constData();
        config.model_config.model_type = "nemo_ctc";
        break;
    case Kind::senseVoice:
        config.model_config.sense_voice.model = model.constData();
        // Automatic language identification, no inverse text normalisation.
        config.model_config.sense_voice.language = "auto";
        config.model_config.sense_voice.use_itn = 0;
        break;
    }

    const SherpaOnnxOfflineRecognizer* recognizer = nullptr;
    // Creation can fail in two ways, by an exception or by a null handle. Both end as
    // prepareFailed, so callers handle one error type.
    try {
        recognizer = sherpa().SherpaOnnxCreateOfflineRecognizer(&config);
    } catch (const std::exception& error) {
        throw ASREngineError::prepareFailed("the speech model could not be loaded: " + QString::fromUtf8(error.what()));
    }
    if (!recognizer)
        throw ASREngineError::prepareFailed(
            "the speech model could not be loaded: the recognition library refused its files");
    // The constructor is private, so make_unique cannot reach it. From here the object is the
    // handle's sole owner, and its destructor gives it back.
    return std::unique_ptr<SherpaOnnxRecognizer>(new SherpaOnnxRecognizer(recognizer));
}

std::shared_ptr<SherpaOnnxRecognizer> SherpaOnnxRecognizer::loadShared(const SherpaOnnxModelFiles& files)
{
    // The loader refers to files by reference, so it is valid only during this call. It uses the
    // default thread count, which is why the key can leave that out.
    return LoadedModels<SherpaOnnxRecognizer>::shared().obtain(files.key(), [&files] { return load(files); });
}

SherpaOnnxRecognizer::SherpaOnnxRecognizer(const SherpaOnnxOfflineRecognizer* recognizer)
    : recognizer_(recognizer)
{
}

SherpaOnnxRecognizer::~SherpaOnnxRecognizer()
{
    sherpa().SherpaOnnxDestroyOfflineRecognizer(recognizer_);
}

SherpaOnnxResult SherpaOnnxRecognizer::recognize(std::span<const float> samples) const
{
    // The library takes the sample count as an int32_t; a larger size would be cut by the cast
    // below. At 16 kHz the limit is about 37 hours.
    if (samples.size() > static_cast<size_t>(INT32_MAX))
        throw ASREngineError::transcriptionFailed("the recording is too long to recognise in one piece");
    SherpaOnnxResult out;
    try {
        // A fresh stream per call keeps concurrent recognitions apart. It is declared before the
        // result, so the result is released first.
        std::unique_ptr<const SherpaOnnxOfflineStream, StreamDeleter> stream(
            sherpa().SherpaOnnxCreateOfflineStream(recognizer_));
        if (!stream)
            throw ASREngineError::transcriptionFailed("the recognition library could not start a stream");
        sherpa().SherpaOnnxAcceptWaveformOffline(
            stream.get(), speechSampleRate, samples.data(), static_cast<int32_t>(samples.size()));
        sherpa().SherpaOnnxDecodeOfflineStream(recognizer_, stream.get());
        std::unique_ptr<const SherpaOnnxOfflineRecognizerResult, ResultDeleter> result(
            sherpa().SherpaOnnxGetOfflineStreamResult(stream.get()));
        if (!result)
            throw ASREngineError::transcriptionFailed("the recognition library returned no result");
        out.text = QString::fromUtf8(result->text ? result->text : "");
        // Without a token array the count is not trusted, and a negative one becomes 0; cast to
        // size_t in reserve, it would turn into a huge number.
        const int count = result->tokens_arr ? std::max(result->count, 0) : 0;
        out.tokens.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            SherpaOnnxToken token;
            token.text = QByteArray(result->tokens_arr[i] ? result->tokens_arr[i] : "");
            // Missing timestamps put the tokens at 0, while a missing duration stays empty, so
            // callers can tell "not predicted" from a length of zero.
            token.start = result->timestamps ? result->timestamps[i] : 0.0;
            if (result->durations)
                token.duration = result->durations[i];
            out.tokens.push_back(std::move(token));
        }
    } catch (const ASREngineError&) {
        // Errors raised above already have their final wording and pass unchanged; the handlers
        // below convert what the library or the standard library throws.
        throw;
    } catch (const std::runtime_error& error) {
        throw ASREngineError::transcriptionFailed(QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        throw ASREngineError::transcriptionFailed("the recognition library failed: " + QString::fromUtf8(error.what()));
    }
    return out;
}
} // namespace mivato
