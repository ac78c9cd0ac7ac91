/*
 * Runs a whole file transcription as one job on worker_: open the file, check its length, get the
 * recogniser, then recognise window after window while reading. The window callback collects texts
 * for the final merge and timed segments for the Transcript side by side. Since manager_ is
 * touched only inside that job, it has no lock; ensureRecognizer must not be called from
 * elsewhere.
 */
#include "speech/engines/SenseVoiceFileTranscriber.h"

#include "base/Cancellation.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/SenseVoiceASREngine.h"
#include "speech/engines/SenseVoiceChunkLogic.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SpecialTokenFilter.h"
#include "speech/engines/WindowedFileTranscription.h"

#include <QFileInfo>

namespace mivato {
namespace {
FileTranscribingError unreadable(const QString& filePath)
{
    // Names the file without its folder. The same message serves read failures and a length out of
    // range, hence the two reasons in it.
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

// Members are destroyed in reverse order, so worker_ goes first, while the recogniser and the
// settings its jobs use still exist.
SenseVoiceFileTranscriber::~SenseVoiceFileTranscriber() = default;

SherpaOnnxRecognizer& SenseVoiceFileTranscriber::ensureRecognizer()
{
    return WindowedFileTranscription::loadOnce(manager_, [this] {
        return SherpaOnnxRecognizer::loadShared(SherpaOnnxModelFiles::senseVoice(modelsDirectory_, encoderPrecision_));
    });
}

QCoro::Task<Transcript> SenseVoiceFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage>, ProgressHandler progress, std::stop_token cancel)
{
    return worker_.call([this, filePath, progress = std::move(progress), cancel] {
        namespace Windowed = WindowedFileTranscription;
        throwIfCancelled(cancel);
        // Any failure to read the file is told as the one reason a user can act on.
        const auto unreadableFile = [&filePath](const std::exception&) { return unreadable(filePath); };
        const auto reader = Windowed::open(filePath, unreadableFile);
        // Written as a negation so that a NaN duration is refused along with zero and negative
        // ones. Exactly 7200 s is accepted. The check stands before ensureRecognizer, so a refused
        // file does not cost a model load.
        if (!(reader->duration() > 0) || reader->duration() > longestFile)
            throw unreadable(filePath);
        SherpaOnnxRecognizer& recognizer = ensureRecognizer();

        QStringList texts;
        Transcript transcript;
        AudioWindowStream windows
            = AudioWindowStream::fixed(SenseVoiceChunkLogic::windowLength, SenseVoiceChunkLogic::windowStep);
        Windowed::read(
            *reader, std::move(windows), cancel, progress,
            [&](const AudioWindow& window) {
                QString text;
                try {
                    text = recognizedText(recognizer,
                        SenseVoiceChunkLogic::windowInput(
                            window.samples.data(), static_cast<std::int64_t>(window.samples.size())));
                } catch (const std::exception& error) {
                    // Converted inside the callback, where it is certain that recognition failed
                    // and not the reading of the file.
                    throw Windowed::transcriptionFailed(error);
                }
                // Must be read before the append below: an empty list marks the first window,
                // which has no predecessor to share words with. A silent window still adds its
                // empty text, so the windows after it skip their share.
                const double skip = texts.isEmpty() ? 0.0 : SenseVoiceChunkLogic::segmentSkipFraction;
                texts.append(text);
                transcript.segments.append(SenseVoiceChunkLogic::wordSegments(
                    text, Windowed::seconds(window.start), Windowed::seconds(window.end()), skip));
            },
            unreadableFile);
        transcript.text = SenseVoiceChunkLogic::merge(texts);
        return transcript;
    });
}
} // namespace mivato
