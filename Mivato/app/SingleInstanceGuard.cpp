#include "app/SingleInstanceGuard.h"

#include "app/InstanceHandOver.h"
#include "app/LaunchArguments.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "platform/files/AppPaths.h"
#include "platform/net/SocketPeerCheck.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace mivato {
namespace {
constexpr auto lockName = "instance.lock";
constexpr auto socketName = "instance.sock";

std::optional<QByteArray> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString folder, QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (server_)
        server_->close();
}

QString SingleInstanceGuard::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime + '/' + AppPaths::bundleIdentifier;
    return AppPaths::dataFolderPath();
}

bool SingleInstanceGuard::allowsMultipleInstances(const std::optional<QByteArray>& value)
{
    if (!value)
        return false;
    const QByteArray lowered = value->toLower();
    return lowered != "" && lowered != "0" && lowered != "false" && lowered != "no";
}

QString SingleInstanceGuard::socketPath() const
{
    return folder_ + '/' + socketName;
}

QString SingleInstanceGuard::lockPath() const
{
    return folder_ + '/' + lockName;
}

SingleInstanceGuard::Result SingleInstanceGuard::run(const QStringList& arguments, HandOver handOver)
{
    if (isTestHost() || allowsMultipleInstances(environmentValue("MIVATO_ALLOW_MULTIPLE_INSTANCES")))
        return Result::proceed;
    return claim(arguments, QDir::currentPath(), handOver);
}

SingleInstanceGuard::Result SingleInstanceGuard::claim(
    const QStringList& arguments, const QString& workingDirectory, HandOver handOver)
{
    if (holding_)
        return Result::proceed;
    if (!AppPaths::makePrivateFolder(folder_)) {
        // Without a private folder there is nowhere safe for the lock and the
        // socket; running unguarded beats not running at all.
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("single-instance guard unavailable: cannot make the private folder %1").arg(folder_);
        return Result::proceed;
    }
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock is stale only when its holder is gone (the file system lock that
    // QLockFile also takes dies with the holder), never because of its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        holding_ = true;
        serve();
        return Result::proceed;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("single-instance guard unavailable: cannot create %1").arg(lockPath());
        lock_.reset();
        return Result::proceed;
    }
    lock_.reset();
    if (handOver == HandOver::none)
        return Result::yielded;
    return yieldTo(arguments, workingDirectory);
}

qint64 SingleInstanceGuard::holderPid() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    QLockFile probe(lockPath());
    // The winner writes its pid just after creating the file; give it a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (probe.getLockInfo(&pid, &host, &application) && pid > 0)
            return pid;
        QThread::msleep(10);
    }
    return 0;
}

SingleInstanceGuard::Result SingleInstanceGuard::yieldTo(const QStringList& arguments, const QString& workingDirectory)
{
    // The holder may still be starting and not listen yet; it may also have
    // gone meanwhile. Either way this copy ends after a bounded wait.
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    bool connected = false;
    while (!connected && waited.elapsed() < handOverWaitMs) {
        socket.connectToServer(socketPath());
        connected = socket.waitForConnected(200);
        if (!connected) {
            socket.abort();
            QThread::msleep(25);
        }
    }

    qCCritical(log::singleInstance).noquote()
        << QStringLiteral("another Mivato is already running (pid %1), yielding").arg(holderPid());

    if (!connected) {
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("the running Mivato did not answer; nothing was handed over");
        return Result::yielded;
    }
    const QStringList paths = LaunchArguments::localFilePaths(LaunchArguments::openedURLs(arguments, workingDirectory));
    socket.write(InstanceHandOver::encode(paths));
    const QDeadlineTimer deadline(handOverWaitMs);
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired())
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    if (socket.bytesToWrite() > 0)
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("the running Mivato did not take the hand-over: %1").arg(socket.errorString());
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(int(std::max<qint64>(deadline.remainingTime(), 0)));
    return Result::yielded;
}

void SingleInstanceGuard::serve()
{
    // The lock is ours, so a socket file left here belongs to a holder that died.
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath())) {
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("cannot serve hand-overs at %1: %2").arg(socketPath(), server_->errorString());
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            accept(socket);
    });
}

void SingleInstanceGuard::accept(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    try {
        verifySocketPeerUser(int(socket->socketDescriptor()));
    } catch (const PeerVerificationError& error) {
        qCCritical(log::singleInstance).noquote() << QStringLiteral("hand-over refused: %1").arg(error.what());
        socket->abort();
        socket->deleteLater();
        return;
    }

    auto received = std::make_shared<QByteArray>();
    auto finished = std::make_shared<bool>(false);
    auto drop = [socket, finished](const QString& why) {
        *finished = true;
        qCCritical(log::singleInstance).noquote() << QStringLiteral("hand-over dropped: %1").arg(why);
        socket->abort();
    };
    auto take = [socket, received, drop] {
        const QByteArray chunk = socket->readAll();
        if (received->size() + chunk.size() > InstanceHandOver::maxMessageBytes) {
            drop(QStringLiteral("message longer than %1 bytes").arg(InstanceHandOver::maxMessageBytes));
            return false;
        }
        received->append(chunk);
        return true;
    };
    connect(socket, &QLocalSocket::readyRead, socket, [take] { take(); });
    // The sender closes its end once everything is written: only then is the
    // message complete.
    connect(socket, &QLocalSocket::disconnected, this, [this, take, received, finished] {
        if (*finished)
            return;
        *finished = true;
        if (!take())
            return;
        QString problem;
        const std::optional<QStringList> paths = InstanceHandOver::decode(*received, problem);
        if (!paths) {
            qCCritical(log::singleInstance).noquote() << QStringLiteral("hand-over dropped: %1").arg(problem);
            return;
        }
        QList<QUrl> files;
        for (const QString& path : *paths)
            files.append(QUrl::fromLocalFile(path));
        emit activationRequested(files);
    });
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, [drop, finished] {
        if (!*finished)
            drop(QStringLiteral("the sender did not finish within %1 ms").arg(receiveTimeoutMs));
    });
    timeout->start(receiveTimeoutMs);
}
} // namespace mivato
