// The real monitor on a real X server: each test runs its own Xvfb, so tests
// that move the focus and press keys never meet under a parallel ctest, and a
// small focused probe window reports what reaches the front application.
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/x11/X11HotkeySource.h"
#include "support/LogCapture.h"
#include "support/PrivateXvfb.h"
#include "support/SpinUntil.h"

#include <QProcess>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;
using A = ShortcutAction;
using T = ShortcutTrigger;

namespace {
constexpr std::int64_t leftControl = 59, keyK = 40, keyV = 9;
constexpr std::uint64_t controlAlt = T::controlFlag | T::optionFlag;
// The waits handle the X events queued so far before their first look, and
// sleep a little between looks, leaving the processor to Xvfb and the probe.
constexpr test::Turning desktopTurning { .eventsFirst = true, .pause = 5ms };

// An Xvfb of its own with the probe window focused on it.
class XvfbDesktop {
public:
    XvfbDesktop()
        : xvfb_(QStringLiteral("800x600x24"))
    {
        probe_.setProcessEnvironment(environment());
        probe_.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_key_probe"), {});
        ready_ = waitForProbe([](const QStringList& lines) { return lines.contains("ready"); }, 10s);
    }
    ~XvfbDesktop()
    {
        probe_.kill();
        probe_.waitForFinished();
    }

    bool ready() const { return ready_ && xvfb_.started(); }
    const QString& display() const { return xvfb_.display(); }

    QProcessEnvironment environment() const { return xvfb_.environment(); }

    void run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        process.waitForFinished(10000);
    }
    void xdotool(const QStringList& arguments) const { run(QStringLiteral("xdotool"), arguments); }

    // Keeps the test's event loop turning (the monitor's events arrive
    // through it) until the condition holds over the probe's lines.
    bool waitForProbe(const std::function<bool(const QStringList&)>& condition, std::chrono::milliseconds timeout = 5s)
    {
        return spinUntil([&] { return condition(probeLines()); }, timeout, desktopTurning);
    }
    QStringList probeLines()
    {
        while (probe_.canReadLine())
            lines_.append(QString::fromUtf8(probe_.readLine()).trimmed());
        probe_.waitForReadyRead(1);
        while (probe_.canReadLine())
            lines_.append(QString::fromUtf8(probe_.readLine()).trimmed());
        return lines_;
    }
    // Lets everything sent so far arrive: a key nobody binds is typed, and
    // once the probe has its release, what came before it has been handled.
    bool settle()
    {
        const int before = int(probeLines().count(QStringLiteral("key release 0x7a -")));
        xdotool({ "key", "z" });
        const bool arrived = waitForProbe(
            [&](const QStringList& lines) { return lines.count(QStringLiteral("key release 0x7a -")) > before; });
        spinUntil([] { return false; }, 50ms, desktopTurning);
        return arrived;
    }
    int probeCount(const QString& prefix)
    {
        const QStringList lines = probeLines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); }));
    }

private:
    test::PrivateXvfb xvfb_;
    QProcess probe_;
    QStringList lines_;
    bool ready_ = false;
};

class X11HotkeyMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(desktop.ready()) << "Xvfb or the probe window did not come up"; }

    void startWith(ShortcutBindings bindings)
    {
        monitor = std::make_unique<EventTapHotkeyMonitor>(
            std::move(bindings), std::make_unique<X11HotkeySource>(desktop.display()));
        monitor->onPressStart = [this](A action) {
            calls.push_back("start " + rawValue(action).toStdString());
            return true;
        };
        monitor->onPressEnd = [this] { calls.push_back("end"); };
        monitor->onCancel = [this] { calls.push_back("cancel"); };
        monitor->start();
    }
    bool waitForCalls(std::vector<std::string> expected)
    {
        return spinUntil([&] { return calls == expected; }, 5s, desktopTurning);
    }

    XvfbDesktop desktop;
    test::LogCapture logs;
    std::unique_ptr<EventTapHotkeyMonitor> monitor;
    std::vector<std::string> calls;
};
using Calls = std::vector<std::string>;
} // namespace

TEST_F(X11HotkeyMonitorTest, RightSuperTogglesASessionAndNeverReachesTheFrontWindow)
{
    startWith(ShortcutBindings::defaults());
    desktop.xdotool({ "keydown", "Super_R" });
    EXPECT_TRUE(waitForCalls({ "start toggleRecording" }));
    desktop.xdotool({ "keyup", "Super_R" });
    // A person's next press comes well after the toggle's 50 ms debounce.
    spinUntil([] { return false; }, 150ms, desktopTurning);
    desktop.xdotool({ "keydown", "Super_R" });
    desktop.xdotool({ "keyup", "Super_R" });
    EXPECT_TRUE(waitForCalls({ "start toggleRecording", "end" }));
    ASSERT_TRUE(desktop.settle());
    EXPECT_EQ(desktop.probeCount("key press 0xffec"), 0) << desktop.probeLines().join('\n').toStdString();
    EXPECT_EQ(desktop.probeCount("key release 0xffec"), 0);
    EXPECT_TRUE(logs.contains("event tap received its first event — the tap is live, not merely installed"));
}

TEST_F(X11HotkeyMonitorTest, EscapePassesWhileIdleAndCancelsUnseenDuringASession)
{
    startWith(ShortcutBindings::defaults());
    desktop.xdotool({ "key", "Escape" });
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.contains("key release 0xff1b -"); }));
    EXPECT_TRUE(calls.empty());

    desktop.xdotool({ "key", "Super_R" });
    ASSERT_TRUE(waitForCalls({ "start toggleRecording" }));
    desktop.xdotool({ "key", "Escape" });
    EXPECT_TRUE(waitForCalls({ "start toggleRecording", "cancel" }));
    ASSERT_TRUE(desktop.settle());
    EXPECT_EQ(desktop.probeCount("key press 0xff1b"), 1);
    EXPECT_EQ(desktop.probeCount("key release 0xff1b"), 1);

    // The session is over, so Escape belongs to the front window again.
    desktop.xdotool({ "key", "Escape" });
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.count("key press 0xff1b -") == 2; }));
}

TEST_F(X11HotkeyMonitorTest, PushToTalkEndsWhenControlIsReleasedFirst)
{
    startWith({ { { A::pushToTalk, T::combination(keyK, controlAlt) } } });
    desktop.xdotool({ "keydown", "Control_L", "Alt_L", "k" });
    EXPECT_TRUE(waitForCalls({ "start pushToTalk" }));
    desktop.xdotool({ "keyup", "Control_L" });
    desktop.xdotool({ "keyup", "Alt_L" });
    desktop.xdotool({ "keyup", "k" });
    EXPECT_TRUE(waitForCalls({ "start pushToTalk", "end" }));
    ASSERT_TRUE(desktop.settle());
    EXPECT_EQ(desktop.probeCount("key press 0x6b"), 0);

    // Plain k is no shortcut and reaches the window.
    desktop.xdotool({ "key", "k" });
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.contains("key press 0x6b -"); }));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(X11HotkeyMonitorTest, MouseButtonHoldsOrClicksByTiming)
{
    startWith({ { { A::mouse, T::mouseButton(3) } } }); // X button 8
    desktop.xdotool({ "mousemove", "100", "100" }); // over the probe window
    desktop.xdotool({ "mousedown", "8" });
    ASSERT_TRUE(waitForCalls({ "start mouse" }));
    spinUntil([] { return false; }, 400ms, desktopTurning);
    desktop.xdotool({ "mouseup", "8" });
    EXPECT_TRUE(waitForCalls({ "start mouse", "end" }));

    desktop.xdotool({ "mousedown", "8", "mouseup", "8" }); // one process: well inside 0.3 s
    EXPECT_TRUE(waitForCalls({ "start mouse", "end", "start mouse" }));
    spinUntil([] { return false; }, 600ms, desktopTurning); // two watchdog ticks: the click session goes on
    EXPECT_EQ(calls.size(), 3u);
    desktop.xdotool({ "click", "8" });
    EXPECT_TRUE(waitForCalls({ "start mouse", "end", "start mouse", "end" }));
    desktop.xdotool({ "click", "9" }); // unbound: reaches the window
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.contains("button release 9"); }));
    EXPECT_EQ(desktop.probeCount("button press 8"), 0);
}

TEST_F(X11HotkeyMonitorTest, EmptyBindingsLetEverythingThrough)
{
    startWith(ShortcutBindings::defaults());
    monitor->updateBindings({});
    desktop.xdotool({ "key", "Super_R" });
    desktop.xdotool({ "key", "Escape" });
    EXPECT_TRUE(desktop.waitForProbe(
        [](const QStringList& l) { return l.contains("key release 0xffec -") && l.contains("key release 0xff1b -"); }));
    EXPECT_TRUE(calls.empty());
}

TEST_F(X11HotkeyMonitorTest, PostedControlVReachesTheWindowAndStartsNothing)
{
    startWith({ { { A::toggleRecording, T::modifier(leftControl) } } });
    monitor->postKeys({ { leftControl, true }, { keyV, true }, { keyV, false }, { leftControl, false } });
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.contains("key press 0x76 ctrl"); }))
        << desktop.probeLines().join('\n').toStdString();
    ASSERT_TRUE(desktop.settle());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(desktop.probeCount("key press 0xffe3"), 1);

    // The grab is back: the user's own left Control is the shortcut again.
    desktop.xdotool({ "key", "Control_L" });
    EXPECT_TRUE(waitForCalls({ "start toggleRecording" }));
    ASSERT_TRUE(desktop.settle());
    EXPECT_EQ(desktop.probeCount("key press 0xffe3"), 1);
}

TEST_F(X11HotkeyMonitorTest, LetterCombinationStillFiresAfterALayoutSwitch)
{
    startWith({ { { A::toggleRecording, T::combination(keyK, T::controlFlag) } } });
    desktop.run(QStringLiteral("setxkbmap"), { "-display", desktop.display(), "dvorak" });
    spinUntil([] { return false; }, 300ms, desktopTurning); // the mapping change reaches the monitor
    desktop.xdotool({ "key", "ctrl+k" });
    EXPECT_TRUE(waitForCalls({ "start toggleRecording" }));
    ASSERT_TRUE(desktop.settle());
    EXPECT_EQ(desktop.probeCount("key press 0x6b"), 0) << desktop.probeLines().join('\n').toStdString();
}

TEST_F(X11HotkeyMonitorTest, KeyHeldByAnotherProgramLogsAndStillFires)
{
    // Another client takes ctrl+alt+k first.
    xcb_connection_t* other = xcb_connect(desktop.display().toLatin1().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    const xcb_setup_t* setup = xcb_get_setup(other);
    auto* mapping = xcb_get_keyboard_mapping_reply(other,
        xcb_get_keyboard_mapping(other, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr);
    ASSERT_TRUE(mapping);
    xcb_keycode_t keycodeK = 0;
    for (int i = 0; i <= setup->max_keycode - setup->min_keycode && !keycodeK; ++i) {
        if (xcb_get_keyboard_mapping_keysyms(mapping)[i * mapping->keysyms_per_keycode] == XK_k)
            keycodeK = xcb_keycode_t(setup->min_keycode + i);
    }
    free(mapping);
    ASSERT_NE(keycodeK, 0);
    xcb_generic_error_t* error = xcb_request_check(other,
        xcb_grab_key_checked(
            other, 0, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, keycodeK, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    startWith({ { { A::pushToTalk, T::combination(keyK, controlAlt) } } });
    EXPECT_TRUE(logs.contains("could not take pushToTalk=combination: another program holds that key, so the "
                              "shortcut still fires but the key also reaches that program"))
        << logs.messages("hotkey").join('\n').toStdString();
    desktop.xdotool({ "keydown", "Control_L", "Alt_L", "k" });
    EXPECT_TRUE(waitForCalls({ "start pushToTalk" }));
    desktop.xdotool({ "keyup", "k", "Alt_L", "Control_L" });
    EXPECT_TRUE(waitForCalls({ "start pushToTalk", "end" }));
    xcb_disconnect(other);
}

TEST_F(X11HotkeyMonitorTest, HeldKeyRepeatsArriveAsFurtherPresses)
{
    // Under Xvfb the server repeats a key held through XTEST as further
    // presses without releases; the recorded stream shows the same.
    X11HotkeySource source(desktop.display());
    int presses = 0, repeats = 0, releases = 0;
    source.onEvent = [&](const HotkeyEventSource::Event& event) {
        if (event.code != 53)
            return;
        if (event.type == HotkeyEventSource::Event::Type::keyRelease)
            ++releases;
        else if (event.isAutorepeat)
            ++repeats;
        else
            ++presses;
    };
    ASSERT_FALSE(source.open());
    desktop.xdotool({ "keydown", "Escape" });
    spinUntil([] { return false; }, 1200ms, desktopTurning);
    desktop.xdotool({ "keyup", "Escape" });
    spinUntil([&] { return releases > 0; }, 5s, desktopTurning);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_GT(repeats, 0);
    // Nothing grabs an idle Escape, so its repeats reach the window: they
    // cannot be swallowed.
    EXPECT_TRUE(desktop.waitForProbe([](const QStringList& l) { return l.contains("key repeat 0xff1b -"); }));
}
