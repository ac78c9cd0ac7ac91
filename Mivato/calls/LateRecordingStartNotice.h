#pragma once
// The notice shown when a call recording's audio began two seconds or more
// after the shortcut; the recordings screen shows it, the settings screen
// explains the same delay.
#include <QString>

namespace mivato {
// In the current interface language; the seconds rounded, halves away from zero.
QString lateRecordingStartNotice(double delay);
} // namespace mivato
