#pragma once
// Where the microphone's and the system side's channels sit in the frames a
// call recording receives, and how a delivery of buffers is folded into one
// mono array per side. The microphone always comes first.
//
//     AggregateChannelLayout layout { 1, 2, 0, 1, 3 };            // mono mic, stereo system
//     auto [system, microphone] = layout.splitInterleaved(samples);
//     auto [system2, mic2] = layout.split(buffers);              // one view per delivered buffer
//
// Pure; callable from any thread. A malformed delivery gives empty arrays,
// never an error.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace mivato {
// One delivered buffer: `channelCount` interleaved float channels in `byteSize` bytes.
struct AudioBufferView {
    int64_t channelCount = 0;
    const void* data = nullptr;
    std::size_t byteSize = 0;
};

// The samples of one buffer folded to mono: nothing for a buffer without
// channels, a null pointer or fewer than four bytes; several channels are averaged.
std::vector<float> monoSamples(const std::vector<AudioBufferView>& buffers, std::size_t index);

struct AggregateChannelLayout {
    int64_t systemChannelOffset = 0;
    int64_t systemChannelCount = 0;
    int64_t microphoneChannelOffset = 0;
    int64_t microphoneChannelCount = 0;
    int64_t totalChannelCount = 0;

    // Microphone first, system after it.
    static AggregateChannelLayout microphoneFirst(int64_t microphoneChannels, int64_t systemChannels);

    struct Sides {
        std::vector<float> system;
        std::vector<float> microphone;
    };
    struct BufferChoice {
        std::optional<std::size_t> system;
        std::optional<std::size_t> microphone;
        friend bool operator==(const BufferChoice&, const BufferChoice&) = default;
    };

    Sides split(const std::vector<AudioBufferView>& buffers) const;
    Sides splitInterleaved(const std::vector<float>& samples) const;
    static BufferChoice selectBuffers(
        const std::vector<int64_t>& bufferChannelCounts, int64_t systemChannelCount, int64_t microphoneChannelCount);

    friend bool operator==(const AggregateChannelLayout&, const AggregateChannelLayout&) = default;
};
} // namespace mivato
