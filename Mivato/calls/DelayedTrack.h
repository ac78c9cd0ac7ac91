#pragma once
// The system track as the microphone hears it: moved later by `delay` samples
// and cut to, or filled up with zeros to, `length` samples (the microphone's),
// read block by block from the system track itself instead of a moved copy.
//
//     DelayedTrack farEnd(system, 3200, microphoneCount);
//
// Thread rule: a plain view of `source`, which must outlive it.
#include "calls/SampleTrack.h"

#include <cstddef>

namespace mivato {
class DelayedTrack : public SampleTrack {
public:
    DelayedTrack(const SampleTrack& source, std::size_t delay, std::size_t length);
    std::unique_ptr<Reading> open() const override;

private:
    const SampleTrack& source_;
    std::size_t delay_;
    std::size_t length_;
};
} // namespace mivato
