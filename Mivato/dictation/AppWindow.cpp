#include "dictation/AppWindow.h"

namespace mivato {
QString rawValue(AppWindow window)
{
    switch (window) {
    case AppWindow::main:
        return QStringLiteral("main");
    case AppWindow::onboarding:
        return QStringLiteral("onboarding");
    }
    return {};
}

std::optional<AppWindow> appWindowFromRawValue(const QString& raw)
{
    for (AppWindow window : allAppWindows)
        if (rawValue(window) == raw)
            return window;
    return std::nullopt;
}
} // namespace mivato
