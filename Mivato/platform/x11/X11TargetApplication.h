#pragma once
// The application in front, as X11 knows it: the top-level window holding the
// input focus (the window manager's _NET_ACTIVE_WINDOW when it names one), its
// _NET_WM_PID and WM_CLASS.
//
//     auto target = X11TargetApplication::focused();   // $DISPLAY; none without X11 or focus
//     if (target) history.updateOutcome(id, outcome, target->name);
//
// Thread rule: any thread; each call opens and closes a short connection of
// its own.
#include "platform/input/TargetApplication.h"

#include <QString>
#include <optional>

namespace mivato::X11TargetApplication {
// An empty display name means $DISPLAY.
std::optional<TargetApplication> focused(const QString& displayName = {});
} // namespace mivato::X11TargetApplication
