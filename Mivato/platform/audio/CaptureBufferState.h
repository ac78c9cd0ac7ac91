#pragma once
// The samples of the capture in progress and what has been seen of them,
// shared by the read callback (PulseAudio's main-loop thread), the control
// worker and the GUI thread. Every member runs under one mutex, held only
// for short copies and scans, never across a callback.
//
// The sample store has no upper bound: a capture grows by 64,000 bytes per
// second for as long as it runs.
//
// Thread rule: any thread.
#include <cstddef>
#include <mutex>
#include <vector>

namespace mivato {
class CaptureBufferState {
public:
    struct Appended {
        bool firstBuffer = false; // the first accepted buffer since the reset
        bool becameLive = false; // the first sample other than 0 since the reset
    };

    // Empties the samples and forgets what was seen; acceptance stays as it is.
    void reset();
    // The same, handing out the samples it removed.
    std::vector<float> drain();
    // A copy of the samples, which stay.
    std::vector<float> samples() const;
    // Nothing happens unless buffers are being accepted.
    Appended append(std::vector<float> mono);
    // True once per reset while buffers are accepted: the caller reports it.
    bool claimUnusableFormatReport();
    void setAcceptingBuffers(bool accepting);
    // The largest magnitude of the last accepted non-empty buffer; 0 after a reset.
    float peak() const;
    std::size_t sampleCount() const;

private:
    mutable std::mutex lock_;
    std::vector<float> samples_;
    float peak_ = 0;
    bool hasLiveSignal_ = false;
    bool hasReceivedBuffer_ = false;
    bool isAcceptingBuffers_ = true;
    bool hasReportedUnusableFormat_ = false;
};
} // namespace mivato
