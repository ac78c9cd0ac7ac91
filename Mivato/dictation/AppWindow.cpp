/*
 * Gives a window its raw text through a switch, and finds the window again by passing
 * allAppWindows to a shared lookup.
 */
#include "dictation/AppWindow.h"

#include "base/RawValueLookup.h"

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
    return caseWithRawValue(allAppWindows, raw);
}
} // namespace mivato
