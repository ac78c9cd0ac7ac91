#pragma once
// The CLIPBOARD selection on an X connection of our own, for the paste
// delivery: a snapshot of whatever the current owner offers, a promise of
// plain text produced only when a reader asks (and told who asked), serving a
// saved snapshot back byte for byte, and the X-Resource lookup that tells
// whether a reader belongs to the paste's target.
//
//     X11Clipboard clipboard;                        // $DISPLAY; or X11Clipboard(":7")
//     auto saved = clipboard.snapshot();             // none: unavailable; empty: no owner
//     clipboard.promise([&](std::uint32_t requestor) { return text.toUtf8(); });
//     ... the reader's SelectionRequest is served from the event loop ...
//     if (clipboard.ownsSelection()) clipboard.serve(*saved);
//
// X keeps no copy of selection data, so a served snapshot lives in this object
// until another program takes the clipboard.
//
// Thread rule: GUI thread only; selection requests are answered from the
// thread's event loop (and while `snapshot` waits).
#include "platform/x11/X11TargetApplication.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class X11Clipboard {
public:
    struct Item {
        QByteArray target; // atom name, e.g. "UTF8_STRING" or "image/png"
        QByteArray type; // the property type the owner answered with
        std::uint8_t format = 8;
        QByteArray data;
    };
    using Snapshot = std::vector<Item>;
    // Answers a read of the promised text by `requestor` (a window id); none
    // refuses it.
    using Provider = std::function<std::optional<QByteArray>(std::uint32_t requestor)>;

    // An empty display name means $DISPLAY.
    explicit X11Clipboard(QString displayName = {});
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    bool isConnected() const;
    const QString& displayName() const;
    bool hasXTest() const;
    // The X-Resource extension, which maps a window to its client.
    bool hasClientLookup() const;

    // None: unavailable (a target refused or not answered within `perRead`,
    // or the owner changed meanwhile). Empty: the clipboard has no owner.
    std::optional<Snapshot> snapshot(std::chrono::milliseconds perRead = std::chrono::milliseconds(1000));
    // Owns CLIPBOARD offering only the plain-string targets.
    bool promise(Provider provider);
    // Owns CLIPBOARD again and serves the saved targets.
    bool serve(Snapshot snapshot);
    // Whether CLIPBOARD's owner is still our window (asks the server).
    bool ownsSelection();
    // Gives CLIPBOARD up if we own it, and forgets what was served.
    void release();

    // Whether `requestor` belongs to the client of `targetWindow` or to a
    // client of process `pid`. False without X-Resource.
    bool isReaderOfTarget(std::uint32_t requestor, std::uint32_t targetWindow, std::optional<std::uint32_t> pid);

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
