// Key-event-to-state-machine latency of the global shortcuts.
//
// On an Xvfb of its own, presses of right Super are posted through XTEST and
// flushed; the time until the monitor calls onPressStart is set beside the time
// until a bare RECORD listener (a thread blocking on the recorded stream, as
// lean as a watcher can be) receives the same press. Target: the monitor's
// median within twice the bare listener's.
//
//     build/bench/bench_hotkey_latency [presses]      (default 200)
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/x11/X11HotkeySource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <X11/keysym.h>
#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using namespace mivato;
using Clock = std::chrono::steady_clock;

namespace {
// Takes its own copy because sorting reorders the values. An even count gives the upper of the two
// middle values (4 values give index 2), and an empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The index is p times the count, cut to a whole number: 200 values at 0.9 give index 180. The
// clamp matters at p = 1, where the index would be 200 and the last element is 199.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Compares just the first keysym of each keycode, so a symbol reachable only with a modifier is
// not found. Returns 0 when nothing matches or the server gives no mapping; X keycodes start at 8,
// so 0 cannot be a real key.
xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    auto* mapping = xcb_get_keyboard_mapping_reply(connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1), nullptr);
    xcb_keycode_t result = 0;
    // The reply is one flat array with keysyms_per_keycode entries per key: with 7 per key, i = 2
    // reads entry 14, which belongs to min_keycode + 2.
    for (int i = 0; mapping && i <= setup->max_keycode - setup->min_keycode && !result; ++i) {
        if (xcb_get_keyboard_mapping_keysyms(mapping)[i * mapping->keysyms_per_keycode] == keysym)
            result = xcb_keycode_t(setup->min_keycode + i);
    }
    free(mapping);
    return result;
}

// The bare listener: one RECORD context, one blocking thread, a time stamp per press.
class BareListener {
public:
    // Uses two connections because data_ is taken up by the recorded stream once the context is
    // enabled, so the request to disable it has to travel over control_. The constructor returns
    // after run() has set started_, so presses posted later are not missed.
    BareListener(const QByteArray& display, xcb_keycode_t keycode)
        : keycode_(keycode)
    {
        control_ = xcb_connect(display.constData(), nullptr);
        data_ = xcb_connect(display.constData(), nullptr);
        context_ = xcb_generate_id(control_);
        xcb_record_range_t range {};
        range.device_events.first = XCB_KEY_PRESS;
        range.device_events.last = XCB_KEY_RELEASE;
        const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
        // The checked form waits for the server's answer. Requests on different connections have
        // no order between them, so the context must exist before the thread enables it through
        // data_.
        free(xcb_request_check(
            control_, xcb_record_create_context_checked(control_, context_, 0, 1, 1, &clients, &range)));
        // Started in the body rather than the initializer list: started_, mutex_ and presses_ are
        // declared after thread_ and must be constructed before run() touches them.
        thread_ = std::thread([this] { run(); });
        while (!started_.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BareListener()
    {
        // Disabling makes the server end the stream, which lets run() leave its loop. Without the
        // flush the request could stay in the buffer and join() would wait forever; data_ is
        // closed after the join because the thread reads from it.
        xcb_record_disable_context(control_, context_);
        xcb_flush(control_);
        thread_.join();
        xcb_disconnect(data_);
        xcb_disconnect(control_);
    }
    std::vector<Clock::time_point> presses()
    {
        std::lock_guard lock(mutex_);
        return presses_;
    }

private:
    void run()
    {
        const auto cookie = xcb_record_enable_context(data_, context_);
        xcb_flush(data_);
        // One enable request yields a whole series of replies under the same cookie, and each call
        // blocks for the next. A null reply, from an error or a lost connection, ends the loop.
        while (auto* reply = xcb_record_enable_context_reply(data_, cookie, nullptr)) {
            // Stamped before the reply is parsed or the lock taken, so neither cost enters the
            // latency.
            const auto now = Clock::now();
            const std::uint8_t category = reply->category;
            // Category 4 is RECORD's start-of-data reply: from here on the server is recording.
            // Category 0 carries device events and category 5 ends the stream.
            if (category == 4)
                started_ = true;
            if (category == 0) {
                const std::uint8_t* bytes = xcb_record_enable_context_data(reply);
                const int length = xcb_record_enable_context_data_length(reply);
                // Core X events are 32 bytes each and one reply may hold several: 64 bytes are
                // read at offsets 0 and 32. The mask drops the top bit, which marks sent events,
                // and the second byte of a key event is its keycode.
                for (int offset = 0; offset + 32 <= length; offset += 32) {
                    if ((bytes[offset] & 0x7f) == XCB_KEY_PRESS && bytes[offset + 1] == keycode_) {
                        std::lock_guard lock(mutex_);
                        presses_.push_back(now);
                    }
                }
            }
            free(reply);
            if (category == 5)
                break;
        }
        // Also set when the stream ends without having started, since the constructor would
        // otherwise wait forever.
        started_ = true;
    }

    xcb_keycode_t keycode_;
    xcb_connection_t* control_ = nullptr;
    xcb_connection_t* data_ = nullptr;
    xcb_record_context_t context_ = 0;
    std::thread thread_;
    std::atomic<bool> started_ { false };
    // Guards presses_, which the listener thread appends to while presses() copies it.
    std::mutex mutex_;
    std::vector<Clock::time_point> presses_;
};

// Keeps the event loop turning instead of sleeping, so queued events are still handled during the
// pause.
void spinFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pressCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QProcess xvfb;
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // The loop below waits for that whole line and gives up when a wait fails.
    xvfb.start(QStringLiteral("Xvfb"), { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24" });
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(10000)) { }
    // An output of 99 becomes ":99". Without a line only ":" is left, which the length check
    // catches.
    const QByteArray display = ":" + xvfb.readLine().trimmed();
    if (display.size() < 2) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }

    xcb_connection_t* poster = xcb_connect(display.constData(), nullptr);
    const xcb_keycode_t superR = keycodeOf(poster, XK_Super_R);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(poster)).data->root;
    // Created before the first press is posted, so its list begins with press 0 and can be indexed
    // by posting order.
    BareListener bare(display, superR);

    EventTapHotkeyMonitor monitor(
        ShortcutBindings::defaults(), std::make_unique<X11HotkeySource>(QString::fromLatin1(display)));
    Clock::time_point startedAt;
    int starts = 0;
    monitor.onPressStart = [&](ShortcutAction) {
        startedAt = Clock::now();
        ++starts;
        return true;
    };
    int ends = 0;
    monitor.onPressEnd = [&] { ++ends; };
    monitor.start();

    auto post = [&](bool pressed) {
        xcb_test_fake_input(poster, pressed ? XCB_KEY_PRESS : XCB_KEY_RELEASE, superR, XCB_CURRENT_TIME, root, 0, 0, 0);
        // xcb buffers requests, so without the flush the press could sit in this process and
        // inflate both latencies.
        xcb_flush(poster);
    };

    std::vector<Clock::time_point> sentAt;
    std::vector<std::size_t> barePressIndex; // which recorded press each measured one is
    std::size_t postedPresses = 0;
    std::vector<double> monitorLatency;
    for (int i = 0; i < pressCount; ++i) {
        const int before = starts;
        // Taken before posting, so both latencies share a starting point that includes sending the
        // request.
        const auto sent = Clock::now();
        post(true);
        sentAt.push_back(sent);
        barePressIndex.push_back(postedPresses++);
        QElapsedTimer timeout;
        timeout.start();
        while (starts == before && timeout.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (starts == before) {
            std::fprintf(stderr, "press %d never started a session\n", i);
            return 1;
        }
        monitorLatency.push_back(std::chrono::duration<double, std::micro>(startedAt - sent).count());
        post(false);
        // End the session (not measured); a press that lands inside the toggle
        // debounce is ignored, so press again until the machine is idle.
        while (monitor.machine().isRecording) {
            spinFor(70);
            // An ignored press leaves ends unchanged, so the wait below runs out after a second
            // and the outer loop tries again.
            const int endsBefore = ends;
            post(true);
            // The bare listener records these closing presses too, so they must be counted. If the
            // first session takes one closing press, the second measured press is number 2, not 1.
            ++postedPresses;
            post(false);
            QElapsedTimer wait;
            wait.start();
            while (ends == endsBefore && wait.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            spinFor(20); // the release as well
        }
        spinFor(150); // well past the debounce of the press that ended it
    }
    monitor.stop();

    const std::vector<Clock::time_point> barePresses = bare.presses();
    std::vector<double> bareLatency;
    // Picks the measured presses out of the full recording and stops at the first index the
    // listener has not recorded, so it never reads past the end.
    for (std::size_t i = 0; i < sentAt.size() && barePressIndex[i] < barePresses.size(); ++i) {
        bareLatency.push_back(
            std::chrono::duration<double, std::micro>(barePresses[barePressIndex[i]] - sentAt[i]).count());
    }

    const double monitorMedian = median(monitorLatency);
    const double bareMedian = median(bareLatency);
    std::printf("presses measured:            %zu\n", monitorLatency.size());
    std::printf(
        "bare RECORD listener:        median %8.1f us   p90 %8.1f us\n", bareMedian, percentile(bareLatency, 0.9));
    std::printf("monitor to onPressStart:     median %8.1f us   p90 %8.1f us\n", monitorMedian,
        percentile(monitorLatency, 0.9));
    std::printf("ratio (monitor / bare):      %.2f   (target: at most 2)\n", monitorMedian / bareMedian);

    xcb_disconnect(poster);
    // The bare listener is still connected here. If the server goes first, run() gets a null reply
    // and returns, so the join in the destructor still completes.
    xvfb.terminate();
    xvfb.waitForFinished();
    return 0;
}
