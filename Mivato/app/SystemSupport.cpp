/*
 * Gathers facts about the processor and the desktop session, reduces them to one verdict and turns
 * a refusal into text for the user. Only current() looks at the real computer; the verdict depends
 * on nothing but the facts passed in.
 */
#include "app/SystemSupport.h"

#include "base/Localized.h"
#include "platform/desktop/CapabilityProbe.h"
#include "platform/desktop/DesktopInputBackends.h"

#include <QSysInfo>

namespace mivato {
SystemFacts SystemFacts::current()
{
    // The values follow the field order of SystemFacts. Portals count only when the backend choice
    // comes out as portal.
    return { QSysInfo::currentCpuArchitecture(), CapabilityProbe::x11Extensions().display,
        chooseDesktopInputBackend(currentDesktopSessionFacts()) == DesktopInputBackend::portal };
}

SystemSupport checkSystemSupport(const SystemFacts& facts)
{
    const QString& architecture = facts.cpuArchitecture;
    // Exact, case-sensitive names: "i386" is refused here even when a display answers.
    if (architecture != QLatin1String("x86_64") && architecture != QLatin1String("arm64")
        && architecture != QLatin1String("aarch64"))
        return SystemSupport::unsupportedArchitecture;
    // Either route is enough; only false for both gives unsupportedOS.
    if (!facts.x11Display && !facts.desktopPortals)
        return SystemSupport::unsupportedOS;
    return SystemSupport::supported;
}

std::optional<QString> explanation(SystemSupport support)
{
    switch (support) {
    case SystemSupport::supported:
        return std::nullopt;
    case SystemSupport::unsupportedArchitecture:
        return Localized::string(
            "Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its "
            "on-device speech recognition. This computer isn't supported, so the app can't start.");
    case SystemSupport::unsupportedOS:
        return Localized::string("Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when "
                                 "you log in, then open Mivato again.");
    }
    // Reached only by a value outside the enum.
    return std::nullopt;
}
} // namespace mivato
