#pragma once
// Measures how long a phase of a transcription took on the boot clock
// (CLOCK_BOOTTIME), which keeps counting while the computer is suspended and
// never goes back, so a job that spans a sleep reports the time the user
// actually waited. Reading the elapsed time does not stop or reset the timer.
//
//     const PhaseTimer timer;
//     ... work ...
//     phases.append({ QStringLiteral("transcribe"), timer.elapsed() });
//
// Thread rule: a plain value; any thread.
#include <chrono>

namespace mivato {
struct PhaseTimer {
    // A std::chrono clock over CLOCK_BOOTTIME.
    struct Clock {
        using duration = std::chrono::nanoseconds;
        using rep = duration::rep;
        using period = duration::period;
        using time_point = std::chrono::time_point<Clock>;
        static constexpr bool is_steady = true;
        static time_point now() noexcept;
    };

    Clock::time_point start = Clock::now();

    Clock::duration elapsed() const { return Clock::now() - start; }
};
} // namespace mivato
