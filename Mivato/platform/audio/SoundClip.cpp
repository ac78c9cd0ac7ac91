/*
 * Parses a WAV file by stepping from chunk to chunk, taking the format from one and the samples
 * from the first data chunk after it, and works out a clip's duration. Unknown chunks are skipped.
 */
#include "platform/audio/SoundClip.h"

#include <QtEndian>

namespace mivato {
namespace {
uint32_t readU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
uint16_t readU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
} // namespace

double SoundClip::seconds() const
{
    const int frameBytes = channels * (encoding == Encoding::int16 ? 2 : 4);
    // Zero channels or a zero rate, as in a default-made clip, give 0 instead of a division by
    // zero.
    return frameBytes && sampleRate ? double(pcm.size() / frameBytes) / sampleRate : 0;
}

std::shared_ptr<const SoundClip> SoundClip::fromWav(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return nullptr;
    auto clip = std::make_shared<SoundClip>();
    bool hasFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = readU32(bytes, at + 4);
        const qsizetype body = at + 8;
        // Refuses a chunk that claims more bytes than the file still holds, so the reads below
        // stay inside the buffer.
        if (size > bytes.size() - body)
            return nullptr;
        if (id == "fmt " && size >= 16) {
            const uint16_t format = readU16(bytes, body);
            const uint16_t channels = readU16(bytes, body + 2);
            const uint16_t bits = readU16(bytes, body + 14);
            clip->sampleRate = readU32(bytes, body + 4);
            clip->channels = uint8_t(channels);
            if (format == 1 && bits == 16)
                clip->encoding = Encoding::int16;
            else if (format == 3 && bits == 32)
                clip->encoding = Encoding::float32;
            else
                return nullptr;
            // Tests the 16-bit count, not the narrowed field: 257 channels would otherwise pass as
            // 1.
            if (channels == 0 || channels > 8 || clip->sampleRate == 0)
                return nullptr;
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat)
                return nullptr;
            clip->pcm = bytes.mid(body, size);
            const int frameBytes = clip->channels * (clip->encoding == Encoding::int16 ? 2 : 4);
            // Drops a trailing partial frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
            // become 8. The channel check above keeps the divisor from being zero.
            clip->pcm.truncate(clip->pcm.size() - clip->pcm.size() % frameBytes);
            return clip->pcm.isEmpty() ? nullptr : clip;
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a 5-byte
        // body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return nullptr;
}
} // namespace mivato
