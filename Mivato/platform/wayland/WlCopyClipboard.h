#pragma once
// The Wayland clipboard for the paste delivery, through the `wl-copy` and
// `wl-paste` programs (Debian package wl-clipboard): a compositor ignores the
// clipboard of a program without a focused window, and ours pastes from the
// background. The text goes to `wl-copy` on its standard input, never on its
// command line.
//
//     WlCopyClipboard clipboard;
//     auto saved = clipboard.snapshot();
//     clipboard.promise([&](std::uint32_t) { return text.toUtf8(); }, Selections::clipboard);
//     ... the first paste request is the read; the offer then ends ...
//     if (clipboard.ownsSelection()) clipboard.serve(*saved);
//
// The promise is served once (`--paste-once`), which is how a read becomes
// visible here; who read it cannot be known (no client lookup). A read before
// the paste keys were sent (a clipboard manager) is answered and the offer
// made again, so the target still gets the text.
//
// Thread rule: GUI thread only; the child's end is seen on its event loop.
#include "platform/input/PasteClipboard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QProcess;

namespace mivato {
class WlCopyClipboard final : public QObject, public PasteClipboard {
    Q_OBJECT
public:
    // `directory` holds wl-copy and wl-paste; empty: found on PATH.
    explicit WlCopyClipboard(QString directory = {});
    ~WlCopyClipboard() override;

    // Why the clipboard cannot be used, naming the package; empty when it can.
    QString unavailableReason() const;

    bool isConnected() const override { return unavailableReason().isEmpty(); }
    // The keys go through the desktop's keyboard session.
    bool canPostPaste() const override { return isConnected(); }
    bool hasClientLookup() const override { return false; }

    std::optional<Snapshot> snapshot(std::chrono::milliseconds perRead = std::chrono::milliseconds(1000)) override;
    // Only the clipboard: on Wayland the paste is always Ctrl+V.
    bool promise(Provider provider, Selections selections) override;
    bool serve(Snapshot snapshot) override;
    bool ownsSelection() override;
    void release() override;
    // The front application is not knowable on Wayland.
    std::optional<TargetApplication> focusedTarget() override { return std::nullopt; }
    bool isReaderOfTarget(std::uint32_t, std::uint32_t, std::optional<std::uint32_t>) override { return false; }

private:
    bool offer(const QByteArray& data, const QByteArray& type, bool once);
    // The clipboard's types now (empty: nothing copied); none when wl-paste fails.
    std::optional<QList<QByteArray>> listTypes();
    // Whether the clipboard now offers `type`.
    bool offersType(const QByteArray& type);
    // Waits up to two seconds for `condition` while the child runs.
    bool waitUntil(const std::function<bool()>& condition);
    void stopChild();
    std::optional<QByteArray> runPaste(const QStringList& arguments, std::chrono::milliseconds limit);

    QString wlCopy_;
    QString wlPaste_;
    std::unique_ptr<QProcess> child_;
    Provider provider_;
    // The one-time offer was read and ended; the clipboard is then empty
    // unless somebody else wrote to it.
    bool consumed_ = false;
    // The listing of the snapshot just taken, used once by the next offer.
    std::optional<QList<QByteArray>> justListed_;
    static constexpr int maxRenewals = 3;
    int renewals_ = 0;
};
} // namespace mivato
