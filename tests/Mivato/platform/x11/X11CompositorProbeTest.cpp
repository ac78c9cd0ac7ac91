#include "platform/x11/X11CompositorProbe.h"

#include "support/PrivateXvfb.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace mivato;

// A bare X server runs no compositing manager; one appears the moment a
// client owns _NET_WM_CM_S0 and goes with that client.
TEST(X11CompositorProbeTest, FollowsTheOwnerOfTheCompositorSelection)
{
    test::PrivateXvfb xvfb;
    ASSERT_TRUE(xvfb.started());
    EXPECT_FALSE(x11CompositorPresent(xvfb.display()));

    const QByteArray name = xvfb.display().toLocal8Bit();
    // A loaded machine may let the new server answer a moment late.
    xcb_connection_t* manager = nullptr;
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(20)) {
        manager = xcb_connect(name.constData(), nullptr);
        if (!xcb_connection_has_error(manager))
            break;
        xcb_disconnect(manager);
        manager = nullptr;
    }
    ASSERT_NE(manager, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
    const xcb_window_t window = xcb_generate_id(manager);
    xcb_create_window(manager, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(manager, xcb_intern_atom(manager, 0, 13, "_NET_WM_CM_S0"), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_set_selection_owner(manager, window, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    std::free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));
    EXPECT_TRUE(x11CompositorPresent(xvfb.display()));

    xcb_disconnect(manager);
    // The server drops the selection once it has read the disconnection.
    QDeadlineTimer deadline(2000);
    while (x11CompositorPresent(xvfb.display()) && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_FALSE(x11CompositorPresent(xvfb.display()));
    EXPECT_FALSE(x11CompositorPresent(QStringLiteral(":4999")));
}
