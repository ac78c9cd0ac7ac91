#pragma once
// Whether this computer can run the application at all, and the message the
// onboarding window shows in place of its content when it cannot: the speech
// engines are built for 64-bit x86 and ARM processors, and global shortcuts
// and paste need an X11 session or a Wayland desktop with the GlobalShortcuts
// and RemoteDesktop portals.
//
//     const SystemSupport support = checkSystemSupport(SystemFacts::current());
//     if (const auto text = explanation(support)) ... show *text instead of the content
//
// Stateless; the facts are a parameter so tests can put in any computer.
// GUI thread (the display probe opens a connection to $DISPLAY).
#include <QString>
#include <optional>

namespace mivato {
enum class SystemSupport {
    supported,
    unsupportedArchitecture,
    unsupportedOS,
};

struct SystemFacts {
    QString cpuArchitecture; // as QSysInfo::currentCpuArchitecture() names it, e.g. "x86_64", "arm64"
    bool x11Display = false; // an X11 session answers on $DISPLAY
    bool desktopPortals = false; // a Wayland session offering both input portals

    static SystemFacts current();
};

// The processor is looked at first, then the session.
SystemSupport checkSystemSupport(const SystemFacts& facts);

// Absent for `supported`; otherwise the text in the current interface language.
std::optional<QString> explanation(SystemSupport support);
} // namespace mivato
