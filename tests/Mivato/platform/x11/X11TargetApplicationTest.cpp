// The front application as the history names it, on an Xvfb of the test's
// own (no window manager, so the focused window is the front one).
#include "platform/x11/X11TargetApplication.h"
#include "support/PrivateXvfb.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace mivato;

namespace {
// Interns with only-if-exists off, so the server creates a missing atom. Each call waits for a
// reply, and a failed one gives 0, the value of XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : 0;
    std::free(reply);
    return result;
}

// A focused top-level window with a title and our pid, and WM_CLASS only when given.
xcb_window_t focusedWindow(xcb_connection_t* c, const QByteArray& title, const QByteArray& wmClass)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8,
        std::uint32_t(title.size()), title.constData());
    // Format 32 below makes the server read one 32-bit item, so the pid is narrowed to that width
    // first.
    const std::uint32_t pid = std::uint32_t(QCoreApplication::applicationPid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    if (!wmClass.isEmpty())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
            std::uint32_t(wmClass.size()), wmClass.constData());
    xcb_map_window(c, window);
    // The reply comes after the server has handled the earlier requests, so the window is mapped
    // by now. Focusing a window that is not viewable is a Match error.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    // This second round trip makes the focus take effect before the function returns, so a query
    // over another connection sees it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return window;
}
} // namespace

TEST(X11TargetApplicationTest, TheNameIsTheWindowClassElseTheProcessNeverTheTitle)
{
    // The kernel cuts comm to 15 characters and ends it with a newline, so the expected name is
    // read from there rather than from the program's path.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString processName = QString::fromLocal8Bit(comm.readAll()).trimmed();
    // WM_CLASS is two NUL-terminated strings, instance then class: 6 + 6 = 12 bytes. Without the
    // explicit length the array would end at the first NUL. The second of the two is the expected
    // name.
    const struct {
        QByteArray wmClass;
        QString name;
    } cases[] = {
        { QByteArray("gedit\0Gedit\0", 12), QStringLiteral("Gedit") },
        { QByteArray(), processName },
    };
    for (const auto& c : cases) {
        // A server for each case keeps the previous case's window from holding the focus.
        test::PrivateXvfb xvfb;
        ASSERT_TRUE(xvfb.started());
        xcb_connection_t* connection = xcb_connect(xvfb.display().toLocal8Bit().constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(connection));
        const xcb_window_t window = focusedWindow(connection, "Salary review 2027.ods", c.wmClass);
        const auto target = X11TargetApplication::focused(xvfb.display());
        ASSERT_TRUE(target);
        EXPECT_EQ(target->window, window);
        EXPECT_EQ(target->pid, std::uint32_t(QCoreApplication::applicationPid()));
        EXPECT_EQ(target->name, c.name);
        xcb_disconnect(connection);
    }
}
