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
//     moveFocuslessWindow(panel, where); // a plain move means nothing to KWin
//     panel.show();
//
// Qt gives a Wayland window a new surface at every show, so the role is
// attached again each time, before the surface is first committed.
//
// Thread rule: GUI thread only.
#include <QPoint>

class QWidget;

namespace mivato {
void keepOutOfFocus(QWidget& window);
// Moves the window, and tells the desktop where it goes where the desktop
// places windows itself.
void moveFocuslessWindow(QWidget& window, QPoint topLeft);
} // namespace mivato
