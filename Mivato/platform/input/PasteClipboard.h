#pragma once
// The clipboard the paste delivery works with: a snapshot of what the user had,
// a promise of plain text produced when a reader asks, serving a snapshot back,
// and what can be known about who read it. The X11 selection and the Wayland
// `wl-copy` child both stand behind it, so the delivery never knows which runs.
//
//     PasteClipboard& clipboard = ...;
//     auto saving = clipboard.snapshot();
//     const auto saved = co_await saving;            // none: unavailable; empty: no owner
//     auto promising = clipboard.promise([&](std::uint32_t requestor) { return text.toUtf8(); },
//         Selections::clipboard);
//     co_await promising;
//
// What waits for another program (the owner's data, a child process) is a
// task to await; the GUI thread is never held meanwhile.
//
// Thread rule: GUI thread only, but for the provider and `isReaderOfTarget`,
// which may be called from the thread that answers the readers.
#include "platform/input/TargetApplication.h"

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class PasteClipboard {
public:
    struct Item {
        QByteArray target; // type name, e.g. "UTF8_STRING", "text/plain" or "image/png"
        QByteArray type; // the property type the owner answered with (X11 only)
        std::uint8_t format = 8;
        QByteArray data;
    };
    using Snapshot = std::vector<Item>;
    // Answers a read of the promised text by `requestor` (an X window id, 0
    // where the reader cannot be known); none refuses it. Called on any
    // thread: X11 answers readers off the GUI thread, which a reader in our
    // own process may be holding while it waits.
    using Provider = std::function<std::optional<QByteArray>(std::uint32_t requestor)>;

    virtual ~PasteClipboard() = default;

    virtual bool isConnected() const = 0;
    // Whether the paste keystroke can be posted into the focused window.
    virtual bool canPostPaste() const = 0;
    // Whether a reader can be matched to the paste's target.
    virtual bool hasClientLookup() const = 0;

    virtual QCoro::Task<std::optional<Snapshot>> snapshot(
        std::chrono::milliseconds perRead = std::chrono::milliseconds(1000))
        = 0;
    // How often the clipboard has changed hands, our own takings included,
    // up to this call; none where that cannot be watched. While the count
    // stays, a snapshot taken earlier still holds what the clipboard holds.
    virtual std::optional<std::uint64_t> ownerChanges() { return std::nullopt; }
    // The selections a promise is offered on: the clipboard, and for targets
    // that paste the primary selection (xterm's Shift+Insert) that one too.
    enum class Selections { clipboard, clipboardAndPrimary };

    virtual QCoro::Task<bool> promise(Provider provider, Selections selections) = 0;
    virtual QCoro::Task<bool> serve(Snapshot snapshot) = 0;
    virtual QCoro::Task<bool> ownsSelection() = 0;
    // Gives up the clipboard (and a promised primary selection).
    virtual QCoro::Task<> release() = 0;

    // The application with the keyboard focus now; none where the desktop does
    // not tell.
    virtual std::optional<TargetApplication> focusedTarget() = 0;
    // Any thread.
    virtual bool isReaderOfTarget(std::uint32_t requestor, std::uint32_t targetWindow, std::optional<std::uint32_t> pid)
        = 0;
};
} // namespace mivato
