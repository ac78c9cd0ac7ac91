/*
 * Finds the application that has the focus with a one-shot query: it connects, picks a window,
 * climbs to the one that carries the application's identity, reads process id and class there, and
 * disconnects. The window named by _NET_ACTIVE_WINDOW is tried first, the server's input focus
 * second. Without a connection or a window the result is nullopt; a window that lacks some
 * properties still gives a result, with those fields not set.
 */
#include "platform/x11/X11TargetApplication.h"

#include <QFile>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace mivato {
namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create a name it does not know yet, so None comes back only when the
    // request fails.
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QByteArray property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 32-bit units: 4096 of them read at most 16384 bytes, and a longer value is
    // cut there. A missing property has type None, and one of another type than asked for comes
    // back without bytes, so both give an empty array.
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr);
    QByteArray value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value
            = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// The focus often sits on a child of the application's top-level window (or
// on a frame of the window manager); the top-level window is the one below
// the root that carries WM_CLASS or _NET_WM_PID, searched upwards.
xcb_window_t clientWindow(xcb_connection_t* c, xcb_window_t window, xcb_window_t root, xcb_atom_t pidAtom)
{
    // With the focus on a child that has neither property, inside a top-level window that has
    // WM_CLASS, the second pass returns the top-level window. If the climb reaches the root or a
    // query fails, the starting window is returned instead.
    for (xcb_window_t current = window; current != XCB_WINDOW_NONE && current != root;) {
        if (!property(c, current, pidAtom, XCB_ATOM_CARDINAL).isEmpty()
            || !property(c, current, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).isEmpty())
            return current;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        std::free(tree);
        current = parent;
    }
    return window;
}

// The kernel's short name of the process, e.g. "gedit"; empty when unknown.
QString processName(std::uint32_t pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    // The kernel ends the name with a newline, which trimmed() removes.
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}
} // namespace

std::optional<TargetApplication> X11TargetApplication::focused(const QString& displayName)
{
    const QByteArray name = displayName.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // For display ":0.1" screenNumber is 1, so one step leads to the second screen.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");

    xcb_window_t window = XCB_WINDOW_NONE;
    const QByteArray active = property(c, root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // A missing property and a stored window of 0 both leave None, which leads to the focus query
    // below.
    if (active.size() >= 4)
        std::memcpy(&window, active.constData(), 4);
    if (window == XCB_WINDOW_NONE) {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        // PointerRoot is a focus mode, not a window, so it must not be queried as one. A focus of
        // None leaves window unchanged.
        if (focus && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT && focus->focus != root)
            window = focus->focus;
        std::free(focus);
    }
    std::optional<TargetApplication> result;
    if (window != XCB_WINDOW_NONE) {
        TargetApplication target;
        target.window = clientWindow(c, window, root, pidAtom);
        const QByteArray pid = property(c, target.window, pidAtom, XCB_ATOM_CARDINAL);
        if (pid.size() >= 4) {
            std::uint32_t value = 0;
            std::memcpy(&value, pid.constData(), 4);
            target.pid = value;
        }
        // WM_CLASS is "instance\0class\0"; the class is the application's name.
        const QList<QByteArray> wmClass = property(c, target.window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        // Never the window title: it often names the open document, and the
        // name goes into the history.
        if (!wmClass.isEmpty())
            target.windowInstance = QString::fromLocal8Bit(wmClass[0]);
        // "gedit\0Gedit\0" splits into "gedit", "Gedit" and an empty tail, so the class is at
        // index 1. A value without a separator has only the instance.
        if (wmClass.size() >= 2)
            target.windowClass = QString::fromLocal8Bit(wmClass[1]);
        if (!target.windowClass.isEmpty())
            target.name = target.windowClass;
        else if (target.pid)
            target.name = processName(*target.pid);
        result = target;
    }
    xcb_disconnect(c);
    return result;
}
} // namespace mivato
