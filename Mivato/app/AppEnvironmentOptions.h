#pragma once
// What a test host may substitute beyond the composition root's five optional
// services. The application passes the defaults.
#include "platform/input/HotkeyEventSource.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelHubClient.h"
#include "text/translation/TranslationServices.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
struct AppEnvironmentOptions {
    // Where the language-model service is reached.
    TranslationServices::Settings translation;
    // Makes the desktop event source of the shortcut monitor; none: X11.
    std::function<std::unique_ptr<HotkeyEventSource>()> hotkeySource;
    // Where the model library downloads from; the public hub by default.
    ModelHubSettings modelHub;
    // The models the library and the AI tools offer; none: the built-in
    // catalogue.
    std::optional<QList<ModelDescriptor>> modelCatalogue;
    // The only program let onto the MCP socket; none: the bridge beside the
    // application's own executable.
    std::optional<QString> mcpHelperPath;
};
} // namespace mivato
