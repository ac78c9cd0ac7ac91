#pragma once
// The Wayland clipboard for the paste delivery, through the `wl-copy` and
// `wl-paste` programs (Debian package wl-clipboard): a compositor ignores the
// clipboard of a program without a focused window, and ours pastes from the
// background. The text goes to `wl-copy` on its standard input, never on its
// command line.
//
//     WlCopyClipboard clipboard;
//     auto saving = clipboard.snapshot();
//     const auto saved = co_await saving;
//     auto promising = clipboard.promise([&](std::uint32_t) { return text.toUtf8(); }, Selections::clipboard);
//     co_await promising;
//     ... the first paste request is the read; the offer then ends ...
//
// The promise is served once (`--paste-once`), which is how a read becomes
// visible here; who read it cannot be known (no client lookup). A read before
// the paste keys were sent (a clipboard manager) is answered and the offer
// made again, so the target still gets the text.
//
// Every wait for a child is awaited; a clipboard destroyed meanwhile takes
// its children along and the waits never resume.
//
// Thread rule: GUI thread only; the child's end is seen on its event loop.
#include "platform/input/PasteClipboard.h"

#include <QList>
#include <QObject>
#include <QString>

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

    QCoro::Task<std::optional<Snapshot>> snapshot(
        std::chrono::milliseconds perRead = std::chrono::milliseconds(1000)) override;
    // Only the clipboard: on Wayland the paste is always Ctrl+V.
    QCoro::Task<bool> promise(Provider provider, Selections selections) override;
    QCoro::Task<bool> serve(Snapshot snapshot) override;
    QCoro::Task<bool> ownsSelection() override;
    QCoro::Task<> release() override;
    // The front application is not knowable on Wayland.
    std::optional<TargetApplication> focusedTarget() override { return std::nullopt; }
    bool isReaderOfTarget(std::uint32_t, std::uint32_t, std::optional<std::uint32_t>) override { return false; }

private:
    // A later offer (or a release) supersedes one still being made.
    QCoro::Task<bool> offer(QByteArray data, QByteArray type, bool once);
    // The clipboard's types now (empty: nothing copied); none when wl-paste fails.
    QCoro::Task<std::optional<QList<QByteArray>>> listTypes();
    // Whether the clipboard now offers `type`.
    QCoro::Task<bool> offersType(QByteArray type);
    QCoro::Task<> stopChild();
    QCoro::Task<std::optional<QByteArray>> runPaste(QStringList arguments, std::chrono::milliseconds limit);
    // A child of ours, running `program`; deleted later by the caller.
    QProcess* startChild(const QString& program, const QStringList& arguments);

    QString wlCopy_;
    QString wlPaste_;
    // Ours, so it goes with us.
    QProcess* child_ = nullptr;
    int offers_ = 0;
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
