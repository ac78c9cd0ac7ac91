#pragma once
// Pastes a dictation by promising it on CLIPBOARD and pressing the target's
// paste keys (Ctrl+V; a terminal's own, see PasteChord), then gives the user's
// clipboard back. The text is produced only when a reader asks; the read by
// the target's own client is the proof that the paste happened, so a
// clipboard manager that reads every new owner at once does not count.
// The keys reach the target with exactly their own modifiers: while the user
// still holds the shortcut (or any modifier) the delivery waits for its
// release, up to `heldKeysWait`, since a held Super would turn Ctrl+V into
// Super+Ctrl+V.
//
//     ClipboardPasteDelivery delivery(clipboard, *hotkeyMonitor);
//     auto task = delivery.deliver(text, target);
//     TextDeliveryResult result = co_await task;
//
// GUI thread only. The promised text is handed out by the clipboard, on
// whichever thread answers its readers (for X11 one of its own, so a field of
// our own window, whose read holds the GUI thread, gets it too); what that
// thread touches is the shared `PromisedPaste`. Deliveries do not overlap
// (one per dictation session).
#include "dictation/FocusedRoleProbe.h"
#include "dictation/HotkeyMonitor.h"
#include "dictation/PasteChord.h"
#include "dictation/TextDelivery.h"
#include "platform/input/PasteClipboard.h"

#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace mivato {
class ClipboardPasteDelivery final : public TextDelivery {
public:
    struct PasteReceipt {
        std::atomic<bool> isAcknowledged = false;
    };
    static constexpr std::chrono::milliseconds pollInterval { 20 };
    static constexpr std::chrono::milliseconds gracePeriod { 200 };
    static constexpr std::chrono::milliseconds timeout { 8000 };
    static constexpr std::chrono::milliseconds heldKeysWait { 1000 };
    static const QStringList nonTextRoles;

    // A null probe answers unknown.
    ClipboardPasteDelivery(
        PasteClipboard& clipboard, HotkeyMonitor& keys, std::unique_ptr<FocusedRoleProbe> roleProbe = {});

    QCoro::Task<TextDeliveryResult> deliver(QString text, std::optional<TargetApplication> target) override;
    // Takes the snapshot of the user's clipboard ahead, where the clipboard
    // tells whether it changes hands meanwhile; the delivery takes it again
    // when it did.
    void prepare() override;

private:
    struct PreparedSnapshot {
        std::uint64_t ownerChanges = 0;
        QCoro::Task<std::optional<PasteClipboard::Snapshot>> saving;
    };
    // One paste, kept alive by the clipboard's provider as long as it may be
    // asked.
    struct PromisedPaste {
        QByteArray text;
        std::optional<TargetApplication> target;
        std::atomic<bool> keysPosted = false;
        // Once the delivery has ended, a late reader gets nothing.
        std::atomic<bool> ended = false;
        PasteReceipt receipt;
    };

    QCoro::Task<> awaitHeldKeysReleased();
    QCoro::Task<std::optional<PasteClipboard::Snapshot>> savedClipboard();
    // Any thread.
    static std::optional<QByteArray> provide(PasteClipboard& clipboard, PromisedPaste& paste, std::uint32_t requestor);
    QCoro::Task<> restore(std::optional<PasteClipboard::Snapshot> snapshot);

    PasteClipboard& clipboard_;
    HotkeyMonitor& keys_;
    std::unique_ptr<FocusedRoleProbe> roleProbe_;
    std::unique_ptr<PreparedSnapshot> prepared_;
};
} // namespace mivato
