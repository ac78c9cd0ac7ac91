#pragma once
// Encodes mono float samples into an AAC track in an MPEG-4 file (".m4a"),
// with FFmpeg's native encoder at 32 kbit/s. The file is written as
// fragmented MP4 (an empty header up front, then about one second of audio per
// fragment), so a file whose writer was killed mid-way, or whose trailer was
// never written, still opens and decodes up to its last whole fragment.
//
//     QString error;
//     auto encoder = AacFileEncoder::create(path, 48000, &error);   // null: `error` says why
//     if (!encoder->write(samples.data(), samples.size())) ...      // the file refused bytes
//     encoder->finish();                                            // flushes; also done by the destructor
//
// Thread rule: one thread at a time; blocking file I/O, never the GUI thread.
// Hidden state: the muxer, the encoder, the frame FIFO and the file.
#include <QString>
#include <cstddef>
#include <memory>

namespace mivato {
class AacFileEncoder {
public:
    static constexpr int bitRate = 32000;
    // How much audio one fragment of the file holds, in microseconds.
    static constexpr int fragmentMicroseconds = 1000000;

    // Creates (or replaces) the file. A rate the encoder does not take gives
    // "unsupported sample rate 48000.0"-style text in `error`.
    static std::unique_ptr<AacFileEncoder> create(const QString& path, double sampleRate, QString* error);
    ~AacFileEncoder();
    AacFileEncoder(const AacFileEncoder&) = delete;
    AacFileEncoder& operator=(const AacFileEncoder&) = delete;

    // Encodes and writes whole 1024-sample frames; the rest waits for the next
    // call or for `finish`. False when the file refused a write: the file then
    // takes nothing more.
    bool write(const float* samples, std::size_t count);
    // Encodes what waits, drains the encoder, writes the trailer and closes
    // the file. Idempotent.
    bool finish();

    // Test seam: every later write to the file fails, as on a full disk.
    void failWritesForTesting();

    struct State;

private:
    explicit AacFileEncoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
} // namespace mivato
