#pragma once
// The application a dictation is pasted into: the top-level window that had
// the focus, the process id it advertises, and a name to show in the history
// (the window's class, else the process's name; never the window title, which
// can carry document names). Only an X11 desktop tells which window is in
// front; on Wayland there is never a target (`PasteClipboard::focusedTarget`
// answers none), and the paste goes wherever the focus is.
#include <QString>
#include <cstdint>
#include <optional>

namespace mivato {
struct TargetApplication {
    std::uint32_t window = 0;
    std::optional<std::uint32_t> pid;
    QString name;
    // WM_CLASS's two names ("xterm", "XTerm"); empty when the window has none.
    QString windowInstance;
    QString windowClass;
};
} // namespace mivato
