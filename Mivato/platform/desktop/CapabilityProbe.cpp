/*
 * Answers each question by trying the service itself: a brief PulseAudio connection for the
 * microphone, an XCB connection for the X11 extensions, the session facts for the portals. The
 * PulseAudio and XCB connections are opened and closed within one call, and no answer is cached.
 * The key check uses the X11 probe outside Wayland and the portal flags inside it, and names one
 * gap even when both abilities are missing.
 */
#include "platform/desktop/CapabilityProbe.h"

#include "platform/desktop/DesktopInputBackends.h"

#include <pulse/pulseaudio.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace mivato::CapabilityProbe {
namespace {
struct SourceScan {
    bool done = false;
    bool failed = false;
    bool foundMicrophone = false;
};

void onSource(pa_context*, const pa_source_info* info, int eol, void* user)
{
    auto* scan = static_cast<SourceScan*>(user);
    // A nonzero eol ends the list, and a negative one reports an error; no source comes with
    // either, so the loop can stop.
    if (eol != 0) {
        scan->done = true;
        return;
    }
    // A monitor source carries the index of the output it records; a real input has the invalid
    // index there.
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        scan->foundMicrophone = true;
}

bool hasExtension(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_query_extension(connection, uint16_t(std::strlen(name)), name);
    // A failed query gives a null reply, which counts as absent. The reply belongs to the caller,
    // and free accepts null.
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    const bool present = reply && reply->present;
    free(reply);
    return present;
}
} // namespace

bool hasMicrophoneSource()
{
    // A private, blocking main loop: the probe is short and must not depend on
    // any other audio object of the app.
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Mivato permission probe");
    SourceScan scan;
    // The connect call only starts the connection, which becomes ready while the loop below runs.
    // The flag keeps the probe from starting a sound server just to ask it.
    bool ok = context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    pa_operation* operation = nullptr;
    // The steady clock keeps the three seconds right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (ok && !scan.done && std::chrono::steady_clock::now() < deadline) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
            break;
        // The ready state is seen again on later rounds; the operation check keeps the list from
        // being requested twice.
        if (state == PA_CONTEXT_READY && !operation)
            operation = pa_context_get_source_info_list(context, &onSource, &scan);
        // Wait at most 100 ms per round so a server that stops answering
        // cannot hold the probe past its deadline.
        if (pa_mainloop_prepare(loop, 100000) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
            break;
    }
    if (operation)
        pa_operation_unref(operation);
    // The context works through the loop's API, so it has to go before the loop is freed.
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    // A list cut short by the deadline or a lost connection gives false, even if a microphone was
    // already seen.
    return scan.done && scan.foundMicrophone;
}

X11Extensions x11Extensions()
{
    X11Extensions result;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return result;
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // xcb_connect returns an object even on failure, never null, and that object must be
    // disconnected too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return result;
    }
    result.display = true;
    result.record = hasExtension(connection, "RECORD");
    result.xtest = hasExtension(connection, "XTEST");
    xcb_disconnect(connection);
    return result;
}

KeyAccess keyAccess()
{
    const DesktopSessionFacts session = currentDesktopSessionFacts();
    KeyAccess access;
    // A session with neither environment variable set also lands here and is judged by its X11
    // display.
    if (!session.isWayland()) {
        const X11Extensions x11 = x11Extensions();
        access.watchKeys = x11.record;
        access.postKeys = x11.xtest;
        // Checked first, because without a display both extension flags are false too and the gap
        // would be blamed on the extensions.
        if (!x11.display) {
            access.gap = KeyAccessGap::noDisplay;
            access.missing = QStringLiteral("no X11 display answers, so keys can neither be watched nor sent");
        } else if (!access.watchKeys || !access.postKeys) {
            access.gap = KeyAccessGap::x11ExtensionsMissing;
            access.missing = QStringLiteral("the X server lacks the RECORD or XTEST extension");
        }
        return access;
    }
    access.watchKeys = session.shortcutsPortal;
    access.postKeys = session.remoteDesktopPortal;
    // With both portals missing, the shortcuts gap is the one reported.
    if (!access.watchKeys) {
        access.gap = KeyAccessGap::noShortcutsPortal;
        access.missing = QStringLiteral(
            "this Wayland desktop offers no GlobalShortcuts portal (GNOME 43 has none), so no program may watch keys "
            "here; use KDE Plasma 5.27 or newer, or an X11 session");
    } else if (!access.postKeys) {
        access.gap = KeyAccessGap::noRemoteDesktopPortal;
        access.missing = QStringLiteral(
            "this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here");
    }
    return access;
}
} // namespace mivato::CapabilityProbe
