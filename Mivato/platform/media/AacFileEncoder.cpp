/*
 * Turns mono float samples into AAC packets and writes them as a fragmented MPEG-4 file. Samples
 * enter a FIFO in `write`, leave it in encoder-sized frames through encodeFrames, and come out of
 * the encoder as packets in drainPackets, which hands them to the muxer; the muxer's bytes reach
 * the file through the writePacket callback. All of this lives in one State, which `create` has to
 * build completely before an encoder object exists. A failure recorded in writeFailed is permanent
 * and makes later calls return false. `finish` pushes the remainder through the same path before
 * it closes the file.
 */
#include "platform/media/AacFileEncoder.h"

#include "platform/media/FFmpegLibrary.h"

#include <QFile>
#include <cmath>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace mivato {
namespace {
constexpr int avioBufferSize = 64 * 1024;

QString errorText(int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

// The rate as the user-facing text shows it: always with a decimal part.
QString rateText(double rate)
{
    // The 'g' format drops trailing zeros, so 48000 comes out as "48000" and gets ".0" appended,
    // while 44100.5 already has its point. Exponent forms such as "1e+20" stay as they are.
    QString text = QString::number(rate, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// The log level belongs to the whole process, so it is set once and only ever made quieter; a
// stricter level chosen elsewhere is kept.
void quietLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (ffmpeg().av_log_get_level() > AV_LOG_ERROR)
            ffmpeg().av_log_set_level(AV_LOG_ERROR);
    });
}
} // namespace

// Owns every FFmpeg object of one encoding. `create` can return early at many points, so the
// pointers start null and the destructor copes with a half-built State.
struct AacFileEncoder::State {
    QFile file;
    bool failWrites = false;
    // Set by the write callback and by failed encoding. It is checked beside FFmpeg's return codes
    // because output is buffered and a failed callback need not show in the call that caused it.
    bool writeFailed = false;
    bool finished = false;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Counts samples, since the codec's time base is 1/rate: with 1024-sample frames the pts run
    // 0, 1024, 2048.
    int64_t nextPts = 0;

    ~State()
    {
        ffmpeg().av_packet_free(&packet);
        ffmpeg().av_frame_free(&frame);
        if (fifo)
            ffmpeg().av_audio_fifo_free(fifo);
        ffmpeg().avcodec_free_context(&codec);
        if (format)
            ffmpeg().avformat_free_context(format);
        // The format context does not own a custom I/O context, so it is freed here, after its
        // user. The buffer is taken from io->buffer because libavformat may have replaced the one
        // passed in, and avio_context_free leaves it alone.
        if (io) {
            ffmpeg().av_freep(&io->buffer);
            ffmpeg().avio_context_free(&io);
        }
    }

    // The file is written through our own I/O context: the output never seeks
    // (fragments need no going back) and a failed write is seen at once.
    static int writePacket(void* opaque, uint8_t* data, int size)
    {
        auto* self = static_cast<State*>(opaque);
        // A short write counts as a failure too, since the missing bytes would leave a hole in the
        // stream.
        if (self->failWrites || self->file.write(reinterpret_cast<const char*>(data), size) != size) {
            self->writeFailed = true;
            return AVERROR(EIO);
        }
        return size;
    }

    // Moves every packet the encoder has ready into the muxer. EAGAIN (it wants more input) and
    // EOF (it is fully drained) are both normal ends.
    bool drainPackets()
    {
        for (;;) {
            const int status = ffmpeg().avcodec_receive_packet(codec, packet);
            if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
                return true;
            if (status < 0)
                return false;
            // The muxer may choose its own stream time base while writing the header, so the
            // timestamps are converted here from the codec's.
            ffmpeg().av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = ffmpeg().av_interleaved_write_frame(format, packet);
            if (written < 0 || writeFailed)
                return false;
        }
    }

    // With 2500 samples waiting and a frame size of 1024, two frames are encoded and 452 samples
    // stay in the FIFO; with includingShortTail those 452 go out as a last, shorter frame. Only
    // `finish` asks for that, as no full frame may follow a short one.
    bool encodeFrames(bool includingShortTail)
    {
        while (ffmpeg().av_audio_fifo_size(fifo) >= codec->frame_size
            || (includingShortTail && ffmpeg().av_audio_fifo_size(fifo) > 0)) {
            const int count = std::min(ffmpeg().av_audio_fifo_size(fifo), codec->frame_size);
            // The encoder may still hold a reference to the samples of the previous frame; this
            // gives the frame a buffer of its own before it is overwritten.
            if (ffmpeg().av_frame_make_writable(frame) < 0)
                return false;
            frame->nb_samples = count;
            if (ffmpeg().av_audio_fifo_read(fifo, reinterpret_cast<void**>(frame->data), count) != count)
                return false;
            frame->pts = nextPts;
            nextPts += count;
            if (ffmpeg().avcodec_send_frame(codec, frame) < 0 || !drainPackets())
                return false;
        }
        return true;
    }
};

AacFileEncoder::AacFileEncoder(std::unique_ptr<State> state)
    : state_(std::move(state))
{
}

AacFileEncoder::~AacFileEncoder()
{
    // The result is lost here, so a caller who needs to know whether the file is complete calls
    // `finish` first.
    finish();
}

// `error` must not be null, as each failure path writes to it. Returning null releases whatever
// was built so far through ~State.
std::unique_ptr<AacFileEncoder> AacFileEncoder::create(const QString& path, double sampleRate, QString* error)
{
    if (const std::optional<QString> problem = FFmpegLibrary::load()) {
        *error = *problem;
        return nullptr;
    }
    quietLibraryLog();
    auto state = std::make_unique<State>();
    const AVCodec* aac = ffmpeg().avcodec_find_encoder_by_name("aac");
    const int rate = static_cast<int>(std::lround(sampleRate));
    bool rateTaken = false;
    // A fractional rate fails the comparison with its rounded value: 44100.5 is not 44101. The
    // encoder's list of rates ends with a 0, which stops the loop.
    if (aac && aac->supported_samplerates && rate == sampleRate) {
        for (const int* r = aac->supported_samplerates; *r; ++r)
            rateTaken = rateTaken || *r == rate;
    }
    if (!aac || !rateTaken) {
        *error = QStringLiteral("unsupported sample rate ") + rateText(sampleRate);
        return nullptr;
    }

    state->codec = ffmpeg().avcodec_alloc_context3(aac);
    // Planar float with one channel is simply one contiguous array, so `write` can pass the
    // caller's samples on without rearranging them.
    state->codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    state->codec->sample_rate = rate;
    state->codec->bit_rate = bitRate;
    state->codec->time_base = AVRational { 1, rate };
    ffmpeg().av_channel_layout_default(&state->codec->ch_layout, 1);

    if (ffmpeg().avformat_alloc_output_context2(&state->format, nullptr, "ipod", nullptr) < 0 || !state->format) {
        *error = QStringLiteral("the MPEG-4 audio container is not available");
        return nullptr;
    }
    // Has to be set before avcodec_open2: it makes the encoder put its configuration in extradata,
    // which is then copied to the stream for the file header.
    if (state->format->oformat->flags & AVFMT_GLOBALHEADER)
        state->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int status = ffmpeg().avcodec_open2(state->codec, aac, nullptr);
    if (status < 0) {
        *error = QStringLiteral("unsupported sample rate ") + rateText(sampleRate);
        return nullptr;
    }
    state->stream = ffmpeg().avformat_new_stream(state->format, nullptr);
    if (!state->stream || ffmpeg().avcodec_parameters_from_context(state->stream->codecpar, state->codec) < 0) {
        *error = QStringLiteral("could not add the audio track");
        return nullptr;
    }
    state->stream->time_base = state->codec->time_base;

    // The file is opened only after the rate and the track were accepted, so a refused rate leaves
    // an existing file untouched.
    state->file.setFileName(path);
    // A call's voices are private like every other file of the application.
    if (!state->file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = state->file.errorString();
        return nullptr;
    }
    auto* buffer = static_cast<unsigned char*>(ffmpeg().av_malloc(avioBufferSize));
    // The callback receives the raw State pointer. It stays valid because moving the unique_ptr
    // into the encoder later does not move the State itself.
    state->io
        = ffmpeg().avio_alloc_context(buffer, avioBufferSize, 1, state.get(), nullptr, &State::writePacket, nullptr);
    if (!state->io) {
        // Without an I/O context nothing owns the buffer yet, so ~State would not find it.
        ffmpeg().av_free(buffer);
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    state->io->seekable = 0;
    state->format->pb = state->io;
    state->format->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVDictionary* options = nullptr;
    // empty_moov writes the header before any audio, and default_base_moof makes the offsets in a
    // fragment relative to that fragment, so neither needs a later correction.
    ffmpeg().av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
    // Audio packets are all key frames; the duration is what cuts the fragments.
    ffmpeg().av_dict_set_int(&options, "frag_duration", fragmentMicroseconds, 0);
    status = ffmpeg().avformat_write_header(state->format, &options);
    ffmpeg().av_dict_free(&options);
    if (status < 0) {
        *error = errorText(status);
        return nullptr;
    }
    // Pushes the header out of the buffer now, so a file that takes no bytes is noticed in
    // `create` and not at some later `write`.
    ffmpeg().avio_flush(state->io);
    if (state->writeFailed) {
        *error = QStringLiteral("the file refused the first bytes");
        return nullptr;
    }

    // Four frames is only the starting size; av_audio_fifo_write enlarges the FIFO when more
    // samples arrive.
    state->fifo = ffmpeg().av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 1, state->codec->frame_size * 4);
    state->frame = ffmpeg().av_frame_alloc();
    state->packet = ffmpeg().av_packet_alloc();
    if (!state->fifo || !state->frame || !state->packet) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    // av_frame_get_buffer computes the allocation from the format, sample count and channel
    // layout, so these are set first.
    state->frame->format = AV_SAMPLE_FMT_FLTP;
    state->frame->sample_rate = rate;
    state->frame->nb_samples = state->codec->frame_size;
    ffmpeg().av_channel_layout_default(&state->frame->ch_layout, 1);
    if (ffmpeg().av_frame_get_buffer(state->frame, 0) < 0) {
        *error = QStringLiteral("out of memory");
        return nullptr;
    }
    return std::unique_ptr<AacFileEncoder>(new AacFileEncoder(std::move(state)));
}

bool AacFileEncoder::write(const float* samples, std::size_t count)
{
    State& s = *state_;
    if (s.finished || s.writeFailed)
        return false;
    // An empty write does not look at `samples`, but after `finish` or a failure it still returns
    // false.
    if (count == 0)
        return true;
    // The cast only satisfies the FIFO's signature: the samples are read and copied, so the caller
    // may reuse the array after the call.
    void* planes[1] = { const_cast<float*>(samples) };
    if (ffmpeg().av_audio_fifo_write(s.fifo, planes, static_cast<int>(count)) != static_cast<int>(count))
        return false;
    if (!s.encodeFrames(false) || s.writeFailed) {
        // After an encoding error part of the audio is gone, so it is treated like a refused write
        // and the encoder takes nothing more.
        s.writeFailed = true;
        return false;
    }
    // Each finished fragment reaches the file now, not when the buffer fills.
    ffmpeg().avio_flush(s.io);
    return !s.writeFailed;
}

bool AacFileEncoder::finish()
{
    State& s = *state_;
    if (s.finished)
        return !s.writeFailed;
    // Set before the work starts, so the destructor's call after an explicit `finish` only returns
    // the stored result.
    s.finished = true;
    if (!s.writeFailed) {
        // The order matters: first the short tail, then the null frame that makes the encoder
        // release its delayed packets, then the trailer, which also writes out the last open
        // fragment.
        bool ok = s.encodeFrames(true);
        if (ok && ffmpeg().avcodec_send_frame(s.codec, nullptr) >= 0)
            ok = s.drainPackets();
        if (!ok || ffmpeg().av_write_trailer(s.format) < 0)
            s.writeFailed = true;
        // This flush can still fail and set writeFailed, which is why the result is read only at
        // the end.
        ffmpeg().avio_flush(s.io);
    }
    s.file.close();
    return !s.writeFailed;
}

void AacFileEncoder::failWritesForTesting()
{
    // Acts at the next callback, so a `write` whose samples only reach the FIFO or an unfinished
    // fragment still returns true.
    state_->failWrites = true;
}
} // namespace mivato
