#pragma once
// The application a dictation is pasted into, as X11 knows it: the top-level
// window that had the focus, the process id it advertises in _NET_WM_PID, and
// a name to show in the history (WM_CLASS's class, else the process's name;
// never the window title, which can carry document names).
//
//     auto target = X11TargetApplication::focused();   // $DISPLAY; none without X11 or focus
//     if (target) history.updateOutcome(id, outcome, target->name);
//
// Thread rule: any thread; each call opens and closes a short connection of
// its own.
#include <QString>
#include <cstdint>
#include <optional>

namespace mivato {
struct X11TargetApplication {
    std::uint32_t window = 0;
    std::optional<std::uint32_t> pid;
    QString name;
    // WM_CLASS's two names ("xterm", "XTerm"); empty when the window has none.
    QString windowInstance;
    QString windowClass;

    // The top-level window holding the input focus (the window manager's
    // _NET_ACTIVE_WINDOW when it names one). An empty display name means
    // $DISPLAY.
    static std::optional<X11TargetApplication> focused(const QString& displayName = {});
};
} // namespace mivato
