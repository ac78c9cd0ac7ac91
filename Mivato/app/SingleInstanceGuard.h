#pragma once
// Keeps one copy of the application running per user. The copy that wins an
// atomic lock file holds it for its whole life and serves a local socket
// beside it; a later copy hands its file arguments to that socket and ends.
// Both live in a private folder: $XDG_RUNTIME_DIR/app.mivato.Mivato (mode
// 0700), or the data folder when there is no runtime folder.
//
//     QApplication app(argc, argv);
//     SingleInstanceGuard guard;
//     if (guard.run(QCoreApplication::arguments().mid(1)) == SingleInstanceGuard::Result::yielded)
//         return 0;
//     QObject::connect(&guard, &SingleInstanceGuard::activationRequested, ...);
//
// The hand-over is strict: the peer must run under our user id, and the
// message is "activate" plus a bounded list of absolute paths (see
// InstanceHandOver). Anything else is dropped with a log line, and the holder
// keeps serving.
//
// GUI thread. `run` and `claim` block for at most a few seconds while a
// yielding copy waits for the holder to answer; the holder's side works in
// the event loop.
#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace mivato {
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Result {
        proceed, // this copy runs: it holds the lock, or the guard is off
        yielded, // the running copy has been told; end this one with status 0
    };

    explicit SingleInstanceGuard(QString folder = defaultFolder(), QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // The start-up call. The guard is off under a test host and when
    // MIVATO_ALLOW_MULTIPLE_INSTANCES allows more copies; otherwise `claim`.
    // `arguments` are the command line without the program's name.
    // With `HandOver::none` a copy that finds another running ends without
    // contacting it (it was given nothing the running copy could use).
    enum class HandOver { activate, none };
    Result run(const QStringList& arguments, HandOver handOver = HandOver::activate);
    // Holds the lock and serves, or hands the file arguments (resolved
    // against `workingDirectory`) to the holder.
    Result claim(const QStringList& arguments, const QString& workingDirectory, HandOver handOver = HandOver::activate);

    bool isHolder() const { return holding_; }
    QString socketPath() const;
    QString lockPath() const;

    // $XDG_RUNTIME_DIR/app.mivato.Mivato, else the data folder.
    static QString defaultFolder();
    // The switch's table: absent, "", "0", "false" and "no" (in any case)
    // keep the guard on; every other value turns it off.
    static bool allowsMultipleInstances(const std::optional<QByteArray>& value);

    // How long a yielding copy waits for the holder to answer.
    static constexpr int handOverWaitMs = 5000;
    // How long the holder gives one sender to finish its message.
    static constexpr int receiveTimeoutMs = 5000;

signals:
    // On the holder, once per accepted hand-over: bring the application
    // forward; `files` are local file URLs in the sender's order (maybe none).
    void activationRequested(const QList<QUrl>& files);

private:
    void serve();
    void accept(QLocalSocket* socket);
    Result yieldTo(const QStringList& arguments, const QString& workingDirectory);
    qint64 holderPid() const;

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool holding_ = false;
};
} // namespace mivato
