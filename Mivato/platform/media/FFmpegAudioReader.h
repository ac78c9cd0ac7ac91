#pragma once
// The one place where media files meet FFmpeg. It inspects a file's container
// and pulls the file's audio track out as 16 kHz mono 32-bit float, a bounded
// piece at a time, so a two-hour file never has to sit in memory.
//
// Only local files are opened: the path always goes through FFmpeg's "file"
// protocol, so a file name can never select another protocol.
//
// Pulling samples:
//     FFmpegAudioReader reader(path);
//     if (reader.error()) ...                       // could not open or decode
//     std::vector<float> chunk;
//     for (;;) {
//         chunk.clear();
//         auto status = reader.read(chunk, 16384);
//         use(chunk);                                // may be empty only at the end
//         if (status != FFmpegAudioReader::ReadStatus::more) break;
//     }
//     // status `end`: the whole track was converted; `failed`: see reader.error().
//
// A call's track is a fragmented MP4 file, and FFmpeg's demuxer reads the
// table of every fragment when it opens one: the duration is known at once,
// but the index takes memory in proportion to the file (some 10 MB for two
// hours). `Scan::asReached` reads each fragment only when the decoding gets
// there and renews the demuxer now and then, so a reader that goes through a
// long track from start to end (the echo filter, several times over) holds
// the same memory whatever the track's length, and decodes the same samples.
//
// A reader is used by one thread at a time; different readers are independent.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {

// Why a media file could not be opened or read.
struct MediaReadError {
    enum class Kind {
        formatNotRecognised, // the bytes are no container FFmpeg knows, or hold no audio or video
        unreadable, // missing, unreadable, damaged, protected, cut short or undecodable
    };
    Kind kind = Kind::unreadable;
    QString detail; // FFmpeg's own wording, for logs and error details
};

// What a file holds, as far as admission needs to know.
struct MediaInspection {
    std::optional<MediaReadError> openError; // set when the container could not be opened
    bool isProtected = false; // some track carries encryption information
    bool hasAudioTrack = false;
    std::optional<MediaReadError> decoderError; // set when the audio track's decoder cannot be opened
    double duration = 0; // of the audio track in seconds; 0 when unknown or empty
    uint32_t channelCount = 0; // of the audio track
    int sampleRate = 0; // of the audio track
};

class FFmpegAudioReader {
public:
    // Opens the container, looks at every track and tries the audio track's
    // decoder. Blocking file I/O: keep it off the main thread.
    static MediaInspection inspect(const QString& path);

    // How much of the container is read when the file opens.
    enum class Scan {
        whole, // all of its tables: the duration is known up front
        asReached, // only what the decoding reaches: a fragmented file's
                   // duration is then that of its first fragment
    };

    // Opens the file's main audio track with its decoder and resampler; check
    // error() before reading.
    explicit FFmpegAudioReader(const QString& path, Scan scan = Scan::whole);
    ~FFmpegAudioReader();
    FFmpegAudioReader(const FFmpegAudioReader&) = delete;
    FFmpegAudioReader& operator=(const FFmpegAudioReader&) = delete;

    // Set when opening failed, and after read() returned `failed`.
    const std::optional<MediaReadError>& error() const;
    // Duration of the audio track in seconds as the container declares it when
    // opened (0 when unknown; see Scan).
    double duration() const;
    int sourceSampleRate() const;
    uint32_t sourceChannelCount() const;

    enum class ReadStatus {
        more, // samples were appended; call again
        end, // the track ended cleanly; nothing more follows
        failed, // a read, demuxing or decoding error; the track was not converted completely
    };
    // Appends the next decoded samples to `out`: at most `maxSamples`, unless a
    // single decoded frame alone is longer. `more` always comes with at least one
    // sample; `end` may come with the last few. A damaged packet that the decoder
    // rejects is skipped (as the ffmpeg command does); an I/O or demuxing error,
    // an encrypted packet, or a track of which nothing at all decodes is `failed`.
    ReadStatus read(std::vector<float>& out, std::size_t maxSamples);

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
