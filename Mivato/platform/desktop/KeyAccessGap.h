#pragma once
// Why keys can be neither watched nor sent in this desktop session, as a value
// the screens turn into their own words.
namespace mivato {
enum class KeyAccessGap {
    none,
    // An X11 session whose display does not answer (or no display at all).
    noDisplay,
    // The X server lacks RECORD (watching) or XTEST (sending).
    x11ExtensionsMissing,
    // A Wayland desktop without the GlobalShortcuts portal.
    noShortcutsPortal,
    // A Wayland desktop without the RemoteDesktop portal.
    noRemoteDesktopPortal,
};
} // namespace mivato
