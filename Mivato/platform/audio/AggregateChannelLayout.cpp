/*
 * Folds a delivery of captured audio into one mono array for the system side and one for the
 * microphone. split() has two paths: with two or more buffers, selectBuffers() decides which
 * buffer is which side and monoSamples() averages its channels; a single buffer is read as
 * interleaved frames, which splitInterleaved() cuts up by the layout's offsets. The layout's
 * channel counts steer both paths.
 */
#include "platform/audio/AggregateChannelLayout.h"

#include "platform/audio/DecimateByAveraging.h"

#include <cstring>

namespace mivato {
namespace {
std::vector<float> floatsOf(const AudioBufferView& buffer)
{
    if (!buffer.data || buffer.byteSize < sizeof(float))
        return {};
    // Bytes beyond the last whole float are dropped: 10 bytes give 2 samples. Copying asks no
    // alignment of the buffer's pointer.
    std::vector<float> result(buffer.byteSize / sizeof(float));
    std::memcpy(result.data(), buffer.data, result.size() * sizeof(float));
    return result;
}

std::vector<float> meanOfChannels(
    const std::vector<float>& samples, int64_t frames, int64_t total, int64_t offset, int64_t count)
{
    // A side without channels, or one reaching past the frame, comes back empty. As
    // splitInterleaved() passes whole frames only, this keeps the sample index below in range.
    if (count <= 0 || offset < 0 || offset + count > total)
        return {};
    std::vector<float> result(static_cast<std::size_t>(frames));
    const float scale = 1.0f / static_cast<float>(count);
    for (int64_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int64_t c = 0; c < count; ++c)
            sum += samples[static_cast<std::size_t>(f * total + offset + c)];
        result[static_cast<std::size_t>(f)] = sum * scale;
    }
    return result;
}
} // namespace

std::vector<float> monoSamples(const std::vector<AudioBufferView>& buffers, std::size_t index)
{
    if (index >= buffers.size() || buffers[index].channelCount <= 0)
        return {};
    std::vector<float> samples = floatsOf(buffers[index]);
    if (buffers[index].channelCount > 1)
        return decimateByAveraging(samples, buffers[index].channelCount);
    return samples;
}

AggregateChannelLayout AggregateChannelLayout::microphoneFirst(int64_t microphoneChannels, int64_t systemChannels)
{
    return { microphoneChannels, systemChannels, 0, microphoneChannels, microphoneChannels + systemChannels };
}

AggregateChannelLayout::BufferChoice AggregateChannelLayout::selectBuffers(
    const std::vector<int64_t>& counts, int64_t systemChannelCount, int64_t microphoneChannelCount)
{
    if (counts.empty())
        return {};
    if (microphoneChannelCount < 1 || counts.size() == 1)
        return { 0, std::nullopt };
    // Equal counts can't tell the buffers apart, so position decides: microphone in buffer 0,
    // system in buffer 1.
    if (systemChannelCount == microphoneChannelCount)
        return { 1, 0 };
    // The first buffer with a matching count stands for a side. Counts {2, 1} with 2 system
    // channels and 1 microphone channel give system 0 and microphone 1, against the usual order.
    std::optional<std::size_t> system, microphone;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (!system && counts[i] == systemChannelCount)
            system = i;
        if (!microphone && counts[i] == microphoneChannelCount)
            microphone = i;
    }
    if (system && microphone && *system != *microphone)
        return { system, microphone };
    return { 1, 0 };
}

AggregateChannelLayout::Sides AggregateChannelLayout::split(const std::vector<AudioBufferView>& buffers) const
{
    if (buffers.size() >= 2) {
        std::vector<int64_t> counts;
        counts.reserve(buffers.size());
        for (const AudioBufferView& buffer : buffers)
            counts.push_back(buffer.channelCount);
        const BufferChoice choice = selectBuffers(counts, systemChannelCount, microphoneChannelCount);
        Sides sides;
        if (choice.system)
            sides.system = monoSamples(buffers, *choice.system);
        if (choice.microphone)
            sides.microphone = monoSamples(buffers, *choice.microphone);
        return sides;
    }
    if (buffers.empty())
        return {};
    return splitInterleaved(floatsOf(buffers[0]));
}

AggregateChannelLayout::Sides AggregateChannelLayout::splitInterleaved(const std::vector<float>& samples) const
{
    if (totalChannelCount <= 0 || static_cast<int64_t>(samples.size()) < totalChannelCount)
        return {};
    // A trailing partial frame is dropped: 7 samples of 3 channels make 2 frames. With a mono
    // microphone first and a stereo system side, the frame 0.5, 0.2, 0.4 gives microphone 0.5 and
    // system 0.3.
    const int64_t frames = static_cast<int64_t>(samples.size()) / totalChannelCount;
    return { meanOfChannels(samples, frames, totalChannelCount, systemChannelOffset, systemChannelCount),
        meanOfChannels(samples, frames, totalChannelCount, microphoneChannelOffset, microphoneChannelCount) };
}
} // namespace mivato
