// The paste delivery on a real X server: each test runs its own Xvfb with the
// paste target (a focused line edit, or a focused button that takes no text),
// posts its keys through the real hotkey monitor, and reads and sets the
// clipboard with xclip.
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/PasteChord.h"
#include "dictation/SecureInputMonitor.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"
#include "platform/x11/X11KeyboardGrabProbe.h"
#include "platform/x11/X11TargetApplication.h"
#include "support/AwaitTask.h"
#include "support/LogCapture.h"
#include "support/PrivateXvfb.h"
#include "support/SpinUntil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>
#include <xcb/xcb.h>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;
using R = TextDeliveryResult;

namespace {
// Waits keep this thread's event loop turning, so the clipboard we own answers
// its readers meanwhile. They handle what is queued before their first look,
// and sleep a little between looks, leaving the processor to Xvfb and xclip.
constexpr test::Turning desktopTurning { .eventsFirst = true, .pause = 2ms };

class XvfbDesktop {
public:
    explicit XvfbDesktop(const QStringList& extraArguments = {}, const QStringList& targetArguments = {})
        : xvfb_(QStringLiteral("800x600x24"), extraArguments)
    {
        target_.setProcessEnvironment(environment());
        target_.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), targetArguments);
        ready_ = spinUntil([&] { return lines().contains("ready"); }, 10s, desktopTurning);
    }
    ~XvfbDesktop()
    {
        target_.kill();
        target_.waitForFinished();
    }

    bool ready() const { return ready_ && xvfb_.started(); }
    const QString& display() const { return xvfb_.display(); }
    QProcessEnvironment environment() const { return xvfb_.environment(); }

    // Runs a program to its end without blocking the event loop; its output.
    QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!input.isNull()) {
            process.write(input);
            process.closeWriteChannel();
        }
        spinUntil([&] { return process.state() == QProcess::NotRunning; }, 10s, desktopTurning);
        return process.readAllStandardOutput();
    }
    // xclip serves from a child of its own; the copy is done once it answers.
    bool copy(const QByteArray& data, const QString& target = QStringLiteral("UTF8_STRING")) const
    {
        run(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", target, "-i" }, data);
        return spinUntil([&] { return paste(target) == data; }, 5s, desktopTurning);
    }
    QByteArray paste(const QString& target = QStringLiteral("UTF8_STRING")) const
    {
        return run(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", target, "-o" });
    }
    bool clipboardHasOwner() const
    {
        const QByteArray name = xvfb_.display().toLocal8Bit();
        xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr);
        xcb_get_selection_owner_reply_t* owner
            = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom ? atom->atom : 0), nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
        std::free(atom);
        xcb_disconnect(c);
        return owned;
    }

    QStringList lines()
    {
        target_.waitForReadyRead(1);
        while (target_.canReadLine())
            lines_.append(QString::fromUtf8(target_.readLine()).trimmed());
        return lines_;
    }
    // The target's last text.
    QString text()
    {
        const QStringList all = lines();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->startsWith(QStringLiteral("text ")))
                return it->section(QLatin1Char(' '), 2);
        }
        return {};
    }

private:
    test::PrivateXvfb xvfb_;
    QProcess target_;
    QStringList lines_;
    bool ready_ = false;
};

// Focus events on the window that holds the input focus, selected on a
// connection of the test's own: any keyboard grab sends that window FocusOut
// (mode Grab) and later FocusIn (mode Ungrab).
class FocusWatch {
public:
    explicit FocusWatch(const QString& display)
    {
        const QByteArray name = display.toLocal8Bit();
        c_ = xcb_connect(name.constData(), nullptr);
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        window_ = focus ? focus->focus : XCB_WINDOW_NONE;
        std::free(focus);
        const std::uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(c_, window_, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~FocusWatch() { xcb_disconnect(c_); }
    bool watching() const { return window_ > XCB_INPUT_FOCUS_POINTER_ROOT; }
    int events()
    {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            const std::uint8_t type = event->response_type & 0x7f;
            events_ += type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT;
            std::free(event);
        }
        return events_;
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    int events_ = 0;
};

QCoro::Task<> deliverInto(
    TextDelivery& delivery, QString text, std::optional<TargetApplication> target, std::optional<R>& result)
{
    auto task = delivery.deliver(std::move(text), std::move(target));
    result = co_await task;
}

// One desktop, the real monitor as the posting window and the delivery.
class Paste {
public:
    explicit Paste(XvfbDesktop& desktop, bool startMonitor = true)
        : desktop_(desktop)
        , clipboard(desktop.display())
        , monitor(ShortcutBindings::defaults(), std::make_unique<X11HotkeySource>(desktop.display()))
        , delivery(clipboard, monitor)
    {
        if (startMonitor)
            monitor.start();
    }
    // Starts a delivery into the focused application; `during` runs while it
    // waits, and the result is awaited.
    R deliver(const QString& text, const std::function<void()>& during = {})
    {
        std::optional<R> result;
        auto task = deliverInto(delivery, text, X11TargetApplication::focused(desktop_.display()), result);
        if (during)
            during();
        spinUntil([&] { return result.has_value(); }, 15s, desktopTurning);
        return result.value_or(R::notTextField);
    }

private:
    XvfbDesktop& desktop_;

public:
    X11Clipboard clipboard;
    EventTapHotkeyMonitor monitor;
    ClipboardPasteDelivery delivery;
};
} // namespace

TEST(X11PasteDeliveryTest, PastesIntoTheLineEditAndGivesTheClipboardBackByteForByte)
{
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray(3000, '\x01');
    const struct {
        QString target;
        QByteArray data;
    } cases[] = { { "UTF8_STRING", "vorher ✓ <b>" }, { "image/png", png } };
    for (const auto& before : cases) {
        XvfbDesktop desktop;
        ASSERT_TRUE(desktop.ready());
        Paste paste(desktop);
        ASSERT_TRUE(desktop.copy(before.data, before.target));

        EXPECT_EQ(paste.deliver(QStringLiteral("hello ✓")), R::delivered) << before.target.toStdString();
        EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("hello ✓"); }, 5s, desktopTurning));
        EXPECT_EQ(desktop.paste(before.target), before.data) << before.target.toStdString();
    }
}

TEST(X11PasteDeliveryTest, AnEmptyClipboardHasNoOwnerAfterwards)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    ASSERT_FALSE(desktop.clipboardHasOwner());
    EXPECT_EQ(paste.deliver(QStringLiteral("eins")), R::delivered);
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("eins"); }, 5s, desktopTurning));
    EXPECT_FALSE(desktop.clipboardHasOwner());
}

TEST(X11PasteDeliveryTest, ADvorakKeyboardPastesToo)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    desktop.run(QStringLiteral("setxkbmap"), { "dvorak" });
    Paste paste(desktop);
    EXPECT_EQ(paste.deliver(QStringLiteral("dvorak")), R::delivered);
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("dvorak"); }, 5s, desktopTurning));
}

// Without a `v` in the first group the paste goes out on the US key of V, which
// applications read as paste through the Latin layout of the keymap.
TEST(X11PasteDeliveryTest, ALayoutWithoutVPastesThroughTheUSKey)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    desktop.run(QStringLiteral("setxkbmap"), { "-layout", "ru,us" });
    Paste paste(desktop);
    EXPECT_EQ(paste.deliver(QStringLiteral("привет")), R::delivered);
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("привет"); }, 5s, desktopTurning));
}

// A monitor that watches no desktop posts nothing; the failure is logged and the
// wait still runs, so a paste made by other means still counts.
TEST(X11PasteDeliveryTest, NoPostingWindowIsLoggedAndTheWaitStillRuns)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop, false);
    test::LogCapture logs;
    const R result = paste.deliver(QStringLiteral("von Hand"), [&] {
        spinUntil([] { return false; }, 300ms, desktopTurning);
        desktop.run(QStringLiteral("xdotool"), { "key", "ctrl+v" });
    });
    EXPECT_TRUE(logs.contains("failed to create an event source for the synthetic paste"));
    EXPECT_EQ(result, R::delivered);
    EXPECT_EQ(desktop.text(), QStringLiteral("von Hand"));
}

// A held shortcut is the monitor's own grab: the monitor's probe does not take
// it for another program's, while a probe of another client does.
TEST(X11PasteDeliveryTest, AHeldShortcutIsNotAnotherProgramsGrab)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    int starts = 0;
    paste.monitor.onPressStart = [&](ShortcutAction) {
        ++starts;
        return true;
    };
    ShortcutBindings combination = ShortcutBindings::defaults();
    combination.bindings[ShortcutAction::pushToTalk]
        = ShortcutTrigger::combination(40, ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag);
    paste.monitor.updateBindings(combination);
    X11KeyboardGrabProbe elsewhere(desktop.display());

    desktop.run(QStringLiteral("xdotool"), { "keydown", "ctrl+alt+k" });
    EXPECT_TRUE(spinUntil([&] { return starts == 1; }, 5s, desktopTurning));
    EXPECT_TRUE(elsewhere.isForeignGrabActive());
    EXPECT_FALSE(paste.monitor.isForeignKeyboardGrabActive());
    desktop.run(QStringLiteral("xdotool"), { "keyup", "k", "alt", "ctrl" });
    EXPECT_TRUE(spinUntil([&] { return !elsewhere.isForeignGrabActive(); }, 5s, desktopTurning));
}

// The button reads nothing, so the delivery waits its full time; a bystander
// reading the clipboard meanwhile gets the text but proves no paste.
TEST(X11PasteDeliveryTest, ABystanderReadIsNoPasteAndTheClipboardComesBackAfterTheTimeout)
{
    XvfbDesktop desktop({}, { "--button" });
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    test::LogCapture logs;
    ASSERT_TRUE(desktop.copy("mine"));
    QByteArray bystander;
    const R result = paste.deliver(QStringLiteral("secret"), [&] {
        spinUntil([] { return false; }, 300ms, desktopTurning);
        bystander = desktop.paste();
    });
    EXPECT_EQ(bystander, "secret");
    EXPECT_EQ(result, R::notAcknowledged);
    EXPECT_TRUE(
        logs.contains("paste was not acknowledged within the timeout — the target application never read the text"));
    EXPECT_EQ(desktop.paste(), "mine");
}

TEST(X11PasteDeliveryTest, AUserCopyDuringTheWaitStays)
{
    XvfbDesktop desktop({}, { "--button" });
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    test::LogCapture logs;
    ASSERT_TRUE(desktop.copy("before"));
    const R result = paste.deliver(QStringLiteral("dictated"), [&] {
        spinUntil([] { return false; }, 300ms, desktopTurning);
        desktop.copy("copied meanwhile");
    });
    EXPECT_EQ(result, R::notAcknowledged);
    EXPECT_TRUE(logs.contains("clipboard changed during paste — leaving the user's own content alone"));
    EXPECT_EQ(desktop.paste(), "copied meanwhile");
}

TEST(X11PasteDeliveryTest, AClipboardSavedAheadIsGivenBackUnlessItChangedHandsMeanwhile)
{
    const struct {
        const char* name;
        QByteArray copiedAfterPrepare;
        QByteArray afterwards;
    } cases[] = { { "unchanged", {}, "before" },
        { "copied meanwhile", "copied after the prepare", "copied after the prepare" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XvfbDesktop desktop;
        ASSERT_TRUE(desktop.ready());
        Paste paste(desktop);
        ASSERT_TRUE(desktop.copy("before"));
        paste.delivery.prepare();
        spinUntil([] { return false; }, 200ms, desktopTurning);
        if (!c.copiedAfterPrepare.isNull())
            ASSERT_TRUE(desktop.copy(c.copiedAfterPrepare));

        EXPECT_EQ(paste.deliver(QStringLiteral("dictated")), R::delivered);
        EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("dictated"); }, 5s, desktopTurning));
        EXPECT_EQ(desktop.paste(), c.afterwards);
    }
}

TEST(X11PasteDeliveryTest, WithoutXTestNothingIsTouched)
{
    XvfbDesktop desktop({ "-extension", "XTEST" });
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop, false);
    test::LogCapture logs;
    ASSERT_TRUE(desktop.copy("untouched"));
    EXPECT_EQ(paste.deliver(QStringLiteral("x")), R::postEventDenied);
    EXPECT_TRUE(logs.contains("post event access denied — synthetic paste would be a silent no-op"));
    EXPECT_EQ(desktop.paste(), "untouched");
    EXPECT_TRUE(desktop.text().isEmpty());
}

// A reader in our own process holds the thread that made the offer while it
// waits for the data, as Qt's clipboard does in a field of Mivato's own
// window: both the promised text and a clipboard given back still reach it.
TEST(X11PasteDeliveryTest, OurOffersAreAnsweredWhileTheThreadThatMadeThemIsHeld)
{
    const struct {
        const char* name;
        std::function<QCoro::Task<bool>(X11Clipboard&)> offer;
        QByteArray expected;
    } offers[] = {
        { "promise",
            [](X11Clipboard& clipboard) {
                return clipboard.promise(
                    [](std::uint32_t) { return QByteArray("promised ✓"); }, PasteClipboard::Selections::clipboard);
            },
            "promised ✓" },
        { "served snapshot",
            [](X11Clipboard& clipboard) {
                return clipboard.serve({ { "UTF8_STRING", "UTF8_STRING", 8, "given back ✓" } });
            },
            "given back ✓" },
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.name);
        XvfbDesktop desktop;
        ASSERT_TRUE(desktop.ready());
        X11Clipboard clipboard(desktop.display());
        ASSERT_TRUE(test::run(offer.offer(clipboard)));

        QProcess reader;
        reader.setProcessEnvironment(desktop.environment());
        reader.start(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", "UTF8_STRING", "-o" });
        // No event loop turns on this thread until the reader is done.
        const bool answered = reader.waitForFinished(10000);
        if (!answered) {
            reader.kill();
            reader.waitForFinished();
        }
        EXPECT_TRUE(answered);
        EXPECT_EQ(reader.readAllStandardOutput(), offer.expected);
    }
}

namespace {
class FixedRole final : public FocusedRoleProbe {
public:
    explicit FixedRole(std::optional<QString> role)
        : role_(std::move(role))
    {
    }
    std::optional<QString> focusedRole(const std::optional<TargetApplication>&) override { return role_; }

private:
    std::optional<QString> role_;
};
} // namespace

// X11 gives no role without an accessibility bus; the rule itself is checked
// through a probe that answers one.
TEST(X11PasteDeliveryTest, AFocusedControlThatTakesNoTextStopsThePasteBeforeAnythingIsTouched)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    X11Clipboard clipboard(desktop.display());
    EventTapHotkeyMonitor monitor(ShortcutBindings::defaults(), std::make_unique<X11HotkeySource>(desktop.display()));
    monitor.start();
    ASSERT_TRUE(desktop.copy("kept"));
    for (const QString& role : ClipboardPasteDelivery::nonTextRoles) {
        ClipboardPasteDelivery delivery(clipboard, monitor, std::make_unique<FixedRole>(role));
        std::optional<R> result;
        auto task = deliverInto(delivery, QStringLiteral("x"), std::nullopt, result);
        EXPECT_EQ(result, R::notTextField) << role.toStdString();
    }
    EXPECT_EQ(desktop.paste(), "kept");
    EXPECT_TRUE(desktop.text().isEmpty());

    ClipboardPasteDelivery textField(clipboard, monitor, std::make_unique<FixedRole>(QStringLiteral("AXTextField")));
    std::optional<R> result;
    auto task = deliverInto(textField, QStringLiteral("feld"), std::nullopt, result);
    spinUntil([&] { return result.has_value(); }, 15s, desktopTurning);
    EXPECT_EQ(result, R::delivered);
}

// A second client holding the keyboard, as a password prompt does: the probe
// sees it without taking the keyboard, the monitor reports it after 3 s, and
// what a shortcut and a paste do meanwhile is what the explanation tells.
TEST(X11PasteDeliveryTest, AForeignKeyboardGrabIsReportedAndWhatItBlocksIsRecorded)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    int shortcutStarts = 0;
    paste.monitor.onPressStart = [&](ShortcutAction) {
        ++shortcutStarts;
        return false;
    };
    X11KeyboardGrabProbe probe(desktop.display());
    FocusWatch focus(desktop.display());
    ASSERT_TRUE(focus.watching());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(probe.isForeignGrabActive());
        EXPECT_FALSE(paste.monitor.isForeignKeyboardGrabActive());
    }
    EXPECT_EQ(focus.events(), 0);
    // The probing took no grab: the target still gets typed keys.
    desktop.run(QStringLiteral("xdotool"), { "type", "ab" });
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("ab"); }, 5s, desktopTurning));

    SecureInputMonitor monitor([&] { return probe.isForeignGrabActive(); });
    std::vector<SecureInputState> changes;
    monitor.onStateChange = [&](const SecureInputState& s) { changes.push_back(s); };
    monitor.start();

    const QByteArray name = desktop.display().toLocal8Bit();
    xcb_connection_t* holder = xcb_connect(name.constData(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(holder)).data;
    const xcb_window_t window = xcb_generate_id(holder);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(holder, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(holder, window);
    const bool grabbed = spinUntil(
        [&] {
            xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(holder,
                xcb_grab_keyboard(holder, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr);
            const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(reply);
            return ok;
        },
        5s, desktopTurning);
    ASSERT_TRUE(grabbed);
    // The watch sees a real grab, so its silence above means the probing sent none.
    EXPECT_GT(focus.events(), 0);
    EXPECT_TRUE(paste.monitor.isForeignKeyboardGrabActive());
    EXPECT_TRUE(spinUntil([&] { return !changes.empty(); }, 6s, desktopTurning));
    EXPECT_EQ(changes, std::vector { SecureInputState::active({}) });

    // Under the grab: the shortcut, typed keys and the paste.
    desktop.run(QStringLiteral("xdotool"), { "key", "Super_R" });
    spinUntil([] { return false; }, 300ms, desktopTurning);
    const int modifierStarts = shortcutStarts;
    ShortcutBindings combination = ShortcutBindings::defaults();
    combination.bindings[ShortcutAction::pushToTalk]
        = ShortcutTrigger::combination(40, ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag);
    paste.monitor.updateBindings(combination);
    desktop.run(QStringLiteral("xdotool"), { "key", "ctrl+alt+k" });
    desktop.run(QStringLiteral("xdotool"), { "type", "cd" });
    spinUntil([] { return false; }, 500ms, desktopTurning);
    std::cout << "under a foreign keyboard grab: modifier shortcut starts " << modifierStarts
              << ", combination shortcut starts " << shortcutStarts - modifierStarts << ", target text \""
              << desktop.text().toStdString() << "\"" << std::endl;
    // The watching sees every key whoever holds the keyboard, so both kinds of
    // shortcut still start a session; typed keys and the paste do not arrive.
    EXPECT_EQ(modifierStarts, 1);
    EXPECT_EQ(shortcutStarts, 2);
    EXPECT_EQ(desktop.text(), QStringLiteral("ab"));
    EXPECT_EQ(paste.deliver(QStringLiteral("x")), R::notAcknowledged);
    EXPECT_EQ(desktop.text(), QStringLiteral("ab"));

    xcb_ungrab_keyboard(holder, XCB_CURRENT_TIME);
    xcb_disconnect(holder);
    EXPECT_TRUE(spinUntil([&] { return changes.size() == 2; }, 6s, desktopTurning));
    EXPECT_EQ(changes.back(), SecureInputState::inactive());
}

namespace {
// A clipboard owner that lists a text target but never sends its data, run
// on a thread of its own because the snapshot waits on the test's thread.
class StuckOwner {
public:
    explicit StuckOwner(const QString& display)
    {
        const QByteArray name = display.toLocal8Bit();
        c_ = xcb_connect(name.constData(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = atom("CLIPBOARD");
        targets_ = atom("TARGETS");
        utf8_ = atom("UTF8_STRING");
        xcb_set_selection_owner(c_, window_, clipboard_, XCB_CURRENT_TIME);
        xcb_flush(c_);
        thread_ = std::thread([this] { serve(); });
    }
    ~StuckOwner()
    {
        stop_ = true;
        thread_.join();
        xcb_disconnect(c_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }
    void serve()
    {
        while (!stop_) {
            xcb_generic_event_t* event = xcb_poll_for_event(c_);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                if (request->target == targets_) {
                    const xcb_atom_t list[] = { targets_, utf8_ };
                    xcb_change_property(
                        c_, XCB_PROP_MODE_REPLACE, request->requestor, request->property, XCB_ATOM_ATOM, 32, 2, list);
                    xcb_selection_notify_event_t notify {};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = request->property;
                    notify.time = request->time;
                    xcb_send_event(
                        c_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
                    xcb_flush(c_);
                }
            }
            std::free(event);
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = 0, targets_ = 0, utf8_ = 0;
    std::atomic<bool> stop_ { false };
    std::thread thread_;
};
} // namespace

TEST(X11PasteDeliveryTest, AnOwnerThatNeverSendsItsDataLeavesTheClipboardEmptyAfterwards)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    test::LogCapture logs;
    StuckOwner owner(desktop.display());
    EXPECT_EQ(paste.deliver(QStringLiteral("trotzdem")), R::delivered);
    EXPECT_TRUE(logs.contains("clipboard snapshot unavailable — the clipboard will be cleared instead of restored"));
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("trotzdem"); }, 5s, desktopTurning));
    EXPECT_FALSE(desktop.clipboardHasOwner());
}

// A terminal takes Ctrl+V as a control character; each pastes with its own
// keys, chosen by its window's class. The shell in it writes the line it reads
// to a file, so the test reads what really reached the prompt.
TEST(X11PasteDeliveryTest, TerminalsGetTheTextAtTheirPrompt)
{
    const struct {
        QString program;
        QStringList arguments; // before the command line
        QString windowClass;
        PasteChord::Keys keys;
    } terminals[] = {
        { "xterm", { "-e" }, "XTerm", PasteChord::Keys::shiftInsert },
        { "lxterminal", { "--no-remote", "-e" }, "Lxterminal", PasteChord::Keys::controlShiftV },
    };
    for (const auto& terminal : terminals) {
        SCOPED_TRACE(terminal.program.toStdString());
        XvfbDesktop desktop;
        ASSERT_TRUE(desktop.ready());
        QTemporaryDir folder;
        const QString line = folder.filePath(QStringLiteral("line"));
        QProcess shell;
        shell.setProcessEnvironment(desktop.environment());
        shell.start(terminal.program,
            terminal.arguments
                + QStringList { "bash", "-c", QStringLiteral("IFS= read -r l; printf %s \"$l\" > %1").arg(line) });
        ASSERT_TRUE(shell.waitForStarted());
        const QString window
            = QString::fromUtf8(desktop
                                    .run(QStringLiteral("xdotool"),
                                        { "search", "--sync", "--onlyvisible", "--class", terminal.windowClass })
                                    .trimmed())
                  .section(QLatin1Char('\n'), 0, 0);
        ASSERT_FALSE(window.isEmpty());
        desktop.run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });
        const auto target = X11TargetApplication::focused(desktop.display());
        ASSERT_TRUE(target);
        EXPECT_EQ(PasteChord::forTarget(target).keys, terminal.keys) << target->windowClass.toStdString();

        Paste paste(desktop);
        EXPECT_EQ(paste.deliver(QStringLiteral("echo hallo ✓")), R::delivered);
        desktop.run(QStringLiteral("xdotool"), { "key", "--window", window, "Return" });
        EXPECT_TRUE(spinUntil(
            [&] {
                QFile file(line);
                return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == "echo hallo ✓";
            },
            10s, desktopTurning));
        shell.kill();
        shell.waitForFinished();
    }
}

TEST(X11PasteDeliveryTest, WithoutXResourceTheReadAfterTheKeysAcknowledgesThePaste)
{
    XvfbDesktop desktop({ "-extension", "X-Resource" });
    ASSERT_TRUE(desktop.ready());
    Paste paste(desktop);
    ASSERT_FALSE(paste.clipboard.hasClientLookup());
    ASSERT_TRUE(desktop.copy("mine"));
    // No reader can be matched to the target; the first read once the keys
    // are out is the target's.
    EXPECT_EQ(paste.deliver(QStringLiteral("ohne Zuordnung")), R::delivered);
    EXPECT_TRUE(spinUntil([&] { return desktop.text() == QStringLiteral("ohne Zuordnung"); }, 5s, desktopTurning));
    EXPECT_EQ(desktop.paste(), "mine");
}
