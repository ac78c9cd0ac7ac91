#include "speech/engines/SenseVoiceFileTranscriber.h"

#include "base/Cancellation.h"
#include "speech/decoding/MediaWindowReader.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/SenseVoiceASREngine.h"
#include "speech/engines/SenseVoiceChunkLogic.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SpecialTokenFilter.h"

#include <QFileInfo>

namespace mivato {
namespace {
FileTranscribingError unreadable(const QString& filePath)
{
    return FileTranscribingError::transcriptionFailed(
        "could not read " + QFileInfo(filePath).fileName() + " — the file is unreadable or longer than two hours");
}
} // namespace

SenseVoiceFileTranscriber::SenseVoiceFileTranscriber(
    QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision)
    : modelsDirectory_(std::move(modelsDirectory))
    , encoderPrecision_(encoderPrecision)
{
}

SenseVoiceFileTranscriber::~SenseVoiceFileTranscriber() = default;

SherpaOnnxRecognizer& SenseVoiceFileTranscriber::ensureRecognizer()
{
    if (!manager_) {
        try {
            manager_
                = SherpaOnnxRecognizer::load(SherpaOnnxModelFiles::senseVoice(modelsDirectory_, encoderPrecision_));
        } catch (const std::exception& error) {
            throw FileTranscribingError::prepareFailed(QString::fromUtf8(error.what()));
        }
    }
    return *manager_;
}

QCoro::Task<Transcript> SenseVoiceFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage>, ProgressHandler progress, std::stop_token cancel)
{
    return worker_.call([this, filePath, progress = std::move(progress), cancel] {
        throwIfCancelled(cancel);
        std::unique_ptr<MediaWindowReader> reader;
        try {
            reader = std::make_unique<MediaWindowReader>(filePath);
        } catch (const std::exception&) {
            throw unreadable(filePath);
        }
        if (!(reader->duration() > 0) || reader->duration() > longestFile)
            throw unreadable(filePath);
        SherpaOnnxRecognizer& recognizer = ensureRecognizer();

        QStringList texts;
        Transcript transcript;
        AudioWindowStream windows
            = AudioWindowStream::fixed(SenseVoiceChunkLogic::windowLength, SenseVoiceChunkLogic::windowStep);
        try {
            reader->read(
                windows, cancel,
                [&](const AudioWindow& window) {
                    QString text;
                    try {
                        text = recognizedText(recognizer,
                            SenseVoiceChunkLogic::windowInput(
                                window.samples.data(), static_cast<std::int64_t>(window.samples.size())));
                    } catch (const std::exception& error) {
                        throw FileTranscribingError::transcriptionFailed(QString::fromUtf8(error.what()));
                    }
                    const double skip = texts.isEmpty() ? 0.0 : SenseVoiceChunkLogic::segmentSkipFraction;
                    texts.append(text);
                    transcript.segments.append(
                        SenseVoiceChunkLogic::wordSegments(text, static_cast<double>(window.start) / 16000.0,
                            static_cast<double>(window.end()) / 16000.0, skip));
                },
                progress);
        } catch (const CancellationError&) {
            throw;
        } catch (const FileTranscribingError&) {
            throw;
        } catch (const std::exception&) {
            throw unreadable(filePath);
        }
        transcript.text = SenseVoiceChunkLogic::merge(texts);
        return transcript;
    });
}
} // namespace mivato
