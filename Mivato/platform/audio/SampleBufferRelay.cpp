/*
 * Checks a buffer's format, averages its channels down to mono, appends the result to the shared
 * state and turns what the append reports into callbacks.
 */
#include "platform/audio/SampleBufferRelay.h"
#include "base/Log.h"
#include "platform/audio/DecimateByAveraging.h"

#include <cmath>

namespace mivato {
SampleBufferRelay::SampleBufferRelay(CaptureBufferState& state)
    : state_(state)
{
}

void SampleBufferRelay::deliver(double sampleRate, int64_t channels, const float* samples, std::size_t count)
{
    // Written as a negated comparison so that a NaN rate is refused too.
    if (!(sampleRate > 0) || channels <= 0) {
        if (state_.claimUnusableFormatReport()) {
            // NaN or infinity cannot be converted to an integer, so the log shows 0 for them; the
            // callback still gets the original rate.
            const double shown = std::isfinite(sampleRate) ? std::trunc(sampleRate) : 0;
            qCCritical(log::audio).noquote()
                << QStringLiteral("unusable buffer format (%1 Hz, %2 ch)").arg(qint64(shown)).arg(channels);
            if (onUnusableFormat)
                onUnusableFormat(AudioCaptureError::invalidInputFormat(sampleRate, channels));
        }
        return;
    }
    if (samples == nullptr || count == 0)
        return;
    const CaptureBufferState::Appended appended = state_.append(decimateByAveraging(samples, count, channels));
    if (appended.firstBuffer && onAudioFlowing)
        onAudioFlowing();
    if (appended.becameLive && onMicrophoneLive)
        onMicrophoneLive();
}
} // namespace mivato
