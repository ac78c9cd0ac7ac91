/*
 * Runs each transcription as one job on the worker: get the model, open the file, then recognise
 * it window by window while text and timed segments accumulate. Times are shifted from window to
 * file positions on the way.
 */
#include "speech/engines/WhisperFileTranscriber.h"

#include "base/Cancellation.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperRecognizer.h"
#include "speech/engines/WindowedFileTranscription.h"

namespace mivato {
WhisperFileTranscriber::WhisperFileTranscriber(ModelDescriptor model, QString modelFolder)
    : model_(std::move(model))
    , modelFolder_(std::move(modelFolder))
{
}

WhisperFileTranscriber::~WhisperFileTranscriber() = default;

QCoro::Task<Transcript> WhisperFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress, std::stop_token cancel)
{
    // The arguments are captured by value because the job may still need them after this function
    // has returned.
    return worker_.call([this, filePath, language, progress = std::move(progress), cancel] {
        namespace Windowed = WindowedFileTranscription;
        // A job cancelled before it starts ends here, without loading the model.
        throwIfCancelled(cancel);
        const WhisperRecognizer& recognizer
            = Windowed::loadOnce(pipeline_, [this] { return WhisperInstallation::load(model_, modelFolder_); });
        const auto options
            = WhisperDecodingLogic::options(language ? std::optional(language->code) : std::nullopt, true);
        // Kept as bytes across all windows and decoded once, so that characters split between
        // segments stay whole.
        QByteArray text;
        QList<Segment> segments;
        const auto reader = Windowed::open(filePath);
        Windowed::read(*reader, Windowed::quietCutWindows(), cancel, progress, [&](const AudioWindow& window) {
            // Recognised times count from the window's first sample. A window starting at sample
            // 400,000 has an offset of 25 s at 16 kHz, so a word at 1.5 s is stored at 26.5 s.
            const double offset = Windowed::seconds(window.start);
            for (const WhisperSegment& segment : recognizer.recognize(window.samples, options, cancel)) {
                text += segment.text;
                // Without words the segment itself becomes one timed piece; otherwise its text
                // would be absent from the list.
                if (segment.words.empty()) {
                    segments.append({ QString::fromUtf8(segment.text), offset + segment.start, offset + segment.end });
                    continue;
                }
                for (const WhisperWordTiming& word : segment.words)
                    segments.append({ word.text, offset + word.start, offset + word.end });
            }
        });
        return Transcript { QString::fromUtf8(text), segments };
    });
}
} // namespace mivato
