#pragma once
// What the onboarding's shortcut try-out receives from one dictation: the
// recognised text, or why there is none.
#include <QString>
#include <variant>

namespace mivato {
enum class ShortcutTrialFailure { tooShort, silence, microphoneUnavailable, engineNotReady };

using ShortcutTrialResult = std::variant<QString, ShortcutTrialFailure>;
} // namespace mivato
