/*
 * Holds the steps of transcribing a media file in windows: where to cut, how sample positions
 * become seconds, and how failures are reported. A caller first opens a reader, then passes it to
 * read() with a handler that recognises each window.
 */
#include "speech/engines/WindowedFileTranscription.h"

#include "base/Cancellation.h"
#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngineError.h"

namespace mivato::WindowedFileTranscription {
namespace {
// At 16 kHz a window is 480,000 samples long and the search for a quiet cut covers 80,000.
constexpr std::size_t windowLength = 30 * speechSampleRate;
constexpr std::size_t quietSearch = 5 * speechSampleRate;
} // namespace

AudioWindowStream quietCutWindows()
{
    return AudioWindowStream::quietCut(windowLength, quietSearch);
}

double seconds(std::int64_t samplePosition)
{
    // The cast keeps fractions of a second: sample 8,000 gives 0.5.
    return static_cast<double>(samplePosition) / speechSampleRate;
}

QString failureDetail(const std::exception& error)
{
    // An engine's or transcriber's own error carries its leading text in
    // what(); the transcriber puts its own in front, so only the detail goes on.
    if (const auto* transcriberError = dynamic_cast<const FileTranscribingError*>(&error))
        return transcriberError->detail;
    return ASREngineError::detailOf(error);
}

FileTranscribingError transcriptionFailed(const std::exception& error)
{
    return FileTranscribingError::transcriptionFailed(failureDetail(error));
}

std::unique_ptr<MediaWindowReader> open(const QString& filePath, const FailureMapping& mapFailure)
{
    try {
        return std::make_unique<MediaWindowReader>(filePath);
    } catch (const std::exception& error) {
        throw mapFailure(error);
    }
}

void read(MediaWindowReader& reader, AudioWindowStream windows, const std::stop_token& cancel,
    const ProgressHandler& progress, const MediaWindowReader::WindowHandler& recognize,
    const FailureMapping& mapFailure)
{
    try {
        // The recognize handler runs inside this call, so the model's errors reach the handlers
        // below as well as the reader's.
        reader.read(windows, cancel, recognize, progress);
    } catch (const CancellationError&) {
        // The specific handlers have to stand before the general one, or a cancellation would be
        // reported as a failed transcription.
        throw;
    } catch (const FileTranscribingError&) {
        // Already in its final form. Mapping it again with transcriptionFailed() would turn a
        // prepareFailed error into the other kind.
        throw;
    } catch (const std::exception& error) {
        throw mapFailure(error);
    }
}
} // namespace mivato::WindowedFileTranscription
