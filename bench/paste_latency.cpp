// Paste latency of the clipboard paste delivery.
//
// On an Xvfb of its own with the paste target (a focused line edit that stamps
// each text change with CLOCK_MONOTONIC), each round delivers a short text and
// measures the time from the call until the text appears in the target, and
// until `deliver` returns (the 200 ms grace and the restore included). Beside
// it, in the same run, the same work done bare: a plain xcb client takes the
// clipboard with the text, sends Control+V through XTEST and answers the
// target's reads, timed from taking the clipboard to the text in the target.
//
//     build/bench/bench_paste_latency [rounds]      (default 20)
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/input/TargetApplication.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"
#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {
// Waits look often, in short turns with a fifth of a millisecond's sleep
// between, so what they wait for is seen soon after it happens; they handle
// what is queued before their first look.
constexpr test::Turning closely { .eventsFirst = true, .slice = 2ms, .pause = 200us };

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    auto* mapping = xcb_get_keyboard_mapping_reply(connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr);
    xcb_keycode_t result = 0;
    for (int i = 0; mapping && i <= setup->max_keycode - setup->min_keycode && !result; ++i) {
        if (xcb_get_keyboard_mapping_keysyms(mapping)[i * mapping->keysyms_per_keycode] == keysym)
            result = xcb_keycode_t(setup->min_keycode + i);
    }
    free(mapping);
    return result;
}

// The least an X client does to be pasted from: a window that owns CLIPBOARD
// and hands the text to every reader in the plain-string targets. It shares
// the connection that sends the keys, so the server sees the clipboard taken
// before the keys arrive. Reads are answered as soon as they come, also
// while the delivery under test snapshots and restores this clipboard.
class BareClipboard {
public:
    explicit BareClipboard(xcb_connection_t* connection)
        : connection_(connection)
        , window_(xcb_generate_id(connection))
        , clipboard_(atom("CLIPBOARD"))
        , targets_(atom("TARGETS"))
        , texts_ { atom("UTF8_STRING"), XCB_ATOM_STRING, atom("TEXT"), atom("text/plain"),
            atom("text/plain;charset=utf-8") }
        , readable_(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(connection);
        QObject::connect(&readable_, &QSocketNotifier::activated, [this] { serve(); });
    }

    void own(const QByteArray& text)
    {
        text_ = text;
        xcb_set_selection_owner(connection_, window_, clipboard_, XCB_CURRENT_TIME);
    }

    // Answers the reads that have come in.
    void serve()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            std::free(event);
        }
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return result;
    }

    void answer(const xcb_selection_request_event_t& request)
    {
        xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
        if (request.target == targets_) {
            std::vector<xcb_atom_t> offered { targets_ };
            offered.insert(offered.end(), texts_.begin(), texts_.end());
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                std::uint32_t(offered.size()), offered.data());
        } else if (std::find(texts_.begin(), texts_.end(), request.target) != texts_.end()) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, request.target, 8,
                std::uint32_t(text_.size()), text_.constData());
        } else {
            property = XCB_ATOM_NONE;
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(
            connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t clipboard_;
    xcb_atom_t targets_;
    std::vector<xcb_atom_t> texts_;
    QByteArray text_;
    QSocketNotifier readable_;
};

// The target's stamp (ns of CLOCK_MONOTONIC) of the first text ending in `token`.
class Target {
public:
    explicit Target(QProcess& process)
        : process_(process)
    {
    }
    std::optional<long long> stampOf(const QString& token)
    {
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("text ")))
                lines_.append(line);
        }
        for (const QString& line : lines_) {
            if (line.endsWith(token))
                return line.section(QLatin1Char(' '), 1, 1).toLongLong();
        }
        return std::nullopt;
    }

private:
    QProcess& process_;
    QStringList lines_;
};

QCoro::Task<> run(TextDelivery& delivery, QString text, std::optional<TextDeliveryResult>& result)
{
    auto task = delivery.deliver(std::move(text), std::nullopt);
    result = co_await task;
}

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24" });
    QElapsedTimer started;
    started.start();
    while (!xvfb.canReadLine() && started.elapsed() < 10000)
        xvfb.waitForReadyRead(100);
    const QString display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess targetProcess;
    targetProcess.setProcessEnvironment(env);
    targetProcess.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), {});
    if (!spinUntil([&] { return targetProcess.canReadLine(); }, 10s, closely)) {
        std::fprintf(stderr, "the paste target did not come up\n");
        return 1;
    }
    targetProcess.readLine();
    Target target(targetProcess);

    X11Clipboard clipboard(display);
    EventTapHotkeyMonitor monitor(ShortcutBindings::defaults(), std::make_unique<X11HotkeySource>(display));
    monitor.start();
    ClipboardPasteDelivery delivery(clipboard, monitor);

    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* keys = xcb_connect(name.constData(), nullptr);
    const xcb_keycode_t control = keycodeOf(keys, XK_Control_L);
    const xcb_keycode_t v = keycodeOf(keys, XK_v);

    auto bareClipboard = std::make_unique<BareClipboard>(keys);

    std::vector<double> pasted, returned, bare;
    for (int i = 0; i < rounds; ++i) {
        const QString token = QStringLiteral("p%1q").arg(i);
        std::optional<TextDeliveryResult> result;
        const long long start = nowNs();
        auto task = run(delivery, token, result);
        spinUntil(
            [&] {
                bareClipboard->serve();
                return result.has_value();
            },
            15s, closely);
        const long long end = nowNs();
        if (const auto stamp = target.stampOf(token); stamp && result == TextDeliveryResult::delivered) {
            pasted.push_back(double(*stamp - start) / 1e6);
            returned.push_back(double(end - start) / 1e6);
        }

        const QString bareToken = QStringLiteral("b%1q").arg(i);
        const long long bareStart = nowNs();
        bareClipboard->own(bareToken.toUtf8());
        xcb_test_fake_input(keys, XCB_KEY_PRESS, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(keys, XCB_KEY_PRESS, v, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(keys, XCB_KEY_RELEASE, v, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(keys, XCB_KEY_RELEASE, control, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(keys);
        std::optional<long long> bareStamp;
        spinUntil(
            [&] {
                bareClipboard->serve();
                return (bareStamp = target.stampOf(bareToken)).has_value();
            },
            5s, closely);
        if (bareStamp)
            bare.push_back(double(*bareStamp - bareStart) / 1e6);
    }
    bareClipboard.reset(); // its notifier watches the connection
    xcb_disconnect(keys);
    monitor.stop();
    targetProcess.kill();
    targetProcess.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished(3000);

    const double pasteMedian = median(pasted), bareMedian = median(bare);
    std::printf("rounds %d (delivered %zu, bare %zu)\n", rounds, pasted.size(), bare.size());
    std::printf("deliver -> text in target: median %.2f ms\n", pasteMedian);
    std::printf("bare xcb clipboard + XTest Ctrl+V -> text in target: median %.2f ms\n", bareMedian);
    std::printf("ratio %.2f\n", bareMedian > 0 ? pasteMedian / bareMedian : 0.0);
    std::printf("deliver returns after: median %.2f ms\n", median(returned));
    return 0;
}
