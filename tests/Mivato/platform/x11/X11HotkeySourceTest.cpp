// Whose keyboard grab the shortcut source takes for another program's, on a
// real X server: clients grab the keyboard for mapped windows of their own,
// as a popup menu or a password prompt does.
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11KeyboardGrabProbe.h"
#include "support/PrivateXvfb.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace mivato;

namespace {
class GrabbingClient {
public:
    explicit GrabbingClient(const QString& display)
    {
        const QByteArray name = display.toLocal8Bit();
        // A loaded machine may let the new server answer a moment late.
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(20)) {
            c_ = xcb_connect(name.constData(), nullptr);
            if (!xcb_connection_has_error(c_))
                break;
            xcb_disconnect(c_);
            c_ = nullptr;
        }
        if (!c_)
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const std::uint32_t overrideRedirect = 1;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 10, 10, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(c_, window_);
        xcb_flush(c_);
    }
    ~GrabbingClient()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    GrabbingClient(const GrabbingClient&) = delete;
    GrabbingClient& operator=(const GrabbingClient&) = delete;

    xcb_connection_t* connection() const { return c_; }
    // The window becomes viewable a moment after the map request.
    bool grab()
    {
        for (QDeadlineTimer deadline(5000); c_ && !deadline.hasExpired(); QThread::msleep(20)) {
            xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c_,
                xcb_grab_keyboard(c_, 0, window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
            const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(reply);
            if (ok)
                return true;
        }
        return false;
    }
    void ungrab()
    {
        xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
};
} // namespace

// The application's own grab (Qt's, for a menu) is ours; another client's is
// foreign whether or not the application's connection is known, and asking
// the application's connection leaves its grab in place.
TEST(X11HotkeySourceTest, OnlyAGrabOfAnotherClientThanTheApplicationIsForeign)
{
    test::PrivateXvfb xvfb;
    ASSERT_TRUE(xvfb.started());
    GrabbingClient application(xvfb.display());
    GrabbingClient prompt(xvfb.display());
    ASSERT_TRUE(application.connection() && prompt.connection());
    X11HotkeySource source(xvfb.display(), [&] { return application.connection(); });
    X11HotkeySource withoutApplication(xvfb.display());
    ASSERT_FALSE(source.open());
    ASSERT_FALSE(withoutApplication.open());
    X11KeyboardGrabProbe bystander(xvfb.display());

    EXPECT_FALSE(source.isForeignKeyboardGrabActive());
    const struct {
        const char* holder;
        GrabbingClient* client;
        bool foreign;
    } cases[] = { { "the application", &application, false }, { "another client", &prompt, true } };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.client->grab()) << c.holder;
        EXPECT_EQ(source.isForeignKeyboardGrabActive(), c.foreign) << c.holder;
        EXPECT_TRUE(withoutApplication.isForeignKeyboardGrabActive()) << c.holder;
        EXPECT_TRUE(bystander.isForeignGrabActive()) << c.holder << "'s grab is gone";
        c.client->ungrab();
        EXPECT_FALSE(bystander.isForeignGrabActive()) << c.holder;
    }
}
