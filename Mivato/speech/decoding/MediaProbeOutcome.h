#pragma once
// The admission check's answer for one file: accepted with its duration and
// channel count, or rejected with a reason.
#include "speech/decoding/MediaRejection.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace mivato {
struct MediaProbeOutcome {
    // No member initialisers: they would keep the outcome from being default-
    // constructible (as coroutine results must be) inside its own class.
    struct Accepted {
        double duration; // seconds; 0 is possible for a file without frames
        uint32_t channelCount;
        friend bool operator==(const Accepted&, const Accepted&) = default;
    };

    std::variant<Accepted, MediaRejection> value {};

    static MediaProbeOutcome accepted(double duration, uint32_t channelCount)
    {
        return { Accepted { duration, channelCount } };
    }
    static MediaProbeOutcome rejected(MediaRejection rejection) { return { rejection }; }

    bool isAccepted() const { return std::holds_alternative<Accepted>(value); }
    const Accepted* acceptance() const { return std::get_if<Accepted>(&value); }
    std::optional<MediaRejection> rejection() const
    {
        if (const auto* reason = std::get_if<MediaRejection>(&value))
            return *reason;
        return std::nullopt;
    }

    friend bool operator==(const MediaProbeOutcome&, const MediaProbeOutcome&) = default;
};
} // namespace mivato
