#include "platform/wayland/WlCopyClipboard.h"

#include "base/Log.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <utility>

namespace mivato {
namespace {
QString findProgram(const QString& directory, const QString& name)
{
    if (directory.isEmpty())
        return QStandardPaths::findExecutable(name);
    return QStandardPaths::findExecutable(name, { directory });
}

bool isTextType(const QByteArray& type)
{
    return type.startsWith("text/") || type == "UTF8_STRING" || type == "STRING" || type == "TEXT";
}

const QByteArray plainTextType = "text/plain;charset=utf-8";
} // namespace

WlCopyClipboard::WlCopyClipboard(QString directory)
    : wlCopy_(findProgram(directory, QStringLiteral("wl-copy")))
    , wlPaste_(findProgram(directory, QStringLiteral("wl-paste")))
{
    if (!wlCopy_.isEmpty() && wlPaste_.isEmpty())
        wlCopy_.clear();
    if (const QString reason = unavailableReason(); !reason.isEmpty())
        qCCritical(log::delivery).noquote() << reason;
}

WlCopyClipboard::~WlCopyClipboard()
{
    stopChild();
}

QString WlCopyClipboard::unavailableReason() const
{
    if (wlCopy_.isEmpty())
        return QStringLiteral("wl-copy was not found — install the wl-clipboard package to paste on Wayland");
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("no Wayland display to paste into");
    return {};
}

std::optional<QByteArray> WlCopyClipboard::runPaste(const QStringList& arguments, std::chrono::milliseconds limit)
{
    QProcess paste;
    paste.start(wlPaste_, arguments);
    if (!paste.waitForFinished(int(limit.count()))) {
        paste.kill();
        paste.waitForFinished(1000);
        return std::nullopt;
    }
    if (paste.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    if (paste.exitCode() != 0)
        return std::nullopt;
    return paste.readAllStandardOutput();
}

std::optional<PasteClipboard::Snapshot> WlCopyClipboard::snapshot(std::chrono::milliseconds perRead)
{
    if (!isConnected())
        return std::nullopt;
    const std::optional<QList<QByteArray>> types = listTypes();
    if (!types)
        return std::nullopt;
    // The promise that follows needs the same listing; asking again would
    // cost the wait of an empty clipboard twice.
    justListed_ = *types;
    Snapshot saved;
    for (const QByteArray& type : *types) {
        const std::optional<QByteArray> data
            = runPaste({ QStringLiteral("--no-newline"), QStringLiteral("--type"), QString::fromUtf8(type) }, perRead);
        if (!data)
            return std::nullopt;
        saved.push_back({ type, type, 8, *data });
    }
    return saved;
}

std::optional<QList<QByteArray>> WlCopyClipboard::listTypes()
{
    // Listing asks the compositor only, never the owner, so it answers at
    // once; on KWin an empty clipboard is not answered at all, and wl-paste
    // waits for good. A listing that does not come quickly is therefore an
    // empty clipboard.
    QProcess paste;
    paste.start(wlPaste_, { QStringLiteral("--list-types") });
    if (!paste.waitForStarted(1000))
        return std::nullopt;
    if (!paste.waitForFinished(300)) {
        paste.kill();
        paste.waitForFinished(1000);
        return QList<QByteArray> {};
    }
    if (paste.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    if (paste.exitCode() != 0)
        return paste.readAllStandardError().contains("Nothing is copied") ? std::optional(QList<QByteArray> {})
                                                                          : std::nullopt;
    QList<QByteArray> types;
    for (const QByteArray& line : paste.readAllStandardOutput().split('\n'))
        if (const QByteArray type = line.trimmed(); !type.isEmpty() && !types.contains(type))
            types.append(type);
    return types;
}

bool WlCopyClipboard::offersType(const QByteArray& type)
{
    const std::optional<QList<QByteArray>> types = listTypes();
    return types && types->contains(type);
}

bool WlCopyClipboard::waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(2000);
    while (!condition()) {
        if (deadline.hasExpired() || !child_ || child_->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool WlCopyClipboard::offer(const QByteArray& data, const QByteArray& type, bool once)
{
    stopChild();
    consumed_ = false;
    // wl-copy sets the selection some time after it starts, and a paste
    // before then would insert whatever was there. Its offer is seen by
    // listing the clipboard's types; when the old content already offers the
    // same type, the clipboard is emptied first so the two cannot be confused.
    const std::optional<QList<QByteArray>> listed = std::exchange(justListed_, std::nullopt);
    if (listed ? listed->contains(type) : offersType(type)) {
        QProcess clear;
        clear.start(wlCopy_, { QStringLiteral("--clear") });
        clear.waitForFinished(2000);
        QDeadlineTimer deadline(2000);
        while (offersType(type) && !deadline.hasExpired())
            QThread::msleep(5);
    }
    child_ = std::make_unique<QProcess>();
    QStringList arguments { QStringLiteral("--foreground"), QStringLiteral("--type"), QString::fromUtf8(type) };
    if (once)
        arguments.append(QStringLiteral("--paste-once"));
    child_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child_->start(wlCopy_, arguments);
    if (!child_->waitForStarted(2000)) {
        qCCritical(log::delivery).noquote() << QStringLiteral("wl-copy could not be started");
        child_.release()->deleteLater();
        return false;
    }
    // Written out now: the wait below runs no event loop, and wl-copy offers
    // nothing before its input ends.
    child_->write(data);
    child_->waitForBytesWritten(2000);
    child_->closeWriteChannel();
    if (!waitUntil([&] { return offersType(type); })) {
        qCCritical(log::delivery).noquote() << QStringLiteral("wl-copy did not take the clipboard");
        stopChild();
        return false;
    }
    if (once) {
        QProcess* child = child_.get();
        QObject::connect(child, &QProcess::finished, this, [this, child](int exitCode, QProcess::ExitStatus status) {
            if (child != child_.get() || status != QProcess::NormalExit || exitCode != 0 || !provider_)
                return;
            // The offer was read once, and that read is told to the delivery.
            // The text is offered again, so a read by a clipboard manager
            // before the paste keys does not leave the target with nothing;
            // a reader that takes every offer stops the renewals after a few.
            consumed_ = true;
            const std::optional<QByteArray> text = provider_(0);
            if (text && renewals_ < maxRenewals) {
                ++renewals_;
                offer(*text, plainTextType, true);
            }
        });
    }
    return true;
}

bool WlCopyClipboard::promise(Provider provider, Selections)
{
    if (!isConnected())
        return false;
    provider_ = std::move(provider);
    renewals_ = 0;
    // wl-copy needs the data at once; the provider is asked again when the
    // offer is read, which is what counts.
    const std::optional<QByteArray> text = provider_(0);
    if (!text)
        return false;
    return offer(*text, plainTextType, true);
}

bool WlCopyClipboard::serve(Snapshot snapshot)
{
    provider_ = nullptr;
    if (snapshot.empty())
        return false;
    // wl-copy offers one type; the text form, where there is one, is the one
    // the user most likely wants back.
    auto it = std::find_if(snapshot.begin(), snapshot.end(), [](const Item& item) { return isTextType(item.target); });
    if (it == snapshot.end())
        it = snapshot.begin();
    return offer(it->data, it->target, false);
}

bool WlCopyClipboard::ownsSelection()
{
    if (child_ && child_->state() != QProcess::NotRunning)
        return true;
    if (!consumed_)
        return false;
    // After the one-time read the clipboard is empty unless the user wrote to it.
    const std::optional<QList<QByteArray>> types = listTypes();
    return types && types->isEmpty();
}

void WlCopyClipboard::release()
{
    provider_ = nullptr;
    consumed_ = false;
    stopChild();
}

void WlCopyClipboard::stopChild()
{
    if (!child_)
        return;
    child_->disconnect(this);
    if (child_->state() != QProcess::NotRunning) {
        child_->terminate();
        if (!child_->waitForFinished(1000)) {
            child_->kill();
            child_->waitForFinished(1000);
        }
    }
    // The child may be the sender of the signal being handled.
    child_.release()->deleteLater();
}
} // namespace mivato
