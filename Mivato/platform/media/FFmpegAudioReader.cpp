#include "platform/media/FFmpegAudioReader.h"

#include "base/LocalFileName.h"
#include "base/SpeechSampleRate.h"
#include "platform/media/FFmpegLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace mivato {
namespace {
// How many packets the inspection reads to look for per-sample encryption
// information when the track headers carry none.
constexpr int protectionScanPackets = 32;
// FFmpeg reports a file that stops short of what its header declares as a
// plain end of file. Valid files reach their declared length to within a
// packet or the codec's padding (measured: at most about 30 ms), so falling
// short by more than this means the rest of the file is missing.
constexpr double cutShortTolerance = 0.25;
// How much of a WAV file's samples FFmpeg may look at for compressed audio
// stored as PCM.
constexpr int64_t wavProbeBytes = 4096;
// Read as reached, the MP4 demuxer still adds every packet of the fragments it
// reads to its index (32 bytes a packet, about 1.5 KB per second of audio),
// which a reader that never seeks does not need. After this many packets it is
// replaced by a fresh one placed at the next packet; the decoder carries on.
constexpr int64_t demuxerRenewalPackets = 16384;
// How many packets a fresh demuxer may read after its seek before it must
// have reached the next packet (a fragment holds about one second).
constexpr int demuxerRenewalSkipLimit = 256;

struct FormatCloser {
    void operator()(AVFormatContext* context) const { ffmpeg().avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { ffmpeg().avcodec_free_context(&context); }
};
struct ResamplerCloser {
    void operator()(SwrContext* context) const { ffmpeg().swr_free(&context); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { ffmpeg().av_packet_free(&packet); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { ffmpeg().av_frame_free(&frame); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;

QString errorText(int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

MediaReadError unreadable(QString detail)
{
    return { MediaReadError::Kind::unreadable, std::move(detail) };
}

// FFmpeg prints every warning of every file to stderr by default; our callers
// report failures themselves.
void quietLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (ffmpeg().av_log_get_level() > AV_LOG_ERROR)
            ffmpeg().av_log_set_level(AV_LOG_ERROR);
    });
}

struct OpenedContainer {
    FormatPtr format;
    std::optional<MediaReadError> error;
};

AVDictionary* localFilesOnly()
{
    AVDictionary* options = nullptr;
    ffmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    return options;
}

// Whether the bytes themselves, without the file name's help, look like any
// format FFmpeg knows. Tells a damaged media file from one that is no media.
bool contentLooksLikeMedia(const QByteArray& url)
{
    AVDictionary* options = localFilesOnly();
    AVIOContext* io = nullptr;
    const int opened = ffmpeg().avio_open2(&io, url.constData(), AVIO_FLAG_READ, nullptr, &options);
    ffmpeg().av_dict_free(&options);
    if (opened < 0)
        return false;
    const AVInputFormat* format = nullptr;
    const int score = ffmpeg().av_probe_input_buffer2(io, &format, "", nullptr, 0, 0);
    ffmpeg().avio_closep(&io);
    return score > 0 && format;
}

// `asReached` leaves the fragments of a fragmented MP4 file unread until the
// demuxer gets to them, and has it read the file's index of fragments, so a
// seek goes straight to the fragment that holds the time.
OpenedContainer openContainer(const QString& path, bool asReached = false)
{
    if (const std::optional<QString> problem = FFmpegLibrary::load())
        return { {}, unreadable(*problem) };
    quietLibraryLog();
    // The "file:" prefix and the whitelist keep a name such as "concat:..." or
    // "http:..." from choosing a protocol, and keep container formats that refer
    // to other resources (playlists) on local files.
    const QByteArray url = "file:" + LocalFileName::encode(QFileInfo(path).absoluteFilePath());
    AVDictionary* options = localFilesOnly();
    AVFormatContext* raw = ffmpeg().avformat_alloc_context();
    if (!raw)
        return { nullptr, unreadable(errorText(AVERROR(ENOMEM))) };
    if (asReached) {
        raw->flags |= AVFMT_FLAG_IGNIDX;
        ffmpeg().av_dict_set(&options, "use_mfra_for", "pts", 0);
    }
    int result = ffmpeg().avformat_open_input(&raw, url.constData(), nullptr, &options);
    ffmpeg().av_dict_free(&options);
    if (result < 0) {
        // A demuxer chosen by the file name alone refuses unknown bytes with
        // "invalid argument"; one chosen by the content, with "invalid data".
        const bool dataRefused
            = result == AVERROR_INVALIDDATA || result == AVERROR(EINVAL) || result == AVERROR_DEMUXER_NOT_FOUND;
        const bool notMedia = dataRefused && !contentLooksLikeMedia(url);
        return { nullptr,
            MediaReadError { notMedia ? MediaReadError::Kind::formatNotRecognised : MediaReadError::Kind::unreadable,
                errorText(result) } };
    }
    FormatPtr format(raw);
    // The WAV header already gives the codec and its parameters; FFmpeg still
    // runs every format probe over the first megabytes of samples, looking for
    // compressed audio stored as PCM. A few kilobytes are enough for that and
    // save most of the time it takes to open a WAV file.
    if (std::strcmp(format->iformat->name, "wav") == 0)
        format->probesize = wavProbeBytes;
    result = ffmpeg().avformat_find_stream_info(format.get(), nullptr);
    if (result < 0)
        return { nullptr, unreadable(errorText(result)) };
    bool holdsMedia = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const auto type = format->streams[i]->codecpar->codec_type;
        holdsMedia = holdsMedia || type == AVMEDIA_TYPE_AUDIO || type == AVMEDIA_TYPE_VIDEO;
    }
    // Plain text can pass for a subtitle or data format; it is still no media file.
    if (!holdsMedia)
        return { nullptr, MediaReadError { MediaReadError::Kind::formatNotRecognised, "no audio or video stream" } };
    return { std::move(format), std::nullopt };
}

bool streamIsProtected(const AVStream* stream)
{
    // Encrypted ISO sample entries and the older protected ones keep their tag
    // when FFmpeg cannot read the protection scheme.
    static constexpr uint32_t protectedTags[] = { MKTAG('e', 'n', 'c', 'a'), MKTAG('e', 'n', 'c', 'v'),
        MKTAG('d', 'r', 'm', 's'), MKTAG('d', 'r', 'm', 'i') };
    if (std::find(std::begin(protectedTags), std::end(protectedTags), stream->codecpar->codec_tag)
        != std::end(protectedTags))
        return true;
    size_t size = 0;
    return ffmpeg().av_stream_get_side_data(stream, AV_PKT_DATA_ENCRYPTION_INIT_INFO, &size) != nullptr;
}

bool packetIsEncrypted(const AVPacket* packet)
{
    return ffmpeg().av_packet_get_side_data(packet, AV_PKT_DATA_ENCRYPTION_INFO, nullptr) != nullptr;
}

// The length the container's header states for the track, when it states one
// exactly; an estimate from the bit rate is no promise.
std::optional<double> declaredLength(const AVFormatContext* format, const AVStream* stream)
{
    if (format->duration_estimation_method != AVFMT_DURATION_FROM_STREAM)
        return std::nullopt;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return static_cast<double>(stream->duration) * stream->time_base.num / stream->time_base.den;
    // Matroska states only the whole file's length; with one track that is the track's.
    if (format->nb_streams == 1 && format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return static_cast<double>(format->duration) / AV_TIME_BASE;
    return std::nullopt;
}

double trackDuration(const AVFormatContext* format, const AVStream* stream)
{
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return static_cast<double>(stream->duration) * stream->time_base.num / stream->time_base.den;
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return static_cast<double>(format->duration) / AV_TIME_BASE;
    return 0;
}

struct OpenedDecoder {
    CodecPtr codec;
    std::optional<MediaReadError> error;
};

OpenedDecoder openDecoder(const AVStream* stream)
{
    const AVCodec* decoder = ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder)
        return { nullptr,
            unreadable(QStringLiteral("no decoder for the audio codec \"%1\"")
                           .arg(QString::fromUtf8(ffmpeg().avcodec_get_name(stream->codecpar->codec_id)))) };
    CodecPtr codec(ffmpeg().avcodec_alloc_context3(decoder));
    if (!codec)
        return { nullptr, unreadable(errorText(AVERROR(ENOMEM))) };
    int result = ffmpeg().avcodec_parameters_to_context(codec.get(), stream->codecpar);
    if (result < 0)
        return { nullptr, unreadable(errorText(result)) };
    // Without the packet time base the decoders cannot trim encoder priming
    // and padding (MP3, Opus, AAC).
    codec->pkt_timebase = stream->time_base;
    result = ffmpeg().avcodec_open2(codec.get(), decoder, nullptr);
    if (result < 0)
        return { nullptr, unreadable(errorText(result)) };
    return { std::move(codec), std::nullopt };
}

void channelLayoutOf(const AVFrame* frame, AVChannelLayout* layout)
{
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        ffmpeg().av_channel_layout_default(layout, frame->ch_layout.nb_channels);
    else
        ffmpeg().av_channel_layout_copy(layout, &frame->ch_layout);
}
} // namespace

MediaInspection FFmpegAudioReader::inspect(const QString& path)
{
    MediaInspection inspection;
    auto opened = openContainer(path);
    if (opened.error) {
        inspection.openError = std::move(opened.error);
        return inspection;
    }
    AVFormatContext* format = opened.format.get();
    for (unsigned i = 0; i < format->nb_streams; ++i)
        inspection.isProtected = inspection.isProtected || streamIsProtected(format->streams[i]);
    if (!inspection.isProtected) {
        // Common encryption often announces itself only on the samples.
        PacketPtr packet(ffmpeg().av_packet_alloc());
        for (int i = 0; packet && i < protectionScanPackets && ffmpeg().av_read_frame(format, packet.get()) >= 0; ++i) {
            inspection.isProtected = packetIsEncrypted(packet.get());
            ffmpeg().av_packet_unref(packet.get());
            if (inspection.isProtected)
                break;
        }
    }
    const int audioIndex = ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audioIndex < 0)
        return inspection;
    const AVStream* stream = format->streams[audioIndex];
    inspection.hasAudioTrack = true;
    inspection.duration = trackDuration(format, stream);
    inspection.channelCount = static_cast<uint32_t>(std::max(0, stream->codecpar->ch_layout.nb_channels));
    inspection.sampleRate = stream->codecpar->sample_rate;
    inspection.decoderError = openDecoder(stream).error;
    return inspection;
}

struct FFmpegAudioReader::State {
    QString path;
    FormatPtr format;
    CodecPtr codec;
    ResamplerPtr resampler;
    PacketPtr packet;
    FramePtr frame;
    int streamIndex = -1;
    double duration = 0;
    std::optional<double> declaredLength;
    // End time of the last packet of our track, in the track's time base.
    std::optional<int64_t> reachedEnd;
    int sampleRate = 0;
    uint32_t channelCount = 0;
    std::optional<MediaReadError> error;

    // What the resampler was set up for; a track may change mid-stream.
    int resamplerRate = 0;
    int resamplerFormat = -1;
    AVChannelLayout resamplerLayout {};

    // An MP4 file read as reached; whether its demuxer is still renewed as its
    // index grows, the size of that index when it was opened, and the packet a
    // fresh demuxer read to be decoded next.
    bool fragmentsAsReached = false;
    bool renewable = false;
    int64_t indexAtOpen = 0;
    PacketPtr waiting;

    bool frameHeld = false; // `frame` holds decoded audio not yet converted
    bool decoderDrained = false; // the decoder gave its last frame
    bool finished = false;
    long long framesDecoded = 0;
    long long packetsRejected = 0;
    QString lastRejection;

    ~State()
    {
        // A reader whose FFmpeg never loaded holds nothing to release.
        if (FFmpegLibrary::loaded())
            ffmpeg().av_channel_layout_uninit(&resamplerLayout);
    }

    ReadStatus fail(MediaReadError failure)
    {
        error = std::move(failure);
        return ReadStatus::failed;
    }

    bool resamplerMatchesFrame() const
    {
        if (!resampler || frame->sample_rate != resamplerRate || frame->format != resamplerFormat)
            return false;
        AVChannelLayout layout {};
        channelLayoutOf(frame.get(), &layout);
        const bool same = ffmpeg().av_channel_layout_compare(&layout, &resamplerLayout) == 0;
        ffmpeg().av_channel_layout_uninit(&layout);
        return same;
    }

    std::optional<MediaReadError> setUpResamplerForFrame()
    {
        resampler.reset();
        ffmpeg().av_channel_layout_uninit(&resamplerLayout);
        channelLayoutOf(frame.get(), &resamplerLayout);
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext* raw = nullptr;
        int result = ffmpeg().swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, speechSampleRate, &resamplerLayout,
            static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
        ResamplerPtr created(raw);
        if (result >= 0)
            result = ffmpeg().swr_init(created.get());
        if (result < 0)
            return unreadable(errorText(result));
        resampler = std::move(created);
        resamplerRate = frame->sample_rate;
        resamplerFormat = frame->format;
        return std::nullopt;
    }

    // Runs the resampler over `input` frames (or drains it when `input` is null)
    // and appends what comes out.
    std::optional<MediaReadError> convert(std::vector<float>& out, const uint8_t** input, int inputCount)
    {
        const int capacity = ffmpeg().swr_get_out_samples(resampler.get(), inputCount);
        if (capacity < 0)
            return unreadable(errorText(capacity));
        const size_t before = out.size();
        out.resize(before + static_cast<size_t>(capacity));
        auto* destination = reinterpret_cast<uint8_t*>(out.data() + before);
        const int converted = ffmpeg().swr_convert(resampler.get(), &destination, capacity, input, inputCount);
        if (converted < 0) {
            out.resize(before);
            return unreadable(errorText(converted));
        }
        out.resize(before + static_cast<size_t>(converted));
        return std::nullopt;
    }

    int outputSizeOfHeldFrame() const
    {
        return resampler ? ffmpeg().swr_get_out_samples(resampler.get(), frame->nb_samples) : 0;
    }

    int64_t indexSize() const { return ffmpeg().avformat_index_get_entries_count(format->streams[streamIndex]); }

    // Opens the file again, seeks to the packet that follows the last one read
    // and, when the fresh demuxer gives that very packet, goes on with it.
    // Otherwise (a file without an index of fragments, cut short by a crash)
    // the demuxer in use is kept to the end.
    void renewDemuxer()
    {
        renewable = false;
        if (!reachedEnd)
            return;
        auto opened = openContainer(path, true);
        if (opened.error || opened.format->nb_streams != format->nb_streams)
            return;
        AVFormatContext* fresh = opened.format.get();
        for (unsigned i = 0; i < fresh->nb_streams; ++i)
            if (static_cast<int>(i) != streamIndex)
                fresh->streams[i]->discard = AVDISCARD_ALL;
        if (ffmpeg().av_seek_frame(fresh, streamIndex, *reachedEnd, AVSEEK_FLAG_BACKWARD) < 0)
            return;
        PacketPtr next(ffmpeg().av_packet_alloc());
        for (int i = 0; next && i < demuxerRenewalSkipLimit && ffmpeg().av_read_frame(fresh, next.get()) >= 0; ++i) {
            const bool ours = next->stream_index == streamIndex;
            if (ours && next->pts == *reachedEnd) {
                format = std::move(opened.format);
                waiting = std::move(next);
                indexAtOpen = indexSize();
                renewable = true;
                return;
            }
            if (ours && (next->pts == AV_NOPTS_VALUE || next->pts > *reachedEnd))
                return;
            ffmpeg().av_packet_unref(next.get());
        }
    }

    // Gives the decoder its next packet of our track, or the end of input.
    std::optional<MediaReadError> feedDecoder()
    {
        for (;;) {
            if (renewable && indexSize() - indexAtOpen > demuxerRenewalPackets)
                renewDemuxer();
            int result = 0;
            if (waiting) {
                ffmpeg().av_packet_move_ref(packet.get(), waiting.get());
                waiting.reset();
            } else {
                result = ffmpeg().av_read_frame(format.get(), packet.get());
            }
            if (result == AVERROR_EOF) {
                // Some demuxers report a failed read of the file as its end.
                if (format->pb && format->pb->error < 0)
                    return unreadable(errorText(format->pb->error));
                // Read as reached, the fragments the header did not list
                // declare their length only as the demuxer gets to them.
                if (fragmentsAsReached)
                    declaredLength = mivato::declaredLength(format.get(), format->streams[streamIndex]);
                if (auto cut = cutShort())
                    return cut;
                ffmpeg().avcodec_send_packet(codec.get(), nullptr);
                return std::nullopt;
            }
            if (result < 0)
                return unreadable(errorText(result));
            if (packet->stream_index != streamIndex) {
                ffmpeg().av_packet_unref(packet.get());
                continue;
            }
            if (packet->pts != AV_NOPTS_VALUE)
                reachedEnd = packet->pts + std::max<int64_t>(packet->duration, 0);
            const bool encrypted = packetIsEncrypted(packet.get());
            if (!encrypted)
                result = ffmpeg().avcodec_send_packet(codec.get(), packet.get());
            ffmpeg().av_packet_unref(packet.get());
            if (encrypted)
                return unreadable("the audio is encrypted");
            if (result == 0)
                return std::nullopt;
            if (result == AVERROR(ENOMEM) || result == AVERROR(EAGAIN))
                return unreadable(errorText(result));
            rejectPacket(result);
        }
    }

    std::optional<MediaReadError> cutShort() const
    {
        if (!declaredLength || !reachedEnd)
            return std::nullopt;
        const AVRational timeBase = format->streams[streamIndex]->time_base;
        const double reached = static_cast<double>(*reachedEnd) * timeBase.num / timeBase.den;
        if (reached >= *declaredLength - cutShortTolerance)
            return std::nullopt;
        return unreadable(QStringLiteral("the file ends after %1 s of the %2 s it declares; the rest is missing")
                              .arg(reached, 0, 'f', 2)
                              .arg(*declaredLength, 0, 'f', 2));
    }

    void rejectPacket(int result)
    {
        ++packetsRejected;
        lastRejection = errorText(result);
    }
};

FFmpegAudioReader::FFmpegAudioReader(const QString& path, Scan scan)
    : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.path = path;
    auto opened = openContainer(path, scan == Scan::asReached);
    if (opened.error) {
        s.error = std::move(opened.error);
        return;
    }
    s.format = std::move(opened.format);
    s.streamIndex = ffmpeg().av_find_best_stream(s.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (s.streamIndex < 0) {
        s.error = unreadable("the file has no audio track");
        return;
    }
    // Demuxing skips the other tracks' packets (video frames) entirely.
    for (unsigned i = 0; i < s.format->nb_streams; ++i)
        if (static_cast<int>(i) != s.streamIndex)
            s.format->streams[i]->discard = AVDISCARD_ALL;
    const AVStream* stream = s.format->streams[s.streamIndex];
    s.duration = trackDuration(s.format.get(), stream);
    s.declaredLength = declaredLength(s.format.get(), stream);
    s.sampleRate = stream->codecpar->sample_rate;
    s.channelCount = static_cast<uint32_t>(std::max(0, stream->codecpar->ch_layout.nb_channels));
    if (streamIsProtected(stream)) {
        s.error = unreadable("the audio is encrypted");
        return;
    }
    auto decoder = openDecoder(stream);
    if (decoder.error) {
        s.error = std::move(decoder.error);
        return;
    }
    s.codec = std::move(decoder.codec);
    // Only the MP4 demuxer leaves fragments for later, and its index grows with them.
    s.fragmentsAsReached = scan == Scan::asReached && std::strncmp(s.format->iformat->name, "mov,", 4) == 0;
    s.renewable = s.fragmentsAsReached;
    s.indexAtOpen = s.indexSize();
    s.packet.reset(ffmpeg().av_packet_alloc());
    s.frame.reset(ffmpeg().av_frame_alloc());
    if (!s.packet || !s.frame)
        s.error = unreadable(errorText(AVERROR(ENOMEM)));
}

FFmpegAudioReader::~FFmpegAudioReader() = default;

const std::optional<MediaReadError>& FFmpegAudioReader::error() const
{
    return state_->error;
}
double FFmpegAudioReader::duration() const
{
    return state_->duration;
}
int FFmpegAudioReader::sourceSampleRate() const
{
    return state_->sampleRate;
}
uint32_t FFmpegAudioReader::sourceChannelCount() const
{
    return state_->channelCount;
}

FFmpegAudioReader::ReadStatus FFmpegAudioReader::read(std::vector<float>& out, std::size_t maxSamples)
{
    State& s = *state_;
    if (s.error)
        return ReadStatus::failed;
    if (s.finished)
        return ReadStatus::end;
    const size_t start = out.size();
    const size_t limit = start + std::max<std::size_t>(maxSamples, 1);
    const auto wouldOverflow = [&](int more) { return out.size() > start && out.size() + more > limit; };

    for (;;) {
        if (s.frameHeld) {
            if (!s.resamplerMatchesFrame()) {
                if (s.resampler) {
                    if (wouldOverflow(ffmpeg().swr_get_out_samples(s.resampler.get(), 0)))
                        return ReadStatus::more;
                    if (auto failure = s.convert(out, nullptr, 0))
                        return s.fail(*failure);
                }
                if (auto failure = s.setUpResamplerForFrame())
                    return s.fail(*failure);
            }
            if (wouldOverflow(s.outputSizeOfHeldFrame()))
                return ReadStatus::more;
            auto failure = s.convert(out, const_cast<const uint8_t**>(s.frame->extended_data), s.frame->nb_samples);
            ffmpeg().av_frame_unref(s.frame.get());
            s.frameHeld = false;
            if (failure)
                return s.fail(*failure);
            continue;
        }
        if (s.decoderDrained) {
            if (s.framesDecoded == 0 && s.packetsRejected > 0)
                return s.fail(unreadable("no audio could be decoded: " + s.lastRejection));
            if (s.resampler) {
                if (wouldOverflow(ffmpeg().swr_get_out_samples(s.resampler.get(), 0)))
                    return ReadStatus::more;
                if (auto failure = s.convert(out, nullptr, 0))
                    return s.fail(*failure);
            }
            s.finished = true;
            return ReadStatus::end;
        }
        const int result = ffmpeg().avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (result == 0) {
            ++s.framesDecoded;
            s.frameHeld = true;
        } else if (result == AVERROR_EOF) {
            s.decoderDrained = true;
        } else if (result == AVERROR(EAGAIN)) {
            if (auto failure = s.feedDecoder())
                return s.fail(*failure);
        } else if (result == AVERROR(ENOMEM)) {
            return s.fail(unreadable(errorText(result)));
        } else {
            s.rejectPacket(result);
        }
    }
}
} // namespace mivato
