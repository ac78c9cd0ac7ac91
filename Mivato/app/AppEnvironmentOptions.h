#pragma once
// What a test host may substitute beyond the composition root's five optional
// services. The application passes the defaults.
#include "platform/x11/HotkeyEventSource.h"
#include "text/translation/TranslationServices.h"

#include <functional>
#include <memory>

namespace mivato {
struct AppEnvironmentOptions {
    // Where the language-model service is reached.
    TranslationServices::Settings translation;
    // Makes the desktop event source of the shortcut monitor; none: X11.
    std::function<std::unique_ptr<HotkeyEventSource>()> hotkeySource;
};
} // namespace mivato
