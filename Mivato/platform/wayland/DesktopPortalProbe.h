#pragma once
// Whether the desktop offers a portal, asked once at start-up, when the
// answer decides which input backends are built and nothing is on screen
// yet. It waits for the answer (up to five seconds, asking may start the
// portal); a running interface asks `DesktopPortal::isOffered` instead.
//
//     if (DesktopPortalProbe::offers(GlobalShortcutsPortal::name)) ...
//
// Thread rule: any thread, before the interface runs.
#include <QString>

namespace mivato::DesktopPortalProbe {
bool offers(const QString& interface);
} // namespace mivato::DesktopPortalProbe
