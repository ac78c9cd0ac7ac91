/*
 * Delivers text by lending it to the clipboard for one paste. A delivery checks access and the
 * focused role, waits for held keys, saves the user's clipboard, promises the text and posts the
 * chord, then polls the receipt until a read is acknowledged or time runs out. The provider and
 * the waiting coroutine meet only in the shared PromisedPaste, whose flags are atomic because the
 * provider may run on another thread. Both outcomes after the promise go through restore before
 * the paste is marked ended.
 */
#include "dictation/ClipboardPasteDelivery.h"

#include "base/Log.h"

#include <QElapsedTimer>
#include <qcoro/qcorotimer.h>

namespace mivato {
const QStringList ClipboardPasteDelivery::nonTextRoles = { QStringLiteral("AXButton"), QStringLiteral("AXMenuItem"),
    QStringLiteral("AXMenuBarItem"), QStringLiteral("AXCheckBox"), QStringLiteral("AXRadioButton"),
    QStringLiteral("AXSlider"), QStringLiteral("AXImage"), QStringLiteral("AXProgressIndicator") };

ClipboardPasteDelivery::ClipboardPasteDelivery(
    PasteClipboard& clipboard, HotkeyMonitor& keys, std::unique_ptr<FocusedRoleProbe> roleProbe)
    : clipboard_(clipboard)
    , keys_(keys)
    , roleProbe_(roleProbe ? std::move(roleProbe) : std::make_unique<UnknownFocusedRoleProbe>())
{
}

QCoro::Task<TextDeliveryResult> ClipboardPasteDelivery::deliver(QString text, std::optional<TargetApplication> target)
{
    // Checked before anything is touched, so this failure leaves the user's clipboard as it was.
    if (!clipboard_.isConnected() || !clipboard_.canPostPaste()) {
        qCCritical(log::delivery).noquote()
            << QStringLiteral("post event access denied — synthetic paste would be a silent no-op");
        co_return TextDeliveryResult::postEventDenied;
    }
    const std::optional<QString> role = roleProbe_->focusedRole(target);
    // An unknown role does not stop the paste; only a role known to take no text does.
    if (role && nonTextRoles.contains(*role))
        co_return TextDeliveryResult::notTextField;

    auto released = awaitHeldKeysReleased();
    co_await released;

    // Must come before the promise, which replaces the content being saved.
    auto saving = savedClipboard();
    const std::optional<PasteClipboard::Snapshot> snapshot = co_await saving;
    if (!snapshot)
        qCCritical(log::delivery).noquote()
            << QStringLiteral("clipboard snapshot unavailable — the clipboard will be cleared instead of restored");

    // Shared with the provider, which can still be called after this coroutine has finished.
    const auto promised = std::make_shared<PromisedPaste>();
    promised->text = text.toUtf8();
    // Without a remembered target the paste goes wherever the focus is now.
    promised->target = target ? target : clipboard_.focusedTarget();
    const PasteChord chord = PasteChord::forTarget(promised->target);
    if (chord.keys != PasteChord::Keys::controlV)
        qCInfo(log::delivery).noquote() << QStringLiteral("pasting into a terminal with ") + chord.description();
    auto promising
        = clipboard_.promise([clipboard = &clipboard_, promised](
                                 std::uint32_t requestor) { return provide(*clipboard, *promised, requestor); },
            chord.selections);
    co_await promising;
    // Readers that came at once (clipboard managers) are answered before the
    // keys go out, so without X-Resource they do not count.
    auto answering = clipboard_.ownsSelection();
    co_await answering;
    // Set before the keys go out: without client lookup, a read that arrives while they are being
    // posted must already count.
    promised->keysPosted = true;
    // Nothing posted still waits: a reader may yet take the promised text.
    if (!keys_.postKeys(chord.strokes()))
        qCCritical(log::delivery).noquote()
            << QStringLiteral("failed to create an event source for the synthetic paste");

    // The timeout runs from the posted keys, so the waits for held keys and the snapshot do not
    // use it up.
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (elapsed.elapsed() >= timeout.count()) {
            qCCritical(log::delivery).noquote() << QStringLiteral(
                "paste was not acknowledged within the timeout — the target application never read the text");
            auto restoring = restore(snapshot);
            co_await restoring;
            promised->ended = true;
            co_return TextDeliveryResult::notAcknowledged;
        }
        if (promised->receipt.isAcknowledged) {
            // The promise stays up for another 200 ms, so further reads by the target still get
            // the text before the old content returns.
            auto grace = QCoro::sleepFor(gracePeriod);
            co_await grace;
            auto restoring = restore(snapshot);
            co_await restoring;
            // Set only after the restore, so a read that arrives during it is still answered.
            promised->ended = true;
            co_return TextDeliveryResult::delivered;
        }
        auto pause = QCoro::sleepFor(pollInterval);
        co_await pause;
    }
}

void ClipboardPasteDelivery::prepare()
{
    // One snapshot at a time: the clipboard reads one owner's answer at once.
    if (prepared_ || !clipboard_.isConnected())
        return;
    // Without a change count a stale snapshot could not be recognised, so none is taken ahead.
    const std::optional<std::uint64_t> changes = clipboard_.ownerChanges();
    if (!changes)
        return;
    // The count is read before the snapshot starts, so a change of owner during the reading also
    // shows: with 7 stored and 8 found at delivery, the snapshot is discarded.
    prepared_ = std::make_unique<PreparedSnapshot>(PreparedSnapshot { *changes, clipboard_.snapshot() });
}

QCoro::Task<std::optional<PasteClipboard::Snapshot>> ClipboardPasteDelivery::savedClipboard()
{
    // Moving it out empties the member, so a snapshot serves one delivery at most and prepare()
    // can take the next.
    if (const std::unique_ptr<PreparedSnapshot> prepared = std::move(prepared_)) {
        std::optional<PasteClipboard::Snapshot> snapshot = co_await prepared->saving;
        // A program that took the clipboard since holds what the user has now.
        if (snapshot && clipboard_.ownerChanges() == prepared->ownerChanges)
            co_return snapshot;
    }
    auto saving = clipboard_.snapshot();
    co_return co_await saving;
}

QCoro::Task<> ClipboardPasteDelivery::awaitHeldKeysReleased()
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (keys_.areKeysHeld()) {
        // Giving up is not a failure: the caller goes on and pastes after 1000 ms even with keys
        // down.
        if (elapsed.elapsed() >= heldKeysWait.count()) {
            qCCritical(log::delivery).noquote()
                << QStringLiteral("keys still held after 1 s — the paste goes out with them and may not arrive");
            co_return;
        }
        auto pause = QCoro::sleepFor(pollInterval);
        co_await pause;
    }
}

std::optional<QByteArray> ClipboardPasteDelivery::provide(
    PasteClipboard& clipboard, PromisedPaste& paste, std::uint32_t requestor)
{
    if (paste.ended)
        return std::nullopt;
    // Every reader gets the text, but only the target's own read proves the
    // paste: clipboard managers read each new owner at once.
    const bool byTarget = clipboard.hasClientLookup()
        ? paste.target && clipboard.isReaderOfTarget(requestor, paste.target->window, paste.target->pid)
        : paste.keysPosted.load();
    // With client lookup but no known target no read counts, and the delivery ends by its timeout.
    if (byTarget)
        paste.receipt.isAcknowledged = true;
    return paste.text;
}

QCoro::Task<> ClipboardPasteDelivery::restore(std::optional<PasteClipboard::Snapshot> snapshot)
{
    auto asking = clipboard_.ownsSelection();
    // Losing the selection means that another program has put newer content there, which the old
    // snapshot must not overwrite.
    if (!co_await asking) {
        qCInfo(log::delivery).noquote() << QStringLiteral(
            "clipboard changed during paste — leaving the user's own content alone");
        co_return;
    }
    // A missing snapshot and an empty one end alike: the promised text is withdrawn and nothing is
    // offered instead.
    if (!snapshot || snapshot->empty()) {
        auto releasing = clipboard_.release();
        co_await releasing;
    } else {
        auto serving = clipboard_.serve(std::move(*snapshot));
        co_await serving;
    }
}
} // namespace mivato
