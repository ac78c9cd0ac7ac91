#pragma once
// Why a media file is refused before it is transcribed. The transcription
// queue shows each reason with a sentence of its own.
namespace mivato {
enum class MediaRejection {
    noAudioTrack,
    protectedContent,
    unsupportedFormat,
    damaged,
};
} // namespace mivato
