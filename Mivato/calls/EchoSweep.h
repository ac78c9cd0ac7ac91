#pragma once
// One sweep of the echo filter over a microphone and its far end that arrive
// in blocks of any size: each 1024-sample frame is filtered as soon as both
// signals reach its end, and each stretch of output that no later frame
// overlaps is handed out at once. Only the frame in progress and the blocks not
// yet used are held, so a two-hour call sweeps in the memory of a few blocks;
// the result equals, sample for sample, a sweep over the whole call in one block.
//
//     EchoSweep sweep(pass, state, true, EchoSuppressionLogic::hopSize);
//     sweep.addMicrophone(micBlock);
//     sweep.addFarEnd(farBlock);
//     sweep.run(output);        // appends what is final so far
//     ...
//     sweep.finish(output);     // both signals complete: `pass.length` samples handed out in all
//     sweep.runOver(microphoneTrack, farEndTrack, seen, made);   // or all of it over two tracks
//
// Thread rule: a plain value; `pass` and `state` must outlive it.
#include "calls/EchoSuppressionLogic.h"
#include "calls/SampleTrack.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace mivato {
class EchoSweep {
public:
    // Adapts the weights, or (`produceOutput`) suppresses with them as they
    // stand. Both signals are read as if `leadingZeros` zeros stood in front.
    EchoSweep(const EchoSuppressionLogic::Pass& pass, EchoSuppressionLogic::FilterState& state, bool produceOutput,
        std::size_t leadingZeros);

    void addMicrophone(std::span<const float> samples);
    void addFarEnd(std::span<const float> samples);
    // No more samples of that signal: it reads as zeros from here on.
    void endMicrophone();
    void endFarEnd();
    // Filters every frame the samples so far complete and appends the output
    // that is final (nothing when adapting).
    void run(std::vector<float>& output);
    // Ends both signals, filters the remaining frames and appends the rest of
    // the output.
    void finish(std::vector<float>& output);
    // The whole sweep over two tracks read side by side: `seen` gets each
    // block of either (0 microphone, 1 far end; an empty one when it ended),
    // `made` each piece of output. False when either could not be read.
    bool runOver(const SampleTrack& microphone, const SampleTrack& farEnd,
        const std::function<void(int, std::span<const float>)>& seen,
        const std::function<void(std::span<const float>)>& made);

private:
    // The part of a signal later frames still read, by position in the padded signal.
    struct Signal {
        std::vector<float> samples;
        std::size_t first = 0; // position of samples[0]
        std::size_t keepFrom = 0; // positions before it are read no more
        bool ended = false;

        float at(std::size_t position) const;
        bool reaches(std::size_t position) const { return ended || first + samples.size() >= position; }
        void add(std::span<const float> more);
    };

    void filterNextFrame(std::vector<float>& output);

    const EchoSuppressionLogic::Pass& pass_;
    EchoSuppressionLogic::FilterState& state_;
    bool produceOutput_;
    Signal microphone_, farEnd_;
    int frame_ = 0;
    std::vector<float> microphoneReal_, microphoneImaginary_, farEndReal_, farEndImaginary_;
    std::vector<float> overlap_; // output of the frame in progress, from its start
};
} // namespace mivato
