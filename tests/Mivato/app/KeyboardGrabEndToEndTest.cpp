// The real program's keyboard-hold warning on X11: a menu of its own held open
// from the keyboard longer than the warning waits is no other program holding
// the keyboard, while a grab by another client still raises the warning.
#include "dictation/SecureInputMonitor.h"
#include "platform/x11/X11KeyboardGrabProbe.h"
#include "support/MivatoDesktop.h"

#include <QThread>
#include <xcb/xcb.h>

using namespace mivato;
using namespace std::chrono_literals;
using test::lookEvery;

namespace {
class KeyboardGrabEndToEndTest : public test::MivatoDesktopTest {
protected:
    bool withTray() const override { return false; }
    void key(const char* name)
    {
        run(QStringLiteral("xdotool"), { "key", name });
        QThread::msleep(120);
    }
};

// Another client holding the keyboard, as a password prompt does.
class ForeignGrab {
public:
    explicit ForeignGrab(const QString& display)
    {
        const QByteArray name = display.toLocal8Bit();
        c_ = xcb_connect(name.constData(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t window = xcb_generate_id(c_);
        const std::uint32_t overrideRedirect = 1;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(c_, window);
        held_ = test::pollUntil(
            [&] {
                xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c_,
                    xcb_grab_keyboard(c_, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                    nullptr);
                const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
                std::free(reply);
                return ok;
            },
            5s, lookEvery);
    }
    ~ForeignGrab() { xcb_disconnect(c_); }
    ForeignGrab(const ForeignGrab&) = delete;
    ForeignGrab& operator=(const ForeignGrab&) = delete;
    bool held() const { return held_; }

private:
    xcb_connection_t* c_ = nullptr;
    bool held_ = false;
};
} // namespace

TEST_F(KeyboardGrabEndToEndTest, AMenuOfItsOwnHeldOpenIsNoOtherProgramHoldingTheKeyboard)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": false})");
    installEmitModel();
    auto app = start(test::program);
    // The warning's watch starts with the shortcuts.
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    QString window;
    ASSERT_TRUE(test::pollUntil(
        [&] {
            window = run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--name", "^Mivato$" })
                         .section(u'\n', 0, 0)
                         .trimmed();
            return !window.isEmpty();
        },
        20s, lookEvery))
        << tree().toStdString();
    run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });

    // Alt takes the keyboard to the menu bar, Down opens its first menu,
    // "Mivato"; Qt grabs the keyboard for it, as any other client can see.
    X11KeyboardGrabProbe bystander(xvfb.display());
    key("alt");
    key("Down");
    ASSERT_TRUE(test::pollUntil([&] { return bystander.isForeignGrabActive(); }, 10s, lookEvery))
        << app->output.constData();
    // Longer than a hold must last to be reported, plus the poll that would see
    // it, plus one more poll for a loaded machine.
    const auto warningWait = std::chrono::milliseconds(int(SecureInputStabilityTracker::stabilitySeconds * 1000))
        + 2 * std::chrono::milliseconds(SecureInputMonitor::pollIntervalMs);
    QThread::msleep(warningWait.count());
    EXPECT_TRUE(bystander.isForeignGrabActive()) << "the menu closed early";
    key("Escape");
    key("Escape");
    ASSERT_TRUE(test::pollUntil([&] { return !bystander.isForeignGrabActive(); }, 10s, lookEvery));
    // Reads what the program said meanwhile (and a moment more for a late line).
    EXPECT_FALSE(app->waitFor("secure input held by", 1s)) << app->output.constData();

    // The watch was on all along: another client's grab is reported.
    ForeignGrab prompt(xvfb.display());
    ASSERT_TRUE(prompt.held());
    EXPECT_TRUE(app->waitFor("secure input held by an unidentified process", 20s)) << app->output.constData();
    EXPECT_EQ(stop(*app), 0);
}
