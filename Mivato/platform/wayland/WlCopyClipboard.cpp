#include "platform/wayland/WlCopyClipboard.h"

#include "base/Log.h"

#include "platform/wayland/OwnedPause.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// The waits below follow the process object, so they end with it (and with
// its owner): QCoro's own process waits resume after it is gone.
QCoro::Task<> awaitStateChangeWhile(QProcess& process, std::function<bool()> waiting, QDeadlineTimer deadline)
{
    while (waiting() && !deadline.hasExpired()) {
        auto changing = qCoro(&process, &QProcess::stateChanged, std::chrono::milliseconds(deadline.remainingTime()));
        co_await changing;
    }
}

QCoro::Task<bool> started(QProcess& process, std::chrono::milliseconds limit)
{
    auto starting = awaitStateChangeWhile(
        process, [&] { return process.state() == QProcess::Starting; }, QDeadlineTimer(limit));
    co_await starting;
    co_return process.state() == QProcess::Running;
}

QCoro::Task<bool> finished(QProcess& process, std::chrono::milliseconds limit)
{
    auto ending = awaitStateChangeWhile(
        process, [&] { return process.state() != QProcess::NotRunning; }, QDeadlineTimer(limit));
    co_await ending;
    co_return process.state() == QProcess::NotRunning;
}

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
using ChildProcess = std::unique_ptr<QProcess, DeleteLater>;

constexpr std::chrono::milliseconds childLimit { 2000 };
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
    // Its end is no read of an offer; as our child it is ended with us.
    if (child_)
        child_->disconnect(this);
}

QString WlCopyClipboard::unavailableReason() const
{
    if (wlCopy_.isEmpty())
        return QStringLiteral("wl-copy was not found — install the wl-clipboard package to paste on Wayland");
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("no Wayland display to paste into");
    return {};
}

QProcess* WlCopyClipboard::startChild(const QString& program, const QStringList& arguments)
{
    auto* process = new QProcess(this);
    process->start(program, arguments);
    return process;
}

QCoro::Task<std::optional<QByteArray>> WlCopyClipboard::runPaste(QStringList arguments, std::chrono::milliseconds limit)
{
    const ChildProcess paste(startChild(wlPaste_, arguments));
    auto running = finished(*paste, limit);
    if (!co_await running) {
        paste->kill();
        auto killing = finished(*paste, std::chrono::milliseconds(1000));
        co_await killing;
        co_return std::nullopt;
    }
    if (paste->exitStatus() != QProcess::NormalExit)
        co_return std::nullopt;
    if (paste->exitCode() != 0)
        co_return std::nullopt;
    co_return paste->readAllStandardOutput();
}

QCoro::Task<std::optional<PasteClipboard::Snapshot>> WlCopyClipboard::snapshot(std::chrono::milliseconds perRead)
{
    if (!isConnected())
        co_return std::nullopt;
    auto listing = listTypes();
    const std::optional<QList<QByteArray>> types = co_await listing;
    if (!types)
        co_return std::nullopt;
    // The promise that follows needs the same listing; asking again would
    // cost the wait of an empty clipboard twice.
    justListed_ = *types;
    Snapshot saved;
    for (const QByteArray& type : *types) {
        auto reading
            = runPaste({ QStringLiteral("--no-newline"), QStringLiteral("--type"), QString::fromUtf8(type) }, perRead);
        const std::optional<QByteArray> data = co_await reading;
        if (!data)
            co_return std::nullopt;
        saved.push_back({ type, type, 8, *data });
    }
    co_return saved;
}

QCoro::Task<std::optional<QList<QByteArray>>> WlCopyClipboard::listTypes()
{
    // Listing asks the compositor only, never the owner, so it answers at
    // once; on KWin an empty clipboard is not answered at all, and wl-paste
    // waits for good. A listing that does not come quickly is therefore an
    // empty clipboard.
    const ChildProcess paste(startChild(wlPaste_, { QStringLiteral("--list-types") }));
    auto starting = started(*paste, std::chrono::milliseconds(1000));
    if (!co_await starting)
        co_return std::nullopt;
    auto running = finished(*paste, std::chrono::milliseconds(300));
    if (!co_await running) {
        paste->kill();
        auto killing = finished(*paste, std::chrono::milliseconds(1000));
        co_await killing;
        co_return QList<QByteArray> {};
    }
    if (paste->exitStatus() != QProcess::NormalExit)
        co_return std::nullopt;
    if (paste->exitCode() != 0)
        co_return paste->readAllStandardError().contains("Nothing is copied") ? std::optional(QList<QByteArray> {})
                                                                              : std::nullopt;
    QList<QByteArray> types;
    for (const QByteArray& line : paste->readAllStandardOutput().split('\n'))
        if (const QByteArray type = line.trimmed(); !type.isEmpty() && !types.contains(type))
            types.append(type);
    co_return types;
}

QCoro::Task<bool> WlCopyClipboard::offersType(QByteArray type)
{
    auto listing = listTypes();
    const std::optional<QList<QByteArray>> types = co_await listing;
    co_return types && types->contains(type);
}

QCoro::Task<bool> WlCopyClipboard::offer(QByteArray data, QByteArray type, bool once)
{
    const int mine = ++offers_;
    auto stopping = stopChild();
    co_await stopping;
    if (mine != offers_)
        co_return false;
    consumed_ = false;
    // wl-copy sets the selection some time after it starts, and a paste
    // before then would insert whatever was there. Its offer is seen by
    // listing the clipboard's types; when the old content already offers the
    // same type, the clipboard is emptied first so the two cannot be confused.
    std::optional<QList<QByteArray>> listed = std::exchange(justListed_, std::nullopt);
    if (!listed) {
        auto listing = listTypes();
        listed = co_await listing;
    }
    if (listed && listed->contains(type)) {
        const ChildProcess clear(startChild(wlCopy_, { QStringLiteral("--clear") }));
        auto clearing = finished(*clear, childLimit);
        co_await clearing;
        const QDeadlineTimer deadline(childLimit);
        for (;;) {
            auto checking = offersType(type);
            if (!co_await checking || deadline.hasExpired())
                break;
            auto pausing = pauseWhileAlive(*this, std::chrono::milliseconds(5));
            co_await pausing;
        }
    }
    if (mine != offers_)
        co_return false;
    QStringList arguments { QStringLiteral("--foreground"), QStringLiteral("--type"), QString::fromUtf8(type) };
    if (once)
        arguments.append(QStringLiteral("--paste-once"));
    child_ = new QProcess(this);
    QProcess* child = child_;
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(wlCopy_, arguments);
    auto starting = started(*child, childLimit);
    if (!co_await starting) {
        qCCritical(log::delivery).noquote() << QStringLiteral("wl-copy could not be started");
        auto stoppingUnstarted = stopChild();
        co_await stoppingUnstarted;
        co_return false;
    }
    // wl-copy offers nothing before its input ends; the event loop writes
    // it out while the offer is awaited.
    child->write(data);
    child->closeWriteChannel();
    const QDeadlineTimer deadline(childLimit);
    for (;;) {
        auto checking = offersType(type);
        const bool offered = co_await checking;
        if (mine != offers_)
            co_return false;
        if (offered)
            break;
        if (deadline.hasExpired() || child_ != child || child->state() == QProcess::NotRunning) {
            qCCritical(log::delivery).noquote() << QStringLiteral("wl-copy did not take the clipboard");
            auto stoppingRefused = stopChild();
            co_await stoppingRefused;
            co_return false;
        }
        auto pausing = pauseWhileAlive(*this, std::chrono::milliseconds(5));
        co_await pausing;
    }
    if (once) {
        QObject::connect(child, &QProcess::finished, this, [this, child](int exitCode, QProcess::ExitStatus status) {
            if (child != child_ || status != QProcess::NormalExit || exitCode != 0 || !provider_)
                return;
            // The offer was read once, and that read is told to the delivery.
            // The text is offered again, so a read by a clipboard manager
            // before the paste keys does not leave the target with nothing;
            // a reader that takes every offer stops the renewals after a few.
            consumed_ = true;
            const std::optional<QByteArray> text = provider_(0);
            if (text && renewals_ < maxRenewals) {
                ++renewals_;
                auto renewing = offer(*text, plainTextType, true);
            }
        });
    }
    co_return true;
}

QCoro::Task<bool> WlCopyClipboard::promise(Provider provider, Selections)
{
    if (!isConnected())
        co_return false;
    provider_ = std::move(provider);
    renewals_ = 0;
    // wl-copy needs the data at once; the provider is asked again when the
    // offer is read, which is what counts.
    const std::optional<QByteArray> text = provider_(0);
    if (!text)
        co_return false;
    auto offering = offer(*text, plainTextType, true);
    co_return co_await offering;
}

QCoro::Task<bool> WlCopyClipboard::serve(Snapshot snapshot)
{
    provider_ = nullptr;
    if (snapshot.empty())
        co_return false;
    // wl-copy offers one type; the text form, where there is one, is the one
    // the user most likely wants back.
    auto it = std::find_if(snapshot.begin(), snapshot.end(), [](const Item& item) { return isTextType(item.target); });
    if (it == snapshot.end())
        it = snapshot.begin();
    auto offering = offer(it->data, it->target, false);
    co_return co_await offering;
}

QCoro::Task<bool> WlCopyClipboard::ownsSelection()
{
    if (child_ && child_->state() != QProcess::NotRunning)
        co_return true;
    if (!consumed_)
        co_return false;
    // After the one-time read the clipboard is empty unless the user wrote to it.
    auto listing = listTypes();
    const std::optional<QList<QByteArray>> types = co_await listing;
    co_return types && types->isEmpty();
}

QCoro::Task<> WlCopyClipboard::release()
{
    provider_ = nullptr;
    consumed_ = false;
    ++offers_;
    auto stopping = stopChild();
    co_await stopping;
}

QCoro::Task<> WlCopyClipboard::stopChild()
{
    if (!child_)
        co_return;
    // The child may be the sender of the signal being handled, so it is
    // deleted later.
    const ChildProcess child(std::exchange(child_, nullptr));
    child->disconnect(this);
    if (child->state() == QProcess::NotRunning)
        co_return;
    child->terminate();
    auto ending = finished(*child, std::chrono::milliseconds(1000));
    if (co_await ending)
        co_return;
    child->kill();
    auto killing = finished(*child, std::chrono::milliseconds(1000));
    co_await killing;
}
} // namespace mivato
