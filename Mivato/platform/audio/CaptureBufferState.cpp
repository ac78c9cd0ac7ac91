/*
 * Collects a capture's mono samples under one lock, with the latest peak and the flags behind its
 * one-time reports. append() feeds it; reset() and drain() both start over, the latter handing the
 * samples out. Acceptance is separate: it survives both and gates append() and
 * claimUnusableFormatReport().
 */
#include "platform/audio/CaptureBufferState.h"

#include <algorithm>
#include <cmath>

namespace mivato {
void CaptureBufferState::reset()
{
    std::lock_guard guard(lock_);
    samples_.clear();
    peak_ = 0;
    hasLiveSignal_ = hasReceivedBuffer_ = hasReportedUnusableFormat_ = false;
}

std::vector<float> CaptureBufferState::drain()
{
    std::lock_guard guard(lock_);
    std::vector<float> taken = std::move(samples_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    samples_ = {};
    peak_ = 0;
    hasLiveSignal_ = hasReceivedBuffer_ = hasReportedUnusableFormat_ = false;
    return taken;
}

CaptureBufferState::Appended CaptureBufferState::append(std::vector<float> mono)
{
    Appended result;
    std::lock_guard guard(lock_);
    if (!isAcceptingBuffers_)
        return result;
    // An empty buffer counts as the first one too, yet leaves peak and samples alone.
    result.firstBuffer = !hasReceivedBuffer_;
    hasReceivedBuffer_ = true;
    if (mono.empty())
        return result;
    float peak = 0;
    for (float sample : mono)
        peak = std::max(peak, std::fabs(sample));
    peak_ = peak;
    // After a reset, {0, 0} sets firstBuffer only; {0.1, -0.4} after it sets becameLive and a peak
    // of 0.4.
    if (!hasLiveSignal_ && std::any_of(mono.begin(), mono.end(), [](float sample) { return sample != 0.0f; })) {
        hasLiveSignal_ = true;
        result.becameLive = true;
    }
    samples_.insert(samples_.end(), mono.begin(), mono.end());
    return result;
}

bool CaptureBufferState::claimUnusableFormatReport()
{
    std::lock_guard guard(lock_);
    if (!isAcceptingBuffers_ || hasReportedUnusableFormat_)
        return false;
    // Tested and set under one lock, so of several threads asking at once only one gets true.
    hasReportedUnusableFormat_ = true;
    return true;
}

void CaptureBufferState::setAcceptingBuffers(bool accepting)
{
    std::lock_guard guard(lock_);
    isAcceptingBuffers_ = accepting;
}

float CaptureBufferState::peak() const
{
    std::lock_guard guard(lock_);
    return peak_;
}

std::vector<float> CaptureBufferState::samples() const
{
    std::lock_guard guard(lock_);
    return samples_;
}

std::size_t CaptureBufferState::sampleCount() const
{
    std::lock_guard guard(lock_);
    return samples_.size();
}
} // namespace mivato
