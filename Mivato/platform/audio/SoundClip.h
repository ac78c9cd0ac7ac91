#pragma once
// A short sound decoded once into memory, ready to be handed to a playback
// stream: 16-bit integer or 32-bit float PCM, little endian, interleaved.
//
//     auto clip = SoundClip::fromWav(bytes);      // null when not a usable WAV file
//
// Immutable once made; shared freely between threads.
#include <QByteArray>
#include <cstdint>
#include <memory>

namespace mivato {
struct SoundClip {
    enum class Encoding { int16, float32 };
    Encoding encoding = Encoding::int16;
    uint32_t sampleRate = 0;
    uint8_t channels = 0;
    QByteArray pcm;

    double seconds() const;
    // RIFF/WAVE with a PCM (16-bit) or IEEE float (32-bit) format and a data chunk.
    static std::shared_ptr<const SoundClip> fromWav(const QByteArray& bytes);
};
} // namespace mivato
