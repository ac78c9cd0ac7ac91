/*
 * Measures the file's loudness once, then transcribes with the active model, repeating while the
 * text stays empty although enough of the file is loud. The envelope serves twice: first to judge
 * an empty result, then to find segments that lie in silence. Special tokens are cleaned out
 * before the segments are filtered.
 */
#include "speech/engines/ActiveModelFileTranscriber.h"

#include "base/Cancellation.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "speech/decoding/MediaAudioDecoder.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/SilenceLogic.h"
#include "speech/engines/SpecialTokenFilter.h"

namespace mivato {
namespace {
constexpr double envelopeWindow = 0.05; // seconds
constexpr float loudThreshold = 0.01f;
constexpr double loudEnough = 1.0; // seconds of loud windows that make an empty result suspicious
constexpr int attempts = 3;

bool isSuspiciouslyEmpty(const Transcript& transcript, const std::optional<PeakEnvelope>& envelope)
{
    // Text made of special tokens alone counts as empty. Without an envelope there is no evidence
    // of sound, so an empty result is accepted as it is.
    if (!SpecialTokenFilter::strip(transcript.text).trimmed().isEmpty() || !envelope)
        return false;
    // Compared with a little slack: 20 windows of 0.05 s must count as 1 s.
    return SilenceLogic::loudDuration(*envelope, loudThreshold) >= loudEnough - 1e-9;
}
} // namespace

ActiveModelFileTranscriber::ActiveModelFileTranscriber(std::shared_ptr<const ModelFolderLocating> storage,
    InstalledModels installedModels, ActiveModelIdentifier activeModelIdentifier, ModelLanguage modelLanguage,
    MakeTranscriber makeTranscriber)
    : storage_(std::move(storage))
    , installedModels_(std::move(installedModels))
    , activeModelIdentifier_(std::move(activeModelIdentifier))
    , modelLanguage_(std::move(modelLanguage))
    , makeTranscriber_(std::move(makeTranscriber))
{
}

ActiveModelFileTranscriber::~ActiveModelFileTranscriber() = default;

ActiveModelFileTranscriber::Resolved ActiveModelFileTranscriber::resolve()
{
    const std::optional<ModelDescriptor> model = ModelDescriptor::resolve(activeModelIdentifier_(), installedModels_());
    if (!model)
        throw FileTranscribingError::prepareFailed(
            Localized::string("no speech model is installed — install one in the Models library"));
    // The identifier alone decides reuse: while it stays the same, later files and attempts get
    // the same transcriber object.
    if (current_ && current_->first == model->identifier)
        return *current_;
    qCDebug(log::fileTranscription).noquote() << "file transcription switches to model " + model->identifier;
    current_.emplace(model->identifier, makeTranscriber_(*model, *storage_));
    return *current_;
}

// Every awaited task is built in a statement of its own: GCC 12 destroys
// temporaries of a co_await expression twice.
QCoro::Task<Transcript> ActiveModelFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress, std::stop_token cancel)
{
    auto measuring = worker_.call(
        [filePath, cancel] { return MediaAudioDecoder::peakEnvelope(filePath, envelopeWindow, cancel); });
    const std::optional<PeakEnvelope> envelope = co_await measuring;
    // A stop requested during the measuring ends the call here, before a transcriber is resolved
    // or built.
    throwIfCancelled(cancel);

    Transcript result;
    for (int attempt = 1;; ++attempt) {
        // Resolved on every attempt, so a model switched during the wait is used by the next one.
        // The local copy holds a share of the transcriber, which outlives the await even if
        // another call replaces current_.
        const Resolved resolved = resolve();
        // The caller's language wins; the model's own setting counts only when none was given.
        const std::optional<ASRLanguage> hint = language ? language : modelLanguage_(resolved.first);
        auto recognising = resolved.second->transcribe(filePath, hint, progress, cancel);
        result = co_await recognising;
        // The third result is kept even if it is still empty.
        if (attempt == attempts || !isSuspiciouslyEmpty(result, envelope))
            break;
        qCCritical(log::fileTranscription).noquote()
            << QStringLiteral("Расшифровка пуста при живом звуке — попытка %1").arg(attempt + 1);
    }

    result = SpecialTokenFilter::clean(std::move(result));
    // A missing or empty envelope cannot tell silence from speech, so all segments stay.
    if (envelope && !envelope->peaks.empty() && !result.segments.isEmpty()) {
        const qsizetype heard = result.segments.size();
        result.segments = SilenceLogic::droppingSilentSegments(std::move(result.segments), *envelope);
        if (result.segments.size() < heard) {
            qCDebug(log::fileTranscription).noquote()
                << QStringLiteral("Отсеяно реплик без звука: %1 из %2").arg(heard - result.segments.size()).arg(heard);
            // Rebuilt only after a drop, so that the text loses the dropped lines too; otherwise
            // the recogniser's own text stands.
            result.text = SilenceLogic::joinedText(result.segments);
        }
    }
    co_return result;
}
} // namespace mivato
