#pragma once
// Keeps a floating window out of the keyboard focus on every desktop, so the
// application the user works in keeps it while the window shows. On X11 the
// window's own flags already do that (override-redirect, shown without
// activating). A Wayland compositor ignores those flags and activates each
// new window; there the window takes the on-screen-display role of KDE's
// shell protocol, which KWin never gives the focus and whose position it
// honours (a Wayland client cannot place a plain window itself). A compositor
// without that protocol leaves the window as it is.
//
//     QWidget panel(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus | ...);
//     keepOutOfFocus(panel);             // once, before the first show
//     panel.move(where); panel.show();   // the position reaches KWin too
//
// Qt gives a Wayland window a new surface at every show, so the role is
// attached again each time, before the surface is first committed.
//
// Thread rule: GUI thread only.
class QWidget;

namespace mivato {
void keepOutOfFocus(QWidget& window);
} // namespace mivato
