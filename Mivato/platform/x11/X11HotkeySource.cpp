/*
 * Watches keys and buttons of the whole display through the RECORD extension, grabs shortcut
 * combinations and posts keys through XTEST. A reader thread waits on the `data` connection, cuts
 * the recorded bytes into raw events and queues them for `receiver`, in whose thread `deliver`
 * turns them into events for `onEvent`. Grabs, posted keys and state queries use the `control`
 * connection. The pressed keys, the keyboard mapping and the posted echoes are not touched by the
 * reader thread and so need no lock. `open` has to succeed first, and `closeAll` ends the reader
 * before it releases what the reader uses.
 */
#include "platform/x11/X11HotkeySource.h"

#include "platform/input/X11KeyTable.h"
#include "platform/x11/X11KeyboardGrabProbe.h"

#include <QObject>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <future>
#include <thread>

namespace mivato {
namespace {
using Clock = std::chrono::steady_clock;

// What the reader thread takes out of a recorded core event.
struct RawEvent {
    std::uint8_t type = 0; // XCB_KEY_PRESS … XCB_BUTTON_RELEASE
    std::uint8_t detail = 0; // keycode or button
};

constexpr std::uint8_t recordFromServer = 0;
constexpr std::uint8_t recordStartOfData = 4;
constexpr std::uint8_t recordEndOfData = 5;
// The X error for a grab that another client already holds.
constexpr std::uint8_t badAccess = 10;
// A posted key whose recorded echo has not arrived by then is forgotten.
constexpr auto postedEchoLifetime = std::chrono::seconds(2);
// Lock and Num Lock (Mod2) must not stop a combination grab from firing.
constexpr std::array<std::uint16_t, 4> ignoredLockStates { 0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
    XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };
// The device id XInput 2 gives to the master pointer, which combines the attached mice.
constexpr std::uint16_t virtualCorePointer = 2;

// One key event posted by `postKeys` and not yet seen in the recording. It is matched by keycode
// and direction and used up by the first match.
struct PostedEcho {
    std::uint8_t keycode;
    bool pressed;
    Clock::time_point at;
};
} // namespace

struct X11HotkeySource::State {
    X11HotkeySource* owner = nullptr;
    QString displayName;
    std::function<xcb_connection_t*()> applicationConnection;
    xcb_connection_t* control = nullptr; // grabs, posting, probes, mapping changes: GUI thread
    xcb_connection_t* data = nullptr; // the recorded events: reader thread
    xcb_window_t root = XCB_NONE;
    xcb_window_t probeWindow = XCB_NONE; // never mapped: the keyboard-grab probe's window
    xcb_record_context_t context = 0;
    bool hasXInput2 = false;
    std::thread reader;
    // Written by the reader thread and read by the GUI thread, hence atomic. `isAlive` uses it to
    // notice a recording that ended by itself.
    std::atomic<bool> readerEnded { false };
    std::unique_ptr<QObject> receiver; // events for a closed source are dropped with it
    std::unique_ptr<QSocketNotifier> notifier;

    // Keyboard mapping: two keysyms per keycode (plain and shifted) are enough
    // to name a key.
    std::uint8_t minKeycode = 8;
    std::uint8_t maxKeycode = 255;
    // Indexed by the keycode itself, so the entries below `minKeycode` exist but stay zero.
    std::vector<std::array<xcb_keysym_t, 2>> keysyms;
    // In the protocol's order: Shift, Lock, Control, then Mod1 to Mod5. The index is also the bit
    // number in a modifier state.
    std::array<std::vector<xcb_keycode_t>, 8> modifierKeycodes;

    // Built from recorded events alone and empty after `open`, so a key already held at that time
    // is missing until its next event.
    std::bitset<256> keysDown;
    // The grabs asked for, including any the server refused, so that they are tried again whenever
    // all grabs are renewed.
    std::vector<Grab> grabs;
    std::deque<PostedEcho> postedEchoes;

    ~State() { closeAll(); }

    bool isOpen() const { return control != nullptr; }

    void closeAll()
    {
        // The thread goes first, because it uses `data`, `receiver` and this object. The recording
        // is switched off over `control`, as `data` is taken up by the recording itself; the
        // server then sends the end marker that lets the reader leave its loop.
        if (reader.joinable()) {
            if (control && !xcb_connection_has_error(control)) {
                xcb_record_disable_context(control, context);
                xcb_flush(control);
            }
            // A broken control connection cannot end the recording; closing
            // the socket ends the reader's wait for the next reply.
            if (!readerEnded.load() && (!control || xcb_connection_has_error(control)))
                ::shutdown(xcb_get_file_descriptor(data), SHUT_RDWR);
            reader.join();
        }
        notifier.reset();
        receiver.reset();
        if (control) {
            if (!xcb_connection_has_error(control)) {
                xcb_ungrab_key(control, XCB_GRAB_ANY, root, XCB_MOD_MASK_ANY);
                xcb_ungrab_button(control, XCB_BUTTON_INDEX_ANY, root, XCB_MOD_MASK_ANY);
                xcb_record_free_context(control, context);
                xcb_flush(control);
            }
            xcb_disconnect(control);
            // From here on `isOpen` is false, which `deliver` checks after every handler call. The
            // tests in this method also let it run on a source that is closed or only partly open.
            control = nullptr;
            probeWindow = XCB_NONE;
        }
        if (data) {
            xcb_disconnect(data);
            data = nullptr;
        }
        keysDown.reset();
        grabs.clear();
        postedEchoes.clear();
        readerEnded = false;
    }

    static void readLoop(State* self, xcb_connection_t* data, xcb_record_context_t context, QObject* receiver,
        std::promise<bool>* started)
    {
        // One request that the server answers with a stream of replies, so the same cookie is
        // passed again on every turn of the loop. A null reply means that the connection or the
        // request failed.
        const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(data, context);
        xcb_flush(data);
        bool announced = false;
        for (;;) {
            xcb_record_enable_context_reply_t* reply = xcb_record_enable_context_reply(data, cookie, nullptr);
            if (!reply)
                break;
            const std::uint8_t category = reply->category;
            // The promise can be given a value only once, and `announced` sees to that here and
            // after the loop.
            if (category == recordStartOfData && !announced) {
                announced = true;
                started->set_value(true);
            } else if (category == recordFromServer) {
                const std::uint8_t* bytes = xcb_record_enable_context_data(reply);
                const int length = xcb_record_enable_context_data_length(reply);
                std::vector<RawEvent> events;
                // Core events are 32 bytes each and one reply may hold several: 70 bytes yield
                // events at offsets 0 and 32, and the remaining 6 are ignored. The mask removes
                // the mark of an event sent by a client.
                for (int offset = 0; offset + 32 <= length; offset += 32)
                    events.push_back({ std::uint8_t(bytes[offset] & 0x7f), bytes[offset + 1] });
                if (!events.empty()) {
                    // The events are copied out because the reply is freed below, and queued so
                    // that `deliver` runs in the thread of `receiver`.
                    QMetaObject::invokeMethod(
                        receiver, [self, events = std::move(events)] { self->deliver(events); }, Qt::QueuedConnection);
                }
            }
            std::free(reply);
            if (category == recordEndOfData)
                break;
        }
        // The recording ended before it began. The answer lets `open` fail at once instead of
        // waiting out its time limit.
        if (!announced)
            started->set_value(false);
        self->readerEnded = true;
    }

    void loadKeyboardMapping()
    {
        const xcb_setup_t* setup = xcb_get_setup(control);
        minKeycode = setup->min_keycode;
        maxKeycode = setup->max_keycode;
        // Everything starts at zero, so after a failed reply no key has a name, rather than one
        // from an earlier mapping.
        keysyms.assign(std::size_t(maxKeycode) + 1, { 0, 0 });
        // Both requests are sent before either reply is awaited, so the two cost about one round
        // trip.
        const auto mappingCookie = xcb_get_keyboard_mapping(control, minKeycode, maxKeycode - minKeycode + 1);
        const auto modifierCookie = xcb_get_modifier_mapping(control);
        if (xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(control, mappingCookie, nullptr)) {
            const xcb_keysym_t* all = xcb_get_keyboard_mapping_keysyms(reply);
            const int perCode = reply->keysyms_per_keycode;
            for (int keycode = minKeycode; keycode <= maxKeycode && perCode > 0; ++keycode) {
                // The symbols lie in rows, one row per keycode. With a lowest keycode of 8 and 7
                // symbols per key, keycode 38 starts at (38 - 8) * 7 = 210.
                const xcb_keysym_t* row = all + std::size_t(keycode - minKeycode) * std::size_t(perCode);
                keysyms[std::size_t(keycode)] = { row[0], perCode > 1 ? row[1] : 0 };
            }
            std::free(reply);
        }
        for (auto& list : modifierKeycodes)
            list.clear();
        if (xcb_get_modifier_mapping_reply_t* reply
            = xcb_get_modifier_mapping_reply(control, modifierCookie, nullptr)) {
            const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
            const int perModifier = reply->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8; ++modifier) {
                for (int i = 0; i < perModifier; ++i) {
                    // Zero marks an unused slot in the fixed-width table.
                    if (const xcb_keycode_t code = codes[modifier * perModifier + i])
                        modifierKeycodes[std::size_t(modifier)].push_back(code);
                }
            }
            std::free(reply);
        }
    }

    std::int64_t storedCode(std::uint8_t keycode) const
    {
        if (keycode >= keysyms.size())
            return -1;
        // The plain symbol is tried before the shifted one, so a key is normally named by what it
        // types without Shift. The result is -1 if the key table knows neither.
        for (const xcb_keysym_t keysym : keysyms[keycode]) {
            if (keysym == 0)
                continue;
            if (auto code = X11KeyTable::keyCodeForKeysym(keysym))
                return *code;
        }
        return -1;
    }

    std::vector<xcb_keycode_t> keycodesFor(std::int64_t code) const
    {
        std::vector<xcb_keycode_t> result;
        const auto keysym = X11KeyTable::keysymForKeyCode(code);
        if (!keysym)
            return result;
        // The shifted column is searched only if no key has the symbol unshifted. Several keys may
        // carry the same symbol; all of them are returned, lowest keycode first.
        for (int column = 0; column < 2 && result.empty(); ++column) {
            for (std::size_t keycode = minKeycode; keycode < keysyms.size(); ++keycode) {
                if (keysyms[keycode][std::size_t(column)] == *keysym)
                    result.push_back(xcb_keycode_t(keycode));
            }
        }
        return result;
    }

    // Rebuilds the modifier state from the keys held down: with a Control key pressed, index 2
    // sets the bit 1 << 2 = 4. A lock counts only while its key is down, not while it is merely
    // switched on.
    std::uint64_t heldModifiers() const
    {
        std::uint16_t state = 0;
        for (std::size_t modifier = 0; modifier < 8; ++modifier) {
            for (const xcb_keycode_t keycode : modifierKeycodes[modifier]) {
                if (keysDown.test(keycode))
                    state |= std::uint16_t(1u << modifier);
            }
        }
        return X11KeyTable::modifierFlagsForState(state);
    }

    bool takePostedEcho(std::uint8_t keycode, bool pressed)
    {
        const auto now = Clock::now();
        // Entries are appended in order of time, so the oldest is in front and the loop can stop
        // at the first one still valid.
        while (!postedEchoes.empty() && now - postedEchoes.front().at > postedEchoLifetime)
            postedEchoes.pop_front();
        for (auto it = postedEchoes.begin(); it != postedEchoes.end(); ++it) {
            if (it->keycode == keycode && it->pressed == pressed) {
                // Only one entry is removed, so a key posted twice is matched by two echoes.
                postedEchoes.erase(it);
                return true;
            }
        }
        return false;
    }

    void deliver(const std::vector<RawEvent>& events)
    {
        for (const RawEvent& raw : events) {
            Event event;
            switch (raw.type) {
            case XCB_KEY_PRESS:
            case XCB_KEY_RELEASE: {
                const bool pressed = raw.type == XCB_KEY_PRESS;
                event.type = pressed ? Event::Type::keyPress : Event::Type::keyRelease;
                event.code = storedCode(raw.detail);
                // The state the key meets: its own modifier bit is not yet, or
                // still, part of it, as in the core event's state field.
                event.modifiers = heldModifiers();
                // The server repeats a held key as further presses without a release.
                event.isAutorepeat = pressed && keysDown.test(raw.detail);
                // Set only after the modifiers and the repeat flag have been worked out. Done
                // earlier, every first press would look like a repeat and a modifier key would
                // count itself.
                keysDown.set(raw.detail, pressed);
                event.isPosted = takePostedEcho(raw.detail, pressed);
                break;
            }
            case XCB_BUTTON_PRESS:
            case XCB_BUTTON_RELEASE:
                event.type = raw.type == XCB_BUTTON_PRESS ? Event::Type::buttonPress : Event::Type::buttonRelease;
                // A button without a number in the key table is still reported, with the code -1.
                event.code = X11KeyTable::buttonNumberForX11Button(raw.detail).value_or(-1);
                event.modifiers = heldModifiers();
                break;
            default:
                continue;
            }
            if (owner->onEvent)
                owner->onEvent(event);
            if (!isOpen())
                return; // a handler closed the source
        }
    }

    // Events on the control connection: grabbed keys (already seen through the
    // recording, so dropped) and mapping changes.
    void drainControlEvents()
    {
        // Also called after replies have been awaited: events read along with a reply wait in
        // xcb's queue, where the socket notifier does not see them.
        if (!control)
            return;
        bool mappingChanged = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(control)) {
            if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_mapping_notify_event_t*>(event);
                // A new order of the mouse buttons does not change any keycode, so it needs no
                // reload.
                if (notify->request != XCB_MAPPING_POINTER)
                    mappingChanged = true;
            }
            std::free(event);
        }
        // Done once, however many notices came. Grabs are kept by key code but were made on
        // keycodes, which may now belong to other keys, so all of them are dropped and made again
        // with the new table.
        if (mappingChanged) {
            loadKeyboardMapping();
            const std::vector<Grab> held = grabs;
            ungrabAll();
            grabAll(held, true);
        }
    }

    void ungrabAll()
    {
        // Releases the grabs on the server only. The list `grabs` stays, so that the caller can
        // restore them from it.
        xcb_ungrab_key(control, XCB_GRAB_ANY, root, XCB_MOD_MASK_ANY);
        xcb_ungrab_button(control, XCB_BUTTON_INDEX_ANY, root, XCB_MOD_MASK_ANY);
    }

    // The requests of one grab or ungrab: (keycode or button, modifier state).
    std::vector<std::pair<std::uint8_t, std::uint16_t>> grabRequests(const Grab& grab) const
    {
        std::vector<std::pair<std::uint8_t, std::uint16_t>> requests;
        std::vector<std::uint8_t> details;
        if (grab.kind == Grab::Kind::key) {
            for (const xcb_keycode_t keycode : keycodesFor(grab.code))
                details.push_back(keycode);
        } else if (auto button = X11KeyTable::x11ButtonForButtonNumber(grab.code); button && *button <= 255) {
            details.push_back(std::uint8_t(*button));
        }
        for (const std::uint8_t detail : details) {
            // No modifier condition at all: one request with the any-modifier mask covers every
            // state, the locks included.
            if (!grab.modifiers) {
                requests.emplace_back(detail, std::uint16_t(XCB_MOD_MASK_ANY));
                continue;
            }
            const std::uint16_t state = X11KeyTable::stateForModifierFlags(*grab.modifiers);
            // A grab fires only on the exact state, so each lock combination needs a request of
            // its own. Control has state 4, which gives 4, 6, 20 and 22.
            for (const std::uint16_t lock : ignoredLockStates)
                requests.emplace_back(detail, std::uint16_t(state | lock));
        }
        return requests;
    }

    void grabAll(const std::vector<Grab>& wanted, bool reportRefusals)
    {
        // All requests go out first and are checked afterwards, so the server works through them
        // together rather than one round trip at a time. The pointers refer into `wanted`, which
        // must stay unchanged until the end.
        std::vector<std::pair<const Grab*, std::vector<xcb_void_cookie_t>>> pending;
        for (const Grab& grab : wanted) {
            std::vector<xcb_void_cookie_t> cookies;
            for (const auto& [detail, state] : grabRequests(grab)) {
                if (grab.kind == Grab::Kind::key) {
                    cookies.push_back(xcb_grab_key_checked(
                        control, 0, root, state, detail, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
                } else {
                    cookies.push_back(xcb_grab_button_checked(control, 0, root,
                        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE, XCB_GRAB_MODE_ASYNC,
                        XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, detail, state));
                }
            }
            pending.emplace_back(&grab, std::move(cookies));
        }
        for (auto& [grab, cookies] : pending) {
            bool refused = false;
            for (const xcb_void_cookie_t cookie : cookies) {
                if (xcb_generic_error_t* error = xcb_request_check(control, cookie)) {
                    // Only a grab held by someone else counts as refused; other errors are just
                    // freed. However many of its requests fail, a grab is reported once.
                    refused = refused || error->error_code == badAccess;
                    std::free(error);
                }
            }
            if (refused && reportRefusals && owner->onGrabRefused)
                owner->onGrabRefused(*grab);
        }
        // Replaces the whole list, even when only some of the grabs were passed in; `setGrabs`
        // therefore sets the complete list afterwards.
        grabs = wanted;
    }

    void ungrab(const Grab& grab)
    {
        // Works out the requests again from the current mapping. They match those of the grab
        // because a change of mapping renews all grabs.
        for (const auto& [detail, state] : grabRequests(grab)) {
            if (grab.kind == Grab::Kind::key)
                xcb_ungrab_key(control, detail, root, state);
            else
                xcb_ungrab_button(control, detail, root, state);
        }
    }

    // Asks for something that changes nothing. Once the reply is there, the server has handled
    // every earlier request on this connection.
    void roundTrip() { std::free(xcb_get_input_focus_reply(control, xcb_get_input_focus(control), nullptr)); }
};

X11HotkeySource::X11HotkeySource(QString displayName, std::function<xcb_connection_t*()> applicationConnection)
    : state_(std::make_unique<State>())
{
    state_->owner = this;
    state_->displayName = std::move(displayName);
    state_->applicationConnection = std::move(applicationConnection);
}

X11HotkeySource::~X11HotkeySource() = default;

std::optional<HotkeyEventSource::OpenFailure> X11HotkeySource::open()
{
    State& s = *state_;
    // Opening again starts from a closed state, with no grabs or pressed keys carried over.
    s.closeAll();
    const QByteArray name = s.displayName.toLocal8Bit();
    const char* display = s.displayName.isEmpty() ? nullptr : name.constData();
    int screenNumber = 0;
    xcb_connection_t* control = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(control)) {
        xcb_disconnect(control);
        return OpenFailure::noInputAccess;
    }
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control, &xcb_record_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(control, &xcb_test_id);
    // Both extensions are required, RECORD for watching and XTEST for posting. The connection is
    // not stored in the state yet, so it is closed here directly.
    if (!record || !record->present || !xtest || !xtest->present) {
        xcb_disconnect(control);
        return OpenFailure::noInputAccess;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(control));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    // From here on the state owns the connection, and the failures below go through `closeAll`.
    s.control = control;
    s.root = screens.data->root;

    // A connection of its own, because enabling the recording keeps it busy until the recording
    // ends.
    s.data = xcb_connect(display, nullptr);
    s.context = xcb_generate_id(control);
    xcb_record_range_t range {};
    // Key press, key release, button press and button release have consecutive codes, so one range
    // covers all four and leaves out pointer motion.
    range.device_events.first = XCB_KEY_PRESS;
    range.device_events.last = XCB_BUTTON_RELEASE;
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
    xcb_generic_error_t* error
        = xcb_request_check(control, xcb_record_create_context_checked(control, s.context, 0, 1, 1, &clients, &range));
    if (error || xcb_connection_has_error(s.data)) {
        std::free(error);
        s.closeAll();
        return OpenFailure::watchUnavailable;
    }

    if (xcb_get_extension_data(control, &xcb_input_id)->present) {
        auto* version = xcb_input_xi_query_version_reply(control, xcb_input_xi_query_version(control, 2, 0), nullptr);
        // Optional: without it `isButtonDown` uses the core pointer query, which knows only
        // buttons 1 to 5.
        s.hasXInput2 = version && version->major_version >= 2;
        std::free(version);
    }
    s.loadKeyboardMapping();

    // Created before the thread that posts to it, and in the caller's thread, which is therefore
    // where the events are delivered.
    s.receiver = std::make_unique<QObject>();
    s.notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(control), QSocketNotifier::Read);
    QObject::connect(s.notifier.get(), &QSocketNotifier::activated, s.receiver.get(), [&s] { s.drainControlEvents(); });

    // Wait until the server records, so nothing pressed after open() is missed.
    std::promise<bool> started;
    std::future<bool> recording = started.get_future();
    s.reader = std::thread(&State::readLoop, &s, s.data, s.context, s.receiver.get(), &started);
    // The thread holds a pointer to `started`, a local variable. That remains valid after a
    // timeout too, because `closeAll` joins the thread before this method returns.
    if (recording.wait_for(std::chrono::seconds(5)) != std::future_status::ready || !recording.get()) {
        s.closeAll();
        return OpenFailure::watchUnavailable;
    }
    return std::nullopt;
}

void X11HotkeySource::close()
{
    state_->closeAll();
}

bool X11HotkeySource::isOpen() const
{
    return state_->isOpen();
}

bool X11HotkeySource::isAlive() const
{
    const State& s = *state_;
    // A source whose connection broke or whose recording ended still counts as open; only this
    // method tells the difference.
    return s.isOpen() && !xcb_connection_has_error(s.control) && !xcb_connection_has_error(s.data)
        && !s.readerEnded.load();
}

void X11HotkeySource::setGrabs(const std::vector<Grab>& grabs)
{
    State& s = *state_;
    if (!s.isOpen() || grabs == s.grabs)
        return;
    // Only the differences are sent, so a grab in both lists stays in force without a gap.
    std::vector<Grab> added;
    for (const Grab& grab : grabs) {
        if (std::find(s.grabs.begin(), s.grabs.end(), grab) == s.grabs.end())
            added.push_back(grab);
    }
    // Old grabs go before new ones are made. Two different grabs can share a keycode and state,
    // and ungrabbing last would then remove the new one.
    for (const Grab& grab : s.grabs) {
        if (std::find(grabs.begin(), grabs.end(), grab) == grabs.end())
            s.ungrab(grab);
    }
    s.grabAll(added, true);
    // `grabAll` has left only the added grabs in the list, so the full one is stored here.
    s.grabs = grabs;
    xcb_flush(s.control);
    s.drainControlEvents();
}

void X11HotkeySource::postKeys(const std::vector<KeyStroke>& strokes)
{
    State& s = *state_;
    if (!s.isOpen())
        return;
    // Remembered and then released, so that a posted combination that is itself a shortcut is not
    // caught by our own grab.
    const std::vector<Grab> held = s.grabs;
    s.ungrabAll();
    // A shortcut key still held keeps the keyboard grabbed by this connection,
    // and the posted keys would come back here instead of reaching the target.
    xcb_ungrab_keyboard(s.control, XCB_CURRENT_TIME);
    for (const KeyStroke& stroke : strokes) {
        auto keycodes = s.keycodesFor(stroke.code);
        // A layout without a `v` (Cyrillic, Greek): applications read Control
        // with the key where V sits on a US keyboard as paste.
        if (keycodes.empty() && stroke.code == X11KeyTable::vKeyCode)
            keycodes.push_back(X11KeyTable::usLayoutVKeycode);
        if (keycodes.empty())
            continue;
        // If several keys carry the symbol, the first one is used. Press and release look it up in
        // the same way and so agree on the keycode.
        xcb_test_fake_input(s.control, stroke.pressed ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycodes.front(),
            XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // Noting the key after posting it is early enough: its echo comes through the event loop
        // and cannot be delivered while this method runs. `deliver` then marks the event as
        // posted.
        s.postedEchoes.push_back({ keycodes.front(), stroke.pressed, Clock::now() });
    }
    // The server has taken the keys in once it answers; only then may the
    // grabs come back.
    s.roundTrip();
    // Refusals are not reported again, since these grabs were reported when they were first made.
    s.grabAll(held, false);
    xcb_flush(s.control);
    s.drainControlEvents();
}

bool X11HotkeySource::areKeysHeld()
{
    State& s = *state_;
    if (!s.isOpen())
        return false;
    // The server is asked rather than `keysDown`, which does not know about keys pressed before
    // the recording began.
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(s.control, xcb_query_keymap(s.control), nullptr);
    if (!reply)
        return false;
    // The reply has one bit per keycode: keycode 38 is bit 6 of byte 4.
    const auto down = [&](xcb_keycode_t keycode) { return (reply->keys[keycode / 8] & (1u << (keycode % 8))) != 0; };
    bool held = false;
    // Caps Lock and Num Lock (Lock, Mod2) are locks: a held one changes nothing.
    for (const std::size_t modifier : { 0, 2, 3, 4, 5, 6, 7 }) {
        for (const xcb_keycode_t keycode : s.modifierKeycodes[modifier])
            held = held || down(keycode);
    }
    for (const Grab& grab : s.grabs) {
        // The key map covers no mouse buttons, so button grabs are left out of the answer.
        if (grab.kind != Grab::Kind::key)
            continue;
        for (const xcb_keycode_t keycode : s.keycodesFor(grab.code))
            held = held || down(keycode);
    }
    std::free(reply);
    s.drainControlEvents();
    return held;
}

bool X11HotkeySource::isForeignKeyboardGrabActive()
{
    State& s = *state_;
    if (!s.isOpen() || xcb_connection_has_error(s.control))
        return false;
    // Made on first use and kept until the source is closed. It is never mapped, so nothing shows
    // on screen.
    if (s.probeWindow == XCB_NONE) {
        s.probeWindow = xcb_generate_id(s.control);
        xcb_create_window(s.control, XCB_COPY_FROM_PARENT, s.probeWindow, s.root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // On the connection that holds the shortcut grabs, so a shortcut key
    // being held is not taken for another program's grab.
    bool active = X11KeyboardGrabProbe::isForeignGrabActive(s.control, s.probeWindow);
    s.drainControlEvents();
    // Asked only while a grab is seen, so the application's connection hears
    // nothing from the probe in the usual case.
    xcb_connection_t* application = active && s.applicationConnection ? s.applicationConnection() : nullptr;
    // The second answer replaces the first, so a grab counts as foreign only if the application's
    // connection sees it as foreign too.
    if (application && !xcb_connection_has_error(application))
        active = X11KeyboardGrabProbe::isForeignGrabActive(application);
    return active;
}

bool X11HotkeySource::isKeyDown(std::int64_t code)
{
    State& s = *state_;
    if (!s.isOpen())
        return false;
    const auto keycodes = s.keycodesFor(code);
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(s.control, xcb_query_keymap(s.control), nullptr);
    bool down = false;
    if (reply) {
        // Any key with this symbol will do. A code that the layout lacks gives an empty list and
        // so false.
        for (const xcb_keycode_t keycode : keycodes)
            down = down || (reply->keys[keycode / 8] & (1u << (keycode % 8)));
        std::free(reply);
    }
    s.drainControlEvents();
    return down;
}

bool X11HotkeySource::isButtonDown(std::int64_t number)
{
    State& s = *state_;
    const auto button = X11KeyTable::x11ButtonForButtonNumber(number);
    if (!s.isOpen() || !button)
        return false;
    bool down = false;
    if (s.hasXInput2) {
        auto* reply = xcb_input_xi_query_pointer_reply(
            s.control, xcb_input_xi_query_pointer(s.control, s.root, virtualCorePointer), nullptr);
        if (reply) {
            const std::uint32_t* mask = xcb_input_xi_query_pointer_buttons(reply);
            const int words = xcb_input_xi_query_pointer_buttons_length(reply);
            // The mask comes in words of 32 bits, with each button's bit numbered like the button:
            // button 9 is bit 9 of word 0. The length is checked because the server sends only as
            // many words as it needs.
            if (int(*button / 32) < words)
                down = mask[*button / 32] & (1u << (*button % 32));
            std::free(reply);
        }
    } else if (*button <= 5) {
        auto* reply = xcb_query_pointer_reply(s.control, xcb_query_pointer(s.control, s.root), nullptr);
        if (reply) {
            // The button bits follow one another from button 1 upwards, so button 3 is 256 << 2 =
            // 1024.
            down = reply->mask & (XCB_BUTTON_MASK_1 << (*button - 1));
            std::free(reply);
        }
    }
    s.drainControlEvents();
    return down;
}
} // namespace mivato
