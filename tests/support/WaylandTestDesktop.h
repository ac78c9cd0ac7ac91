#pragma once
// Whether a test runs inside the Wayland desktop of scripts/test-env-wayland.sh
// (a headless KWin with the desktop portals): empty when it does, else the
// reason to skip, said the way the run's log should show it.
//
//     if (const QString missing = test::waylandDesktopMissing(); !missing.isEmpty())
//         GTEST_SKIP() << qPrintable(missing);
#include "platform/wayland/PortalHotkeySource.h"

#include <QGuiApplication>
#include <QString>

namespace mivato::test {
inline QString waylandDesktopMissing()
{
    if (const QString unavailable = qEnvironmentVariable("MIVATO_WAYLAND_UNAVAILABLE"); !unavailable.isEmpty())
        return unavailable;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || QGuiApplication::platformName() != QLatin1String("wayland"))
        return QStringLiteral("not in the Wayland test desktop (scripts/test-env-wayland.sh)");
    if (!PortalHotkeySource::portalsOffered())
        return QStringLiteral("the desktop portal offers no GlobalShortcuts and RemoteDesktop here");
    return {};
}
} // namespace mivato::test
