#pragma once
// The path every file transcriber shares: load the model once and keep it,
// open the media file, read it window by window into the recogniser, and turn
// whatever fails into FileTranscribingError. A cancellation passes unchanged.
//
//     Recognizer& recognizer = WindowedFileTranscription::loadOnce(model_, [&] { return Recognizer::load(files); });
//     auto reader = WindowedFileTranscription::open(filePath);
//     WindowedFileTranscription::read(*reader, WindowedFileTranscription::quietCutWindows(), cancel, progress,
//         [&](const AudioWindow& window) { recognise(window.samples, WindowedFileTranscription::seconds(window.start));
//         });
//
// Thread rule: blocking; call it on the transcriber's worker only.
#include "speech/decoding/MediaWindowReader.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/engines/FileTranscribingError.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>

namespace mivato::WindowedFileTranscription {
using FailureMapping = std::function<FileTranscribingError(const std::exception& error)>;

// Windows of up to 30 s (Whisper's own window), each cut at the quietest
// moment of its last 5 s.
AudioWindowStream quietCutWindows();
// A sample position of the decoded audio in seconds.
double seconds(std::int64_t samplePosition);

// The failure's own text: an engine error's detail, what() of anything else.
QString failureDetail(const std::exception& error);
// transcriptionFailed with the failure's own text: the mapping unless a
// transcriber asks for another.
FileTranscribingError transcriptionFailed(const std::exception& error);

// The model in `slot`, loaded by `load` on the first call and kept. A
// FileTranscribingError from `load` passes unchanged, any other failure
// becomes prepareFailed with its own text.
template <typename Model, typename Load> Model& loadOnce(std::shared_ptr<Model>& slot, Load&& load)
{
    if (!slot) {
        try {
            slot = load();
        } catch (const FileTranscribingError&) {
            throw;
        } catch (const std::exception& error) {
            throw FileTranscribingError::prepareFailed(failureDetail(error));
        }
    }
    return *slot;
}

// Opens the file; a failure becomes mapFailure(error).
std::unique_ptr<MediaWindowReader> open(
    const QString& filePath, const FailureMapping& mapFailure = transcriptionFailed);

// Hands every window to `recognize`, then reports progress. A cancellation
// and a FileTranscribingError pass unchanged; any other failure of reading or
// recognising becomes mapFailure(error).
void read(MediaWindowReader& reader, AudioWindowStream windows, const std::stop_token& cancel,
    const ProgressHandler& progress, const MediaWindowReader::WindowHandler& recognize,
    const FailureMapping& mapFailure = transcriptionFailed);
} // namespace mivato::WindowedFileTranscription
