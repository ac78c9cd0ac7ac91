#include "app/SingleInstanceGuard.h"

#include "app/InstanceHandOver.h"
#include "app/LaunchArguments.h"
#include "base/EventLoopThread.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "platform/files/AppPaths.h"
#include "platform/net/SocketPeerCheck.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>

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

// The holder's listening end, on the guard's own thread: it reads every
// sender as its bytes arrive, so a sender's time limit measures the sender,
// and hands only whole, decoded lists to the GUI thread. The answer goes back
// once the receiver there has taken the files.
class SingleInstanceGuard::Server : public QObject {
public:
    Server(SingleInstanceGuard* owner, QString socketPath)
        : owner_(owner)
        , socketPath_(std::move(socketPath))
    {
    }

    bool listen()
    {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_->listen(socketPath_)) {
            qCCritical(log::singleInstance).noquote()
                << QStringLiteral("cannot serve hand-overs at %1: %2").arg(socketPath_, server_->errorString());
            return false;
        }
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = server_->nextPendingConnection())
                accept(socket);
        });
        return true;
    }

    void answer(quint64 id, qsizetype taken)
    {
        const QPointer<QLocalSocket> socket = waiting_.take(id);
        if (!socket || socket->state() != QLocalSocket::ConnectedState)
            return;
        socket->write(InstanceHandOver::encodeReply(taken));
        socket->disconnectFromServer();
    }

private:
    struct Reading {
        QByteArray received;
        bool finished = false;
    };

    void accept(QLocalSocket* socket)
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

        auto reading = std::make_shared<Reading>();
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(receiveTimeoutMs);
        const auto drop = [socket, reading, idle](const QString& why) {
            reading->finished = true;
            idle->stop();
            qCCritical(log::singleInstance).noquote() << QStringLiteral("hand-over dropped: %1").arg(why);
            socket->abort();
        };
        const auto take = [socket, reading, drop] {
            const QByteArray chunk = socket->readAll();
            if (reading->received.size() + chunk.size() > InstanceHandOver::maxMessageBytes) {
                drop(QStringLiteral("message longer than %1 bytes").arg(InstanceHandOver::maxMessageBytes));
                return false;
            }
            reading->received.append(chunk);
            return true;
        };
        const auto finish = [this, socket, reading, idle] {
            reading->finished = true;
            idle->stop();
            QString problem;
            const std::optional<QStringList> paths = InstanceHandOver::decode(reading->received, problem);
            reading->received.clear();
            if (!paths) {
                qCCritical(log::singleInstance).noquote() << QStringLiteral("hand-over dropped: %1").arg(problem);
                socket->abort();
                return;
            }
            QList<QUrl> files;
            files.reserve(paths->size());
            for (const QString& path : *paths)
                files.append(QUrl::fromLocalFile(path));
            const quint64 id = ++lastID_;
            waiting_.insert(id, socket);
            post(id, std::move(files));
        };
        connect(socket, &QLocalSocket::readyRead, this, [reading, idle, take, finish] {
            if (reading->finished || !take())
                return;
            idle->start();
            if (InstanceHandOver::isComplete(reading->received))
                finish();
        });
        connect(socket, &QLocalSocket::disconnected, this, [reading, take, finish] {
            if (!reading->finished && take())
                finish();
        });
        connect(idle, &QTimer::timeout, this, [reading, drop] {
            if (!reading->finished)
                drop(QStringLiteral("the sender sent nothing for %1 ms").arg(receiveTimeoutMs));
        });
        idle->start();
    }

    void post(quint64 id, QList<QUrl> files)
    {
        SingleInstanceGuard* owner = owner_;
        Server* server = this;
        // The guard deletes this server before it goes, so while the guard's
        // part runs the server is there to answer.
        QMetaObject::invokeMethod(
            owner,
            [owner, server, id, files = std::move(files)] {
                const qsizetype taken = owner->deliver(files);
                QMetaObject::invokeMethod(
                    server, [server, id, taken] { server->answer(id, taken); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    SingleInstanceGuard* owner_;
    const QString socketPath_;
    QLocalServer* server_ = nullptr;
    QHash<quint64, QPointer<QLocalSocket>> waiting_;
    quint64 lastID_ = 0;
};

SingleInstanceGuard::SingleInstanceGuard(QString folder, QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The server's sockets and timers belong to its thread: it is destroyed
    // there, after whatever it is doing, and only then is the thread ended.
    if (server_) {
        Server* server = server_;
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    }
    if (thread_)
        thread_->stop();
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
    // One message per full list, so no file is left out however many there are.
    const QStringList paths = LaunchArguments::localFilePaths(LaunchArguments::openedURLs(arguments, workingDirectory));
    qsizetype sent = 0;
    qsizetype taken = 0;
    bool announced = false;
    do {
        const QStringList part = paths.mid(sent, InstanceHandOver::maxFiles);
        const std::optional<qsizetype> answer = handOver(part, QDeadlineTimer(handOverWaitMs), announced);
        if (!answer)
            break;
        sent += part.size();
        taken += std::min(*answer, part.size());
    } while (sent < paths.size());

    if (taken == paths.size())
        return Result::yielded;
    const QString notice
        = Localized::string("The running Mivato did not take %@ of the %@ files; they are not in its queue.",
            { QString::number(paths.size() - taken), QString::number(paths.size()) });
    std::fputs((notice + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return Result::notTaken;
}

std::optional<qsizetype> SingleInstanceGuard::handOver(
    const QStringList& paths, const QDeadlineTimer& reachBy, bool& announced)
{
    // The holder may still be starting and not listen yet; it may also have
    // gone meanwhile. Either way this copy ends after a bounded wait.
    QLocalSocket socket;
    bool connected = false;
    while (!connected && !reachBy.hasExpired()) {
        socket.connectToServer(socketPath());
        connected = socket.waitForConnected(200);
        if (!connected) {
            socket.abort();
            QThread::msleep(25);
        }
    }
    // Once the holder answers (or never will), its pid is in the lock file.
    if (!announced) {
        announced = true;
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("another Mivato is already running (pid %1), yielding").arg(holderPid());
    }
    if (!connected) {
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("the running Mivato did not answer; nothing was handed over");
        return std::nullopt;
    }

    socket.write(InstanceHandOver::encode(paths));
    const QDeadlineTimer deadline(replyWaitMs);
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired())
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            break;
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() <= InstanceHandOver::maxReplyBytes && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        reply += socket.readAll();
    }
    const std::optional<qsizetype> taken = InstanceHandOver::decodeReply(reply);
    if (!taken)
        qCCritical(log::singleInstance).noquote()
            << QStringLiteral("the running Mivato did not take the hand-over: %1").arg(socket.errorString());
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return taken;
}

void SingleInstanceGuard::serve()
{
    // The lock is ours, so a socket file left here belongs to a holder that died.
    QLocalServer::removeServer(socketPath());
    thread_ = std::make_unique<EventLoopThread>(QStringLiteral("app.mivato.Mivato.instance-guard"));
    server_ = new Server(this, socketPath());
    server_->moveToThread(thread_->thread());
    Server* server = server_;
    // Listening before `claim` returns, so a copy started right after finds the socket.
    QMetaObject::invokeMethod(
        server, [server] { server->listen(); }, Qt::BlockingQueuedConnection);
}

qsizetype SingleInstanceGuard::deliver(const QList<QUrl>& files)
{
    const qsizetype taken = receiver_ ? receiver_(files) : 0;
    emit activationRequested(files);
    return taken;
}
} // namespace mivato
