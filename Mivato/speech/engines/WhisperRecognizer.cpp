/*
 * Drives whisper.cpp: a context is loaded from a model file, and each recognition then creates a
 * state, fills in the parameters, makes one blocking run and copies the result out as segments
 * and, on request, words. Library exceptions, null results and nonzero statuses become
 * ASREngineError, while a requested stop becomes a cancellation. The copying has to finish inside
 * recognize(), because the state that owns the results is freed when it returns.
 */
#include "speech/engines/WhisperRecognizer.h"

#include "base/Cancellation.h"
#include "base/Log.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/InferenceThreads.h"
#include "speech/engines/LoadedModels.h"

#include <whisper.h>

#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace mivato {
namespace {
// whisper.cpp and ggml print to stderr by default; their notes go to our log instead.
void forwardLog(enum ggml_log_level level, const char* text, void*)
{
    // Just the error level becomes a warning in the log; the library's own warnings go to debug
    // along with the rest.
    if (level == GGML_LOG_LEVEL_ERROR)
        qCWarning(log::speech).noquote() << QString::fromUtf8(text).trimmed();
    else
        qCDebug(log::speech).noquote() << QString::fromUtf8(text).trimmed();
}

void routeLogs()
{
    // The log callback is global to the process, so it is installed once even when several threads
    // load models at the same time.
    static std::once_flag once;
    std::call_once(once, [] { whisper_log_set(forwardLog, nullptr); });
}

// Polled by whisper.cpp while it computes; returning true ends the run early. `data` is the
// address of the stop token held by recognize(), so it is valid for that call alone.
bool shouldAbort(void* data)
{
    return static_cast<const std::stop_token*>(data)->stop_requested();
}

// whisper.cpp counts time in steps of 10 ms, so 150 becomes 1.5 s.
double seconds(int64_t centiseconds)
{
    return static_cast<double>(centiseconds) / 100.0;
}

// `language` and `cancel` must outlive the returned parameters, which point at them.
whisper_full_params fullParams(
    const WhisperDecodingOptions& options, const QByteArray& language, std::stop_token& cancel)
{
    // Fields not assigned below keep the library's defaults for greedy sampling.
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = inferenceThreadCount();
    params.translate = false;
    params.no_timestamps = options.withoutTimestamps;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    // whisper.cpp would put its own bracketed markers into the text; the
    // special-token clean-up only knows the "<|...|>" form, so leave them out.
    params.print_special = false;
    // segmentWords() reads the token times that this switches on.
    params.token_timestamps = options.wordTimestamps;
    params.language = language.constData();
    params.detect_language = false;
    params.temperature = static_cast<float>(options.temperature);
    // A decode that misses the thresholds below is repeated at a higher temperature: from 0.0 in
    // steps of 0.2, that is 0.2, 0.4 and so on up to 1.0.
    params.temperature_inc = static_cast<float>(options.temperatureIncrementOnFallback);
    // Takes effect on the repeats above temperature zero, where this many candidates are sampled
    // and the best is kept.
    params.greedy.best_of = options.topK;
    params.entropy_thold = static_cast<float>(options.compressionRatioThreshold);
    params.logprob_thold = static_cast<float>(options.logProbThreshold);
    params.no_speech_thold = static_cast<float>(options.noSpeechThreshold);
    params.suppress_blank = options.suppressBlank;
    params.max_initial_ts = 0.0f; // no limit
    params.abort_callback = shouldAbort;
    params.abort_callback_user_data = &cancel;
    return params;
}

// The words of segment `s` with their times. Words are built from the
// tokens' bytes, so a character split across tokens is whole again before it
// becomes text.
struct StateDeleter {
    // Lets a unique_ptr free the state on every way out of recognize(), exceptions included.
    void operator()(whisper_state* state) const { whisper_free_state(state); }
};

// A token that begins with a space closes the current word and opens the next: " he", "llo", "
// you" give " hello" and " you". A word starts with its first token's time and ends with its last
// one's.
std::vector<WhisperWordTiming> segmentWords(whisper_context* context, whisper_state* state, int s)
{
    // In Whisper's vocabulary the ids from end-of-text upwards are control and timestamp tokens,
    // which are skipped below so they never enter a word.
    const whisper_token firstSpecial = whisper_token_eot(context);
    std::vector<WhisperWordTiming> words;
    QByteArray word;
    double start = 0, end = 0;
    auto flush = [&] {
        // A word of nothing but white space is discarded, yet the buffer is cleared either way so
        // the next word starts fresh.
        if (!word.trimmed().isEmpty())
            words.push_back({ QString::fromUtf8(word), start, end });
        word.clear();
    };
    const int tokens = whisper_full_n_tokens_from_state(state, s);
    for (int t = 0; t < tokens; ++t) {
        const whisper_token_data data = whisper_full_get_token_data_from_state(state, s, t);
        if (data.id >= firstSpecial)
            continue;
        const QByteArray piece(whisper_full_get_token_text_from_state(context, state, s, t));
        if (piece.startsWith(' ') && !word.isEmpty())
            flush();
        if (word.isEmpty())
            start = seconds(data.t0);
        word += piece;
        // Keeps a word from ending before it starts: with t0 = 120 and t1 = 110 both times become
        // 1.2 s.
        end = std::max(seconds(data.t1), start);
    }
    // No further token follows to close the last word, so it would be lost without this call.
    flush();
    return words;
}

std::vector<WhisperSegment> recognizedSegments(whisper_context* context, whisper_state* state, bool withWords)
{
    std::vector<WhisperSegment> segments;
    const int count = whisper_full_n_segments_from_state(state);
    // A negative count would turn into a huge size in the cast, hence the clamp to zero.
    segments.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int s = 0; s < count; ++s) {
        WhisperSegment segment;
        // Makes a copy, because the returned pointer refers to memory owned by the state.
        segment.text = QByteArray(whisper_full_get_segment_text_from_state(state, s));
        segment.start = seconds(whisper_full_get_segment_t0_from_state(state, s));
        segment.end = seconds(whisper_full_get_segment_t1_from_state(state, s));
        if (withWords)
            segment.words = segmentWords(context, state, s);
        segments.push_back(std::move(segment));
    }
    return segments;
}
} // namespace

std::unique_ptr<WhisperRecognizer> WhisperRecognizer::load(const QString& modelFile)
{
    // Has to precede the creation of the context, or the messages printed while loading would
    // still go to stderr.
    routeLogs();
    const QFileInfo info(modelFile);
    // Checked up front to tell a missing file from a damaged one, as the library answers both with
    // a null context.
    if (!info.isFile() || !info.isReadable())
        throw ASREngineError::prepareFailed("model file is missing: " + modelFile);
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = false;
    whisper_context* context = nullptr;
    try {
        // Without a state: each recognition makes its own.
        context = whisper_init_from_file_with_params_no_state(modelFile.toUtf8().constData(), params);
    } catch (const std::exception& error) {
        throw ASREngineError::prepareFailed(
            "the Whisper model could not be loaded: " + QString::fromUtf8(error.what()));
    }
    if (!context)
        throw ASREngineError::prepareFailed(
            "the Whisper model could not be loaded: " + modelFile + " is damaged or not a Whisper model");
    // The constructor is private, so std::make_unique cannot call it. From here on the recognizer
    // owns the context and frees it in its destructor.
    return std::unique_ptr<WhisperRecognizer>(new WhisperRecognizer(context));
}

std::shared_ptr<WhisperRecognizer> WhisperRecognizer::loadShared(const QString& modelFile)
{
    // The path is made absolute so that a relative and an absolute spelling of one file lead to
    // the same model. Symbolic links are not resolved by this.
    return LoadedModels<WhisperRecognizer>::shared().obtain(
        QFileInfo(modelFile).absoluteFilePath(), [&modelFile] { return load(modelFile); });
}

WhisperRecognizer::WhisperRecognizer(whisper_context* context)
    : context_(context)
{
}

WhisperRecognizer::~WhisperRecognizer()
{
    whisper_free(context_);
}

std::vector<WhisperSegment> WhisperRecognizer::recognize(
    std::span<const float> samples, const WhisperDecodingOptions& options, std::stop_token cancel) const
{
    // The library takes the sample count as an int, and the cast further down would corrupt a
    // larger one. At 16 kHz the limit is about 37 hours.
    if (samples.size() > static_cast<size_t>(INT_MAX))
        throw ASREngineError::transcriptionFailed("the recording is too long to recognise in one piece");
    // Spares an already cancelled request the cost of allocating a state.
    throwIfCancelled(cancel);

    // whisper.cpp's detect_language means "detect and stop"; automatic
    // detection before transcribing is the language "auto".
    const QByteArray language = options.language ? options.language->toUtf8() : QByteArray("auto");
    const whisper_full_params params = fullParams(options, language, cancel);
    std::unique_ptr<whisper_state, StateDeleter> state;
    int status = 0;
    try {
        state.reset(whisper_init_state(context_));
        if (!state)
            throw ASREngineError::transcriptionFailed("Whisper recognition failed: no memory for its decoding state");
        status
            = whisper_full_with_state(context_, state.get(), params, samples.data(), static_cast<int>(samples.size()));
    } catch (const ASREngineError&) {
        // Lets the out-of-memory error thrown above through unchanged, so the next handler cannot
        // wrap it a second time.
        throw;
    } catch (const std::exception& error) {
        throw ASREngineError::transcriptionFailed("Whisper recognition failed: " + QString::fromUtf8(error.what()));
    }
    // Must come before the status test: an aborted run returns a nonzero status and would
    // otherwise be reported as a failure. A stop that arrives just after a completed run discards
    // its result as well.
    throwIfCancelled(cancel);
    if (status != 0)
        throw ASREngineError::transcriptionFailed(QStringLiteral("Whisper recognition failed (status %1)").arg(status));
    return recognizedSegments(context_, state.get(), options.wordTimestamps);
}
} // namespace mivato
