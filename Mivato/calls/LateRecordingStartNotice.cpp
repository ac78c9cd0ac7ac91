/*
 * Rounds the delay to the whole number that the %lld placeholder takes, so 2.5 is shown as 3 s.
 */
#include "calls/LateRecordingStartNotice.h"

#include "base/Localized.h"

#include <cmath>

namespace mivato {
QString lateRecordingStartNotice(double delay)
{
    return Localized::string("Recording started %lld s after the shortcut — the audio device took that long to "
                             "open. Anything said before that is not in the recording.",
        { static_cast<long long>(std::llround(delay)) });
}
} // namespace mivato
