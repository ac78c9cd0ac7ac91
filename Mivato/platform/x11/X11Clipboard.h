#pragma once
// The CLIPBOARD selection on an X connection of our own, for the paste
// delivery: a snapshot of whatever the current owner offers, a promise of
// plain text produced only when a reader asks (and told who asked), serving a
// saved snapshot back byte for byte, and the X-Resource lookup that tells
// whether a reader belongs to the paste's target.
//
//     X11Clipboard clipboard;                        // $DISPLAY; or X11Clipboard(":7")
//     auto saving = clipboard.snapshot();
//     const auto saved = co_await saving;            // none: unavailable; empty: no owner
//     auto promising = clipboard.promise([&](std::uint32_t requestor) { return text.toUtf8(); },
//         Selections::clipboard);
//     co_await promising;
//     ... the reader's SelectionRequest is served from the event loop ...
//
// X keeps no copy of selection data, so a served snapshot lives in this object
// until another program takes the clipboard.
//
// Thread rule: GUI thread only. Readers of our selections are answered by a
// thread of this object's own, so the provider is called there: a reader
// that holds the GUI thread while it waits (Qt's clipboard in a field of our
// own window) still gets the text.
#include "platform/input/PasteClipboard.h"
#include "platform/input/TargetApplication.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class X11Clipboard final : public PasteClipboard {
public:
    // An empty display name means $DISPLAY.
    explicit X11Clipboard(QString displayName = {});
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    bool isConnected() const override;
    const QString& displayName() const;
    bool hasXTest() const;
    // The X-Resource extension, which maps a window to its client.
    bool hasClientLookup() const override;
    bool canPostPaste() const override { return hasXTest(); }

    // None: unavailable (a target refused or not answered within `perRead`,
    // or the owner changed meanwhile). Empty: the clipboard has no owner.
    QCoro::Task<std::optional<Snapshot>> snapshot(
        std::chrono::milliseconds perRead = std::chrono::milliseconds(1000)) override;
    // Counted from XFixes' owner notices; none without XFixes.
    std::optional<std::uint64_t> ownerChanges() override;
    // Owns CLIPBOARD (and PRIMARY when asked) offering only the plain-string
    // targets.
    QCoro::Task<bool> promise(Provider provider, Selections selections) override;
    // Owns CLIPBOARD again and serves the saved targets; a promised PRIMARY
    // is given up.
    QCoro::Task<bool> serve(Snapshot snapshot) override;
    // Whether CLIPBOARD's owner is still our window (asks the server), once
    // every reader that asked before has been answered.
    QCoro::Task<bool> ownsSelection() override;
    // Gives CLIPBOARD (and a promised PRIMARY) up if we own them, and forgets
    // what was served.
    QCoro::Task<> release() override;

    // Whether `requestor` belongs to the client of `targetWindow` or to a
    // client of process `pid`. False without X-Resource.
    bool isReaderOfTarget(
        std::uint32_t requestor, std::uint32_t targetWindow, std::optional<std::uint32_t> pid) override;
    // The focused window of this display and its client.
    std::optional<TargetApplication> focusedTarget() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
