/*
 * Turns one list of function names into a struct of typed pointers, and the same list drives the
 * lookup that fills them. The FFmpeg headers supply types, constants and struct layouts at compile
 * time, while the function addresses come from the libraries at run time. A caller asks load()
 * first, then calls through the reference that ffmpeg() returns. To make another function
 * available, add one X line to the list, and the member and its lookup both follow. The name must
 * be exported by one of the opened libraries: an inline helper such as av_q2d would compile here,
 * but its lookup would fail and load() would then report a problem for everyone.
 */
#pragma once
// The FFmpeg functions the media layer calls, taken from the libraries when
// the first file is read or written instead of when the program starts. The
// libraries and the hundred more they pull in are most of what a start would
// otherwise load, and most sessions never touch a media file.
//
//     if (const auto problem = FFmpegLibrary::load())
//         return unreadable(*problem);        // FFmpeg is not installed
//     ffmpeg().av_read_frame(format, packet);
//
// Thread rule: `load` from any thread, once or often; `ffmpeg()` only after
// a `load` that succeeded. Hidden state: the library handles, kept for the
// life of the process.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <QString>
#include <optional>

// Every function called through FFmpegLibrary, one X(name) each.
#define MIVATO_FFMPEG_FUNCTIONS(X)                                                                                     \
    X(av_audio_fifo_alloc)                                                                                             \
    X(av_audio_fifo_free)                                                                                              \
    X(av_audio_fifo_read)                                                                                              \
    X(av_audio_fifo_size)                                                                                              \
    X(av_audio_fifo_write)                                                                                             \
    X(av_channel_layout_compare)                                                                                       \
    X(av_channel_layout_copy)                                                                                          \
    X(av_channel_layout_default)                                                                                       \
    X(av_channel_layout_uninit)                                                                                        \
    X(av_dict_free)                                                                                                    \
    X(av_dict_set)                                                                                                     \
    X(av_dict_set_int)                                                                                                 \
    X(av_find_best_stream)                                                                                             \
    X(av_frame_alloc)                                                                                                  \
    X(av_frame_free)                                                                                                   \
    X(av_frame_get_buffer)                                                                                             \
    X(av_frame_make_writable)                                                                                          \
    X(av_frame_unref)                                                                                                  \
    X(av_free)                                                                                                         \
    X(av_freep)                                                                                                        \
    X(av_interleaved_write_frame)                                                                                      \
    X(av_log_get_level)                                                                                                \
    X(av_log_set_level)                                                                                                \
    X(av_malloc)                                                                                                       \
    X(av_packet_alloc)                                                                                                 \
    X(av_packet_free)                                                                                                  \
    X(av_packet_get_side_data)                                                                                         \
    X(av_packet_move_ref)                                                                                              \
    X(av_packet_rescale_ts)                                                                                            \
    X(av_packet_unref)                                                                                                 \
    X(av_probe_input_buffer2)                                                                                          \
    X(av_read_frame)                                                                                                   \
    X(av_seek_frame)                                                                                                   \
    X(av_stream_get_side_data)                                                                                         \
    X(av_strerror)                                                                                                     \
    X(av_write_trailer)                                                                                                \
    X(avcodec_alloc_context3)                                                                                          \
    X(avcodec_find_decoder)                                                                                            \
    X(avcodec_find_encoder_by_name)                                                                                    \
    X(avcodec_free_context)                                                                                            \
    X(avcodec_get_name)                                                                                                \
    X(avcodec_open2)                                                                                                   \
    X(avcodec_parameters_from_context)                                                                                 \
    X(avcodec_parameters_to_context)                                                                                   \
    X(avcodec_receive_frame)                                                                                           \
    X(avcodec_receive_packet)                                                                                          \
    X(avcodec_send_frame)                                                                                              \
    X(avcodec_send_packet)                                                                                             \
    X(avformat_alloc_context)                                                                                          \
    X(avformat_alloc_output_context2)                                                                                  \
    X(avformat_close_input)                                                                                            \
    X(avformat_find_stream_info)                                                                                       \
    X(avformat_index_get_entries_count)                                                                                \
    X(avformat_free_context)                                                                                           \
    X(avformat_new_stream)                                                                                             \
    X(avformat_open_input)                                                                                             \
    X(avformat_write_header)                                                                                           \
    X(avio_alloc_context)                                                                                              \
    X(avio_closep)                                                                                                     \
    X(avio_context_free)                                                                                               \
    X(avio_flush)                                                                                                      \
    X(avio_open2)                                                                                                      \
    X(swr_alloc_set_opts2)                                                                                             \
    X(swr_convert)                                                                                                     \
    X(swr_free)                                                                                                        \
    X(swr_get_out_samples)                                                                                             \
    X(swr_init)

namespace mivato {
// An object of this type starts with all pointers null. The one that ffmpeg() returns is filled
// before anyone can see it and is const from then on, so threads can read the pointers without a
// lock. That says nothing about the FFmpeg objects passed to the functions, which keep FFmpeg's
// own threading rules.
struct FFmpegLibrary {
// For av_frame_alloc this declares a member av_frame_alloc of type AVFrame* (*)(), so calls get
// the same argument checks as direct ones. decltype does not evaluate its operand, so naming the
// function here creates no link-time reference to it. The leading :: selects the global FFmpeg
// function, since the member being declared has the same name.
#define MIVATO_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    // The macro has to be defined before this line, which expands it once per listed name, and can
    // be dropped right after. A name missing from the list has no member, so a call to it through
    // ffmpeg() fails to compile instead of failing at run time.
    MIVATO_FFMPEG_FUNCTIONS(MIVATO_FFMPEG_POINTER)
#undef MIVATO_FFMPEG_POINTER

    // Opens the libraries the first time; none: every function is there.
    // Otherwise why not, the same answer on every later call.
    static std::optional<QString> load();
    // Whether a `load` succeeded.
    static bool loaded();
};

// The loaded functions; only after `FFmpegLibrary::load()` answered none.
const FFmpegLibrary& ffmpeg();
} // namespace mivato
