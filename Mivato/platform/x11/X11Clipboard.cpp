/*
 * Reads, promises and serves the clipboard selection over two X connections to one display. The
 * GUI thread uses `c` to ask other owners for data and to hear of owner changes, while
 * `ownerConnection` holds our selections and a second thread runs `answerAll` on its events.
 * `promise` and `serve` store the offer under `offerLock` before they take CLIPBOARD, so a request
 * finds it in place. Events on `c` pass through `drain`, which hands them to a waiter registered
 * by `awaitEvent`, counts them as owner changes, or drops them. `snapshot` reads the owner's
 * target list and then one target after another, and its result can go back through `serve`.
 */
#include "platform/x11/X11Clipboard.h"

#include "platform/x11/X11TargetApplication.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <qcoro/qcorosignal.h>
#include <thread>
#include <utility>
#include <xcb/res.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

namespace mivato {
namespace {
// The names under which plain text is asked for; the first answers with the
// UTF-8 type, STRING with Latin-1.
constexpr std::array<const char*, 5> plainStringTargets
    = { "UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8" };
// Targets that describe the selection rather than hold its data.
constexpr std::array<const char*, 4> metaTargets = { "TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS" };
} // namespace

// The answering thread and the notifier's handler both keep a pointer or reference to this object,
// so it must stay at one address from the constructor until the destructor has joined the thread.
struct X11Clipboard::State {
    // With `none` every request is refused. `promising` calls the provider at the moment a reader
    // asks, and `serving` answers from the stored items.
    enum class Mode { none, promising, serving };

    QString displayName;
    // Reading other owners, XFixes' owner notices and the requests of the
    // GUI thread.
    xcb_connection_t* c = nullptr;
    // Made on `c`, so converted data, property changes and the echoed marks all arrive on the GUI
    // thread's connection.
    xcb_window_t window = XCB_WINDOW_NONE;
    // Our selections sit on a connection answered by a thread of its own. A
    // reader may hold our GUI thread while it waits for the data: Qt's
    // clipboard does in a field of our own window, and an owner answered from
    // that thread could not answer it until the reader had given up.
    xcb_connection_t* ownerConnection = nullptr;
    // Made on `ownerConnection`, so the stop message and the marks addressed to it wake the
    // answering thread.
    xcb_window_t ownerWindow = XCB_WINDOW_NONE;
    std::thread answering;
    bool xtest = false;
    bool res = false;
    // XFixes' first event code, once CLIPBOARD's owner changes are watched.
    std::optional<std::uint8_t> fixesEvent;
    // A running count, useful only when compared with an earlier value. Our own takes of CLIPBOARD
    // raise it as well, since the notices are not filtered by owner.
    std::uint64_t ownerChanges = 0;
    // The constructor fills these in before it starts the answering thread and nothing changes
    // them afterwards, so both threads read them without the lock.
    xcb_atom_t clipboard = XCB_ATOM_NONE, primary = XCB_ATOM_PRIMARY, targets = XCB_ATOM_NONE, incr = XCB_ATOM_NONE,
               utf8 = XCB_ATOM_NONE, transfer = XCB_ATOM_NONE, answered = XCB_ATOM_NONE, stop = XCB_ATOM_NONE;
    // In the order of `plainStringTargets`. `answer` relies on it: index 2 has to remain TEXT.
    std::vector<xcb_atom_t> plainAtoms;
    std::vector<xcb_atom_t> metaAtoms;
    std::unique_ptr<QSocketNotifier> notifier;
    // Numbers the marks of `ownsSelection`, so a late echo from a call that timed out is not taken
    // for the current one.
    std::uint32_t marks = 0;

    // What our selections offer: set on the GUI thread, read by the answering
    // thread, which also forgets it when another program takes the clipboard.
    std::mutex offerLock;
    Mode mode = Mode::none;
    // True only if PRIMARY was really taken along with CLIPBOARD, and false again once PRIMARY is
    // lost.
    bool promisesPrimary = false;
    Provider provider;
    // `served`, `servedAtoms` and `servedTypes` run in parallel: index i in each describes the
    // same item, so they are replaced and cleared together.
    Snapshot served;
    std::vector<xcb_atom_t> servedAtoms;
    std::vector<xcb_atom_t> servedTypes;

    // An event awaited, kept aside by `drain` for its waiter. A read and the
    // answering thread's mark may be awaited at once.
    struct Waiter {
        std::function<bool(const xcb_generic_event_t*)> accepts;
        xcb_generic_event_t* caught = nullptr;
    };
    std::vector<std::shared_ptr<Waiter>> waiters;

    ~State()
    {
        // The thread waits on `ownerConnection`, so it has to be joined before that connection is
        // closed further down.
        if (answering.joinable()) {
            // A broken connection has ended the thread's wait already.
            sendMessage(ownerConnection, ownerWindow, stop, 0);
            answering.join();
        }
        // The notifier watches the socket of `c` and goes before the connection does. Reads still
        // suspended on it do not resume, so the events caught for them are freed here.
        notifier.reset();
        for (const std::shared_ptr<Waiter>& waiter : waiters)
            std::free(waiter->caught);
        if (ownerConnection)
            xcb_disconnect(ownerConnection);
        if (c)
            xcb_disconnect(c);
    }

    xcb_atom_t atom(const QByteArray& name) const
    {
        // Creates the atom if the server does not know it yet. This blocks for a round trip, and a
        // failed request gives XCB_ATOM_NONE.
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }
    QByteArray atomName(xcb_atom_t value) const
    {
        xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, value), nullptr);
        QByteArray name;
        // The name in the reply has no terminating zero, so its length is passed along. An unknown
        // atom gives an empty name.
        if (reply)
            name = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }
    // Asked on the owner's connection, after whatever it has changed; any
    // thread.
    xcb_window_t owner(xcb_atom_t selection) const
    {
        // A failed reply reads as no owner, so a comparison with `ownerWindow` then comes out
        // false.
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            ownerConnection, xcb_get_selection_owner(ownerConnection, selection), nullptr);
        const xcb_window_t result = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return result;
    }

    // A message to the client that made `to`.
    static void sendMessage(xcb_connection_t* on, xcb_window_t to, xcb_atom_t type, std::uint32_t value)
    {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = to;
        message.type = type;
        message.data.data32[0] = value;
        // With an empty event mask the server delivers to the client that created the window,
        // whatever events that client has selected.
        xcb_send_event(on, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(on);
    }

    // Events read along with replies sit in xcb's queue, where the socket
    // notifier cannot see them; every public call ends here.
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // Waiters are tried in the order they registered, and one that already holds an event
            // is passed over. Ownership of the event moves to the waiter, which is why this path
            // skips the `free` below.
            const auto waiter = std::find_if(waiters.begin(), waiters.end(),
                [event](const std::shared_ptr<Waiter>& w) { return !w->caught && w->accepts(event); });
            if (waiter != waiters.end()) {
                (*waiter)->caught = event;
                continue;
            }
            // The mask removes the bit that marks events sent by another client, leaving the plain
            // event code. XFixes codes are assigned at run time, hence the offset from
            // `fixesEvent`.
            if (fixesEvent && (event->response_type & 0x7f) == *fixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
                ++ownerChanges;
            std::free(event);
        }
    }

    // The answering thread: every request for our selections, in the order
    // the server sent them, until the stop message or a broken connection.
    void answerAll()
    {
        // Blocks until an event arrives and returns null once the connection is broken, which ends
        // the thread without a stop message.
        while (xcb_generic_event_t* event = xcb_wait_for_event(ownerConnection)) {
            // Remembered rather than acted on inside the switch, so that the event is freed before
            // the thread leaves.
            bool stopping = false;
            switch (event->response_type & 0x7f) {
            case XCB_SELECTION_REQUEST:
                answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
                break;
            case XCB_SELECTION_CLEAR:
                cleared(reinterpret_cast<const xcb_selection_clear_event_t*>(event)->selection);
                break;
            case XCB_CLIENT_MESSAGE: {
                // The echo carries the mark's number back unchanged and goes to `window`, so it
                // arrives on `c`, where `ownsSelection` waits for it.
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                stopping = message->type == stop;
                // Every request sent before the mark has been answered.
                if (message->type == answered)
                    sendMessage(ownerConnection, window, answered, message->data.data32[0]);
                break;
            }
            default:
                break;
            }
            std::free(event);
            if (stopping)
                return;
        }
    }

    void cleared(xcb_atom_t selection)
    {
        // A notice that comes after we took the selection again is stale.
        if (owner(selection) == ownerWindow)
            return;
        std::lock_guard locked(offerLock);
        // Losing CLIPBOARD ends the whole offer, a promised PRIMARY included. Losing PRIMARY
        // leaves the CLIPBOARD offer as it was.
        if (selection == clipboard)
            forget();
        else if (selection == primary)
            promisesPrimary = false;
    }

    // With `offerLock` held.
    void forget()
    {
        // PRIMARY held the promise only; what it held before cannot be had back.
        if (promisesPrimary && owner(primary) == ownerWindow)
            xcb_set_selection_owner(ownerConnection, XCB_WINDOW_NONE, primary, XCB_CURRENT_TIME);
        // Cleared only after the test above, which needs the old value to know whether PRIMARY has
        // to be given up.
        promisesPrimary = false;
        mode = Mode::none;
        provider = nullptr;
        served.clear();
        servedAtoms.clear();
        servedTypes.clear();
    }

    std::size_t maximumDataBytes() const
    {
        // The server states its limit in units of four bytes, and 1024 bytes are kept back for the
        // request around the data. A limit of 65535 units gives 65535 * 4 - 1024 = 261116 bytes.
        return std::size_t(xcb_get_maximum_request_length(ownerConnection)) * 4 - 1024;
    }

    // The answering thread. The provider is called without the lock, so it
    // may ask the server (who the reader is) meanwhile.
    void answer(const xcb_selection_request_event_t& request)
    {
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        // The notice starts out as a refusal. Only a branch that has stored data fills in the
        // property, so unknown targets, oversized data and a provider without text all end in a
        // refusal, not in silence.
        notify.property = XCB_ATOM_NONE;
        // Obsolete clients leave the property out and mean the target's name.
        const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
        xcb_connection_t* const oc = ownerConnection;

        std::unique_lock locked(offerLock);
        // PRIMARY is answered only while text is promised; a served snapshot belongs to CLIPBOARD
        // alone.
        const bool promisedPrimary = request.selection == primary && promisesPrimary && mode == Mode::promising;
        if ((request.selection == clipboard || promisedPrimary) && mode != Mode::none) {
            const std::vector<xcb_atom_t>& offered = mode == Mode::promising ? plainAtoms : servedAtoms;
            if (request.target == targets) {
                // TARGETS itself comes first, followed by the offered atoms, so even an empty
                // offer yields a list of one.
                std::vector<xcb_atom_t> list { targets };
                list.insert(list.end(), offered.begin(), offered.end());
                xcb_change_property(oc, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                    std::uint32_t(list.size()), list.data());
                notify.property = property;
            } else if (mode == Mode::promising
                && std::find(plainAtoms.begin(), plainAtoms.end(), request.target) != plainAtoms.end()) {
                // A copy, because the GUI thread may replace or clear `provider` as soon as the
                // lock is released. From here on this branch reads no field of the offer that the
                // lock protects.
                const Provider asked = provider;
                locked.unlock();
                const std::optional<QByteArray> text = asked ? asked(request.requestor) : std::nullopt;
                // The UTF-8 size is tested for both encodings, which is enough because the Latin-1
                // form is not longer: "é" takes two bytes in UTF-8 and one in Latin-1.
                if (text && std::size_t(text->size()) <= maximumDataBytes()) {
                    const bool latin1 = request.target == XCB_ATOM_STRING;
                    const QByteArray data = latin1 ? QString::fromUtf8(*text).toLatin1() : *text;
                    // STRING answers as STRING and TEXT, which names no encoding, as UTF8_STRING.
                    // The other names answer with themselves, so a request for text/plain gets the
                    // type text/plain.
                    const xcb_atom_t type = latin1        ? xcb_atom_t(XCB_ATOM_STRING)
                        : request.target == plainAtoms[2] ? utf8
                                                          : request.target;
                    xcb_change_property(oc, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                        std::uint32_t(data.size()), data.constData());
                    notify.property = property;
                }
            } else if (mode == Mode::serving) {
                // If a target was stored twice, the first one answers.
                const auto at = std::find(servedAtoms.begin(), servedAtoms.end(), request.target);
                if (at != servedAtoms.end()) {
                    const std::size_t index = std::size_t(at - servedAtoms.begin());
                    const Item& item = served[index];
                    // Larger data would need an INCR transfer, which is not offered.
                    if (std::size_t(item.data.size()) <= maximumDataBytes()) {
                        // The request counts elements, not bytes: 12 bytes of format 32 have a
                        // unit of 4 and are sent as 3 elements. The lower bound of 1 prevents a
                        // division by zero for a format below 8.
                        const int unit = std::max(1, item.format / 8);
                        xcb_change_property(oc, XCB_PROP_MODE_REPLACE, request.requestor, property, servedTypes[index],
                            item.format, std::uint32_t(item.data.size() / unit), item.data.constData());
                        notify.property = property;
                    }
                }
            }
        }
        // The provider branch has released the lock already; the others still hold it. Sending the
        // notice needs nothing from the offer.
        if (locked.owns_lock())
            locked.unlock();
        // The property change and this notice travel on one connection in that order, so the data
        // is in place when the reader hears of it.
        xcb_send_event(oc, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(oc);
    }

    // The next event that `accepts` takes, handling every other one, or none
    // once the deadline has passed. The event loop runs meanwhile, so reads
    // of our own selection are answered while another owner is asked.
    QCoro::Task<xcb_generic_event_t*> awaitEvent(
        std::function<bool(const xcb_generic_event_t*)> accepts, QDeadlineTimer deadline)
    {
        // Sends the requests the caller has queued; otherwise the wait could be for an answer to
        // something the server has not received.
        xcb_flush(c);
        const auto waiter = std::make_shared<Waiter>(Waiter { std::move(accepts) });
        // Registered before the first `drain`, because the awaited event may already sit in xcb's
        // queue and would be dropped without a waiter.
        waiters.push_back(waiter);
        drain();
        while (!waiter->caught && !xcb_connection_has_error(c) && !deadline.hasExpired()) {
            // Follows the notifier, so a clipboard destroyed meanwhile never resumes this.
            auto activity = qCoro(
                notifier.get(), &QSocketNotifier::activated, std::chrono::milliseconds(deadline.remainingTime()));
            co_await activity;
            drain();
        }
        // Searched for afresh, since other waiters may have come or gone while this one was
        // suspended.
        waiters.erase(std::find(waiters.begin(), waiters.end(), waiter));
        // The caller now owns the event and frees it. An event caught just as the time ran out is
        // still returned; null means the deadline passed or the connection broke.
        co_return std::exchange(waiter->caught, nullptr);
    }

    // The raw bytes of a window property. `format` is the width of one element in bits, so format
    // 32 means four bytes per element in `data`.
    struct Property {
        xcb_atom_t type = XCB_ATOM_NONE;
        std::uint8_t format = 8;
        QByteArray data;
    };
    std::optional<Property> takeProperty()
    {
        // Reads and deletes in one request. The length is in units of four bytes, 536870911 * 4 =
        // 2147483644 bytes, so the property comes whole. If it does not exist, the result is a
        // Property of type XCB_ATOM_NONE, not an empty optional.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, transfer, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff), nullptr);
        if (!reply)
            return std::nullopt;
        Property property { reply->type, reply->format,
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply)) };
        std::free(reply);
        return property;
    }

    // One target of the current owner, INCR transfers included; none when it
    // is refused or not answered in time.
    QCoro::Task<std::optional<Property>> read(xcb_atom_t target, std::chrono::milliseconds perRead)
    {
        // Clears what an abandoned earlier read may have left, so that old data is not taken for
        // this answer.
        xcb_delete_property(c, window, transfer);
        xcb_convert_selection(c, window, clipboard, target, transfer, XCB_CURRENT_TIME);
        auto notifying = awaitEvent(
            [this, target](const xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                    return false;
                const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
                // The target is compared too, so a late answer to an earlier read of another
                // target is not taken for this one.
                return n->requestor == window && n->selection == clipboard && n->target == target;
            },
            QDeadlineTimer(perRead));
        xcb_generic_event_t* event = co_await notifying;
        if (!event)
            co_return std::nullopt;
        // An owner refuses by naming no property. The flag is read before the event is freed.
        const bool refused = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property == XCB_ATOM_NONE;
        std::free(event);
        if (refused)
            co_return std::nullopt;
        // For an INCR transfer this property holds no data yet, and deleting it here is what tells
        // the owner to start sending.
        std::optional<Property> first = takeProperty();
        if (!first || first->type != incr)
            co_return first;
        // INCR: each deletion asks for the next chunk; an empty chunk ends it.
        Property whole { XCB_ATOM_NONE, 8, {} };
        for (;;) {
            // The deadline starts anew for each chunk, so `perRead` limits the wait for one chunk
            // and not the whole transfer.
            auto chunking = awaitEvent(
                [this](const xcb_generic_event_t* e) {
                    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                        return false;
                    const auto* n = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                    // Our own deletions raise a notice for the same property as well; only a new
                    // value means that a chunk has arrived.
                    return n->window == window && n->atom == transfer && n->state == XCB_PROPERTY_NEW_VALUE;
                },
                QDeadlineTimer(perRead));
            event = co_await chunking;
            if (!event)
                co_return std::nullopt;
            std::free(event);
            std::optional<Property> chunk = takeProperty();
            if (!chunk)
                co_return std::nullopt;
            if (chunk->data.isEmpty())
                co_return whole;
            // Type and format come from the last chunk that held data, while the bytes add up:
            // chunks of 4000, 4000, 500 and 0 bytes give 8500.
            whole.type = chunk->type;
            whole.format = chunk->format;
            whole.data += chunk->data;
        }
    }

    bool own(xcb_atom_t selection)
    {
        // Taking a selection has no reply, so the question that follows on the same connection
        // confirms it. The offer must be set beforehand, as readers may ask at once. `promise`
        // calls this with `offerLock` held, so it must not take that lock.
        xcb_set_selection_owner(ownerConnection, ownerWindow, selection, XCB_CURRENT_TIME);
        return owner(selection) == ownerWindow;
    }

    // Finds the client a window belongs to, as the base of that client's id range: windows
    // 0x2a00005 and 0x2a00011 could both give 0x2a00000. `pid` may be null, and is left untouched
    // when the server reports no process. It asks on `ownerConnection`, so a provider on the
    // answering thread can get here without touching `c`.
    std::optional<std::uint32_t> clientBase(std::uint32_t window, std::optional<std::uint32_t>* pid) const
    {
        xcb_res_client_id_spec_t spec { window,
            XCB_RES_CLIENT_ID_MASK_CLIENT_XID | (pid ? std::uint32_t(XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) : 0u) };
        xcb_res_query_client_ids_reply_t* reply = xcb_res_query_client_ids_reply(
            ownerConnection, xcb_res_query_client_ids(ownerConnection, 1, &spec), nullptr);
        if (!reply)
            return std::nullopt;
        std::optional<std::uint32_t> base;
        for (auto it = xcb_res_query_client_ids_ids_iterator(reply); it.rem; xcb_res_client_id_value_next(&it)) {
            if (it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_CLIENT_XID)
                base = it.data->spec.client;
            // The length is in bytes, and fewer than four hold no complete process id.
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && pid && it.data->length >= 4)
                *pid = *xcb_res_client_id_value_value(it.data);
        }
        std::free(reply);
        return base;
    }
};

X11Clipboard::X11Clipboard(QString displayName)
    : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.displayName = displayName;
    const QByteArray name = displayName.toLocal8Bit();
    int screenNumber = 0;
    s.c = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), &screenNumber);
    // xcb_connect returns an object even when it fails, and that object still has to be released.
    // With `c` null, `isConnected` answers false and the public methods stop at that test.
    if (xcb_connection_has_error(s.c)) {
        xcb_disconnect(s.c);
        s.c = nullptr;
        return;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(s.c, &xcb_test_id);
    s.xtest = xtest && xtest->present;
    const xcb_query_extension_reply_t* res = xcb_get_extension_data(s.c, &xcb_res_id);
    s.res = res && res->present;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(s.c));
    // Moves to the screen named by the display: `:0.1` gives number 1 and so one step.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    // Unmapped input-only windows: one receives the data we ask for, the
    // other owns our selections.
    s.window = xcb_generate_id(s.c);
    // INCR transfers depend on this: without property notices `read` would not learn of the next
    // chunk.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(s.c, XCB_COPY_FROM_PARENT, s.window, screens.data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    s.clipboard = s.atom("CLIPBOARD");
    s.targets = s.atom("TARGETS");
    s.incr = s.atom("INCR");
    s.utf8 = s.atom("UTF8_STRING");
    s.transfer = s.atom("MIVATO_CLIPBOARD_TRANSFER");
    s.answered = s.atom("MIVATO_CLIPBOARD_ANSWERED");
    s.stop = s.atom("MIVATO_CLIPBOARD_STOP");
    for (const char* target : plainStringTargets)
        s.plainAtoms.push_back(s.atom(target));
    for (const char* target : metaTargets)
        s.metaAtoms.push_back(s.atom(target));
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(s.c, &xcb_xfixes_id);
    if (fixes && fixes->present) {
        // The version must be asked before XFixes takes any other request.
        xcb_xfixes_query_version_reply_t* version
            = xcb_xfixes_query_version_reply(s.c, xcb_xfixes_query_version(s.c, 1, 0), nullptr);
        // Without a version reply `fixesEvent` stays empty, and `ownerChanges` then reports none
        // instead of a count that never moves.
        if (version) {
            s.fixesEvent = fixes->first_event;
            xcb_xfixes_select_selection_input(s.c, s.window, s.clipboard,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        }
        std::free(version);
    }
    s.notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(s.c), QSocketNotifier::Read);
    QObject::connect(s.notifier.get(), &QSocketNotifier::activated, s.notifier.get(), [&s] { s.drain(); });
    xcb_flush(s.c);

    s.ownerConnection = xcb_connect(displayName.isEmpty() ? nullptr : name.constData(), nullptr);
    // Reading alone is not enough: with only one connection the object counts as not connected.
    // The destructor still closes `c`.
    if (xcb_connection_has_error(s.ownerConnection)) {
        xcb_disconnect(s.ownerConnection);
        s.ownerConnection = nullptr;
        return;
    }
    s.ownerWindow = xcb_generate_id(s.ownerConnection);
    xcb_create_window(s.ownerConnection, XCB_COPY_FROM_PARENT, s.ownerWindow, screens.data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Sent now rather than with a later request, because messages to this window also come from
    // the other connection.
    xcb_flush(s.ownerConnection);
    // Started last, since the thread uses the atoms and both windows without a lock and needs them
    // finished.
    s.answering = std::thread(&State::answerAll, &s);
}

X11Clipboard::~X11Clipboard() = default;

bool X11Clipboard::isConnected() const
{
    const State& s = *state_;
    return s.c && !xcb_connection_has_error(s.c) && s.ownerConnection && !xcb_connection_has_error(s.ownerConnection);
}

const QString& X11Clipboard::displayName() const
{
    return state_->displayName;
}

bool X11Clipboard::hasXTest() const
{
    return isConnected() && state_->xtest;
}

bool X11Clipboard::hasClientLookup() const
{
    return isConnected() && state_->res;
}

QCoro::Task<std::optional<X11Clipboard::Snapshot>> X11Clipboard::snapshot(std::chrono::milliseconds perRead)
{
    State& s = *state_;
    if (!isConnected())
        co_return std::nullopt;
    // Kept for the comparison at the end, which tells whether the clipboard changed hands during
    // the reads.
    const xcb_window_t owner = s.owner(s.clipboard);
    if (owner == XCB_WINDOW_NONE)
        co_return Snapshot {};
    // Our own offer is copied from memory instead of being asked for over X. A promise has no
    // stored data to copy, so it counts as unavailable.
    if (owner == s.ownerWindow) {
        std::lock_guard locked(s.offerLock);
        co_return s.mode == State::Mode::serving ? std::optional(s.served) : std::nullopt;
    }
    auto listing = s.read(s.targets, perRead);
    const std::optional<State::Property> list = co_await listing;
    if (!list || list->format != 32) {
        s.drain();
        co_return std::nullopt;
    }
    // Four bytes per atom, so 20 bytes make 5 targets; the format test above has made sure that
    // the data consists of 32-bit elements.
    std::vector<xcb_atom_t> offered(std::size_t(list->data.size()) / 4);
    std::memcpy(offered.data(), list->data.constData(), offered.size() * 4);
    Snapshot snapshot;
    for (xcb_atom_t target : offered) {
        if (target == XCB_ATOM_NONE || std::find(s.metaAtoms.begin(), s.metaAtoms.end(), target) != s.metaAtoms.end())
            continue;
        auto reading = s.read(target, perRead);
        const std::optional<State::Property> data = co_await reading;
        // One target that cannot be read discards the whole snapshot, so the caller does not
        // restore a clipboard with parts missing.
        if (!data) {
            s.drain();
            co_return std::nullopt;
        }
        // Stored by name rather than by atom number; `serve` turns the names into atoms again.
        snapshot.push_back({ s.atomName(target), s.atomName(data->type), data->format, data->data });
    }
    const bool unchanged = s.owner(s.clipboard) == owner;
    s.drain();
    if (!unchanged)
        co_return std::nullopt;
    co_return snapshot;
}

std::optional<std::uint64_t> X11Clipboard::ownerChanges()
{
    State& s = *state_;
    if (!isConnected() || !s.fixesEvent)
        return std::nullopt;
    // The reply comes after every notice the server sent before it.
    std::free(xcb_get_input_focus_reply(s.c, xcb_get_input_focus(s.c), nullptr));
    s.drain();
    return s.ownerChanges;
}

QCoro::Task<bool> X11Clipboard::promise(Provider provider, Selections selections)
{
    State& s = *state_;
    if (!isConnected())
        co_return false;
    {
        // The offer changes as a whole under the lock, so the answering thread does not see a new
        // mode with an old provider. `forget` comes first and gives up a PRIMARY still held for an
        // earlier promise.
        std::lock_guard locked(s.offerLock);
        s.forget();
        s.mode = State::Mode::promising;
        s.provider = std::move(provider);
        // PRIMARY is not touched unless asked for. If it cannot be taken, the promise goes on with
        // CLIPBOARD alone, and the result does not report it.
        s.promisesPrimary = selections == Selections::clipboardAndPrimary && s.own(s.primary);
    }
    const bool owned = s.own(s.clipboard);
    s.drain();
    co_return owned;
}

QCoro::Task<bool> X11Clipboard::serve(Snapshot snapshot)
{
    State& s = *state_;
    if (!isConnected())
        co_return false;
    // Looked up before the lock is taken, because each atom costs a round trip and the answering
    // thread would have to wait through them all.
    std::vector<xcb_atom_t> targets, types;
    for (const Item& item : snapshot) {
        targets.push_back(s.atom(item.target));
        types.push_back(s.atom(item.type));
    }
    {
        std::lock_guard locked(s.offerLock);
        s.forget();
        s.mode = State::Mode::serving;
        s.servedAtoms = std::move(targets);
        s.servedTypes = std::move(types);
        s.served = std::move(snapshot);
    }
    // An empty snapshot also takes CLIPBOARD, which then offers TARGETS and nothing else.
    const bool owned = s.own(s.clipboard);
    s.drain();
    co_return owned;
}

QCoro::Task<bool> X11Clipboard::ownsSelection()
{
    State& s = *state_;
    if (!isConnected())
        co_return false;
    // The answering thread echoes a mark once it has answered every reader
    // that asked before it.
    const std::uint32_t mark = ++s.marks;
    // Sent on `c`, the mark reaches the answering thread through the server and queues behind the
    // requests already delivered to it.
    State::sendMessage(s.c, s.ownerWindow, s.answered, mark);
    auto echo = s.awaitEvent(
        [&s, mark](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return false;
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(e);
            return message->type == s.answered && message->data.data32[0] == mark;
        },
        QDeadlineTimer(std::chrono::milliseconds(1000)));
    // After a timeout this frees null, which is harmless. The ownership question below is asked
    // either way, so a missing echo delays the result by up to a second but does not decide it.
    std::free(co_await echo);
    const bool owned = s.owner(s.clipboard) == s.ownerWindow;
    s.drain();
    co_return owned;
}

QCoro::Task<> X11Clipboard::release()
{
    State& s = *state_;
    if (!isConnected())
        co_return;
    // Held to the end, so no request is answered from a half-cleared offer. Nothing in this scope
    // may suspend, or the answering thread would be blocked for as long as the wait lasts.
    std::lock_guard locked(s.offerLock);
    // Asked first so that another program's clipboard is left alone. The flush below sends this
    // request and the one for PRIMARY.
    if (s.owner(s.clipboard) == s.ownerWindow)
        xcb_set_selection_owner(s.ownerConnection, XCB_WINDOW_NONE, s.clipboard, XCB_CURRENT_TIME);
    s.forget();
    xcb_flush(s.ownerConnection);
    s.drain();
}

bool X11Clipboard::isReaderOfTarget(
    std::uint32_t requestor, std::uint32_t targetWindow, std::optional<std::uint32_t> pid)
{
    State& s = *state_;
    if (!hasClientLookup())
        return false;
    std::optional<std::uint32_t> readerPid;
    const std::optional<std::uint32_t> reader = s.clientBase(requestor, &readerPid);
    // The process id is compared first, and a match saves the second query. Both ids must be
    // known; two missing ones do not count as equal.
    bool matches = pid && readerPid && *pid == *readerPid;
    // A target window of 0 means that none is known, which leaves only the process id to decide.
    if (!matches && reader && targetWindow != 0) {
        const std::optional<std::uint32_t> target = s.clientBase(targetWindow, nullptr);
        matches = target && *target == *reader;
    }
    return matches;
}
} // namespace mivato

namespace mivato {
std::optional<TargetApplication> X11Clipboard::focusedTarget()
{
    return X11TargetApplication::focused(displayName());
}
} // namespace mivato
