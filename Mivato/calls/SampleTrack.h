#pragma once
// A mono track at the speech rate that can be read from its start as often as
// needed, one block at a time: the echo filter passes over a call several times
// and holds no more of it than a block or two per pass, however long the call.
//
//     auto reading = track.open();                     // null: the track cannot be read
//     for (;;) {
//         const auto block = reading->next();           // none: it could not be read on
//         if (!block || block->empty()) break;          // empty: the track ended
//         use(*block);                                  // valid until the next call
//     }
//     SampleTrack::readBlocksSideBySide(microphone, farEnd, [](int side, auto block) { ... });
//
// Thread rule: a reading is used by one thread at a time; readings of one
// track are independent of each other.
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace mivato {
class SampleTrack {
public:
    class Reading {
    public:
        virtual ~Reading() = default;
        // The next samples, valid until the next call; empty once the track
        // ended, none when it could not be read on.
        virtual std::optional<std::span<const float>> next() = 0;
    };

    virtual ~SampleTrack() = default;
    // A reading from the track's start; null when the track cannot be opened.
    virtual std::unique_ptr<Reading> open() const = 0;

    // Hands the track's blocks to `take` in order until it ends or `take`
    // answers false. False when the track could not be opened or read.
    static bool readBlocks(const SampleTrack& track, const std::function<bool(std::span<const float>)>& take);
    // Reads two tracks together, always from the one that has given fewer
    // samples, so neither runs more than a block ahead: `take` gets the side
    // (0 for `first`, 1 for `second`) and its block, and one empty block when
    // that side ended. False when either could not be opened or read.
    static bool readBlocksSideBySide(const SampleTrack& first, const SampleTrack& second,
        const std::function<void(int, std::span<const float>)>& take);
};
} // namespace mivato
