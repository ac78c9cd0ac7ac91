/*
 * Runs the short-time sweep on signals that arrive in pieces: samples are buffered per signal, and
 * a frame is filtered once both buffers reach its end. Each frame starts 512 samples after the one
 * before and, when output is wanted, releases the 512 samples that no later frame touches.
 * finish() comes last and once, since it ends both signals and flushes the overlap. The filter
 * state is the caller's and changes in both modes.
 */
#include "calls/EchoSweep.h"

#include <algorithm>
#include <cmath>

namespace mivato {
using namespace EchoSuppressionLogic;

// Positions outside the held samples read as 0, which supplies the leading zeros and the padding
// after the end. Testing against first comes before the subtraction, which would wrap around for
// smaller positions.
float EchoSweep::Signal::at(std::size_t position) const
{
    return position >= first && position - first < samples.size() ? samples[position - first] : 0.0f;
}

void EchoSweep::Signal::add(std::span<const float> more)
{
    // Dropped here rather than after every frame: one move per block.
    if (keepFrom > first) {
        // first is the position of samples[0], so both move together: with first 512, keepFrom
        // 2048 and 1000 samples held, all 1000 go and first becomes 1512, where the new samples
        // continue.
        const std::size_t drop = std::min(keepFrom - first, samples.size());
        samples.erase(samples.begin(), samples.begin() + long(drop));
        first += drop;
    }
    samples.insert(samples.end(), more.begin(), more.end());
}

EchoSweep::EchoSweep(const Pass& pass, FilterState& state, bool produceOutput, std::size_t leadingZeros)
    : pass_(pass)
    , state_(state)
    , produceOutput_(produceOutput)
    , microphoneReal_(frameSize)
    , microphoneImaginary_(frameSize)
    , farEndReal_(frameSize)
    , farEndImaginary_(frameSize)
    , overlap_(produceOutput ? frameSize : 0, 0.0f)
{
    // Places the first real sample at position leadingZeros without storing any zeros.
    microphone_.first = microphone_.keepFrom = leadingZeros;
    farEnd_.first = farEnd_.keepFrom = leadingZeros;
}

void EchoSweep::addMicrophone(std::span<const float> samples)
{
    microphone_.add(samples);
}

void EchoSweep::addFarEnd(std::span<const float> samples)
{
    farEnd_.add(samples);
}

void EchoSweep::endMicrophone()
{
    microphone_.ended = true;
}

void EchoSweep::endFarEnd()
{
    farEnd_.ended = true;
}

void EchoSweep::run(std::vector<float>& output)
{
    while (frame_ < pass_.frameCount) {
        // Frame 2 covers positions 1024 to 2047, so its end is 2048. When one signal lags, the
        // loop stops and the next call resumes at the same frame.
        const std::size_t end = std::size_t(frame_) * hopSize + frameSize;
        if (!microphone_.reaches(end) || !farEnd_.reaches(end))
            return;
        filterNextFrame(output);
    }
}

void EchoSweep::finish(std::vector<float>& output)
{
    endMicrophone();
    endFarEnd();
    run(output);
    // The last frame's second half, then the frame of zeros that closes the output.
    if (produceOutput_)
        output.insert(output.end(), overlap_.begin(), overlap_.end());
}

bool EchoSweep::runOver(const SampleTrack& microphone, const SampleTrack& farEnd,
    const std::function<void(int, std::span<const float>)>& seen,
    const std::function<void(std::span<const float>)>& made)
{
    std::vector<float> output;
    const bool read
        = SampleTrack::readBlocksSideBySide(microphone, farEnd, [&](int side, std::span<const float> block) {
              // An empty block marks the end of its side.
              if (side == 0)
                  block.empty() ? endMicrophone() : addMicrophone(block);
              else
                  block.empty() ? endFarEnd() : addFarEnd(block);
              seen(side, block);
              // run() appends, so the buffer is emptied first. `made` is called for each block,
              // with an empty span when no frame was completed.
              output.clear();
              run(output);
              made(output);
          });
    // After a failed read the remaining frames and the overlap are not handed out.
    if (!read)
        return false;
    output.clear();
    finish(output);
    made(output);
    return true;
}

void EchoSweep::filterNextFrame(std::vector<float>& output)
{
    const std::size_t start = std::size_t(frame_) * hopSize;
    const std::vector<float>& window = pass_.window;
    double farPower = 0;
    for (std::size_t i = 0; i < std::size_t(frameSize); ++i) {
        microphoneReal_[i] = microphone_.at(start + i) * window[i];
        farEndReal_[i] = farEnd_.at(start + i) * window[i];
        microphoneImaginary_[i] = farEndImaginary_[i] = 0;
        farPower += double(farEndReal_[i]) * double(farEndReal_[i]);
    }
    // Strictly above, so a silent far end, with level and threshold both 0, stays inactive.
    const bool active = std::sqrt(farPower / frameSize) > double(pass_.threshold);
    pass_.transform.transform(microphoneReal_, microphoneImaginary_, false);
    pass_.transform.transform(farEndReal_, farEndImaginary_, false);
    filterFrame(microphoneReal_, microphoneImaginary_, farEndReal_, farEndImaginary_, active, produceOutput_, state_);
    ++frame_;
    // The next frame starts one hop later, so anything before that may go; add() does the
    // dropping.
    microphone_.keepFrom = farEnd_.keepFrom = start + hopSize;
    if (!produceOutput_)
        return;
    pass_.transform.transform(microphoneReal_, microphoneImaginary_, true);
    for (std::size_t i = 0; i < std::size_t(frameSize); ++i)
        overlap_[i] += microphoneReal_[i] * window[i];
    // The first half is complete: later frames start at its end.
    output.insert(output.end(), overlap_.begin(), overlap_.begin() + hopSize);
    // Moves the unfinished half to the front and clears the rest, so that the next frame's first
    // half adds onto this frame's second half.
    std::copy(overlap_.begin() + hopSize, overlap_.end(), overlap_.begin());
    std::fill(overlap_.begin() + hopSize, overlap_.end(), 0.0f);
}
} // namespace mivato
