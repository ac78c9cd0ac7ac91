#include "speech/engines/WhisperFileTranscriber.h"

#include "base/Cancellation.h"
#include "speech/decoding/MediaWindowReader.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/WhisperASREngine.h"
#include "speech/engines/WhisperRecognizer.h"

namespace mivato {
namespace {
constexpr std::size_t windowLength = 30 * 16000;
constexpr std::size_t quietSearch = 5 * 16000;
} // namespace

WhisperFileTranscriber::WhisperFileTranscriber(ModelDescriptor model, QString modelFolder)
    : model_(std::move(model))
    , modelFolder_(std::move(modelFolder))
{
}

WhisperFileTranscriber::~WhisperFileTranscriber() = default;

QCoro::Task<Transcript> WhisperFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress, std::stop_token cancel)
{
    return worker_.call([this, filePath, language, progress = std::move(progress), cancel] {
        throwIfCancelled(cancel);
        if (!pipeline_) {
            try {
                pipeline_ = WhisperInstallation::load(model_, modelFolder_);
            } catch (const std::exception& error) {
                throw FileTranscribingError::prepareFailed(QString::fromUtf8(error.what()));
            }
        }
        const auto options
            = WhisperDecodingLogic::options(language ? std::optional(language->code) : std::nullopt, true);
        QByteArray text;
        QList<Segment> segments;
        try {
            MediaWindowReader reader(filePath);
            AudioWindowStream windows = AudioWindowStream::quietCut(windowLength, quietSearch);
            reader.read(
                windows, cancel,
                [&](const AudioWindow& window) {
                    const double offset = static_cast<double>(window.start) / 16000.0;
                    for (const WhisperSegment& segment : pipeline_->recognize(window.samples, options, cancel)) {
                        text += segment.text;
                        if (segment.words.empty()) {
                            segments.append(
                                { QString::fromUtf8(segment.text), offset + segment.start, offset + segment.end });
                            continue;
                        }
                        for (const WhisperWordTiming& word : segment.words)
                            segments.append({ word.text, offset + word.start, offset + word.end });
                    }
                },
                progress);
        } catch (const CancellationError&) {
            throw;
        } catch (const std::exception& error) {
            throw FileTranscribingError::transcriptionFailed(QString::fromUtf8(error.what()));
        }
        return Transcript { QString::fromUtf8(text), segments };
    });
}
} // namespace mivato
