#pragma once
// Keeps one copy of the application running per user. The copy that wins an
// atomic lock file holds it for its whole life and serves a local socket
// beside it; a later copy hands its file arguments to that socket and ends.
// Both live in a private folder: $XDG_RUNTIME_DIR/app.mivato.Mivato (mode
// 0700), or the data folder when there is no runtime folder.
//
//     QApplication app(argc, argv);
//     SingleInstanceGuard guard;
//     switch (guard.run(QCoreApplication::arguments().mid(1))) { ... }   // yielded: 0, notTaken: 1
//     guard.setReceiver([&](const QList<QUrl>& files) { return delegate.openURLs(files); });
//     QObject::connect(&guard, &SingleInstanceGuard::activationRequested, ...);
//
// The hand-over is strict: the peer must run under our user id, and the
// message is "activate" plus a bounded list of absolute paths (see
// InstanceHandOver). Anything else is dropped with a log line, and the holder
// keeps serving. The holder answers how many files it took, so a copy whose
// files were not all taken can say so instead of ending as if they were.
//
// Thread rule: made and used on the GUI thread. `run` and `claim` block for a
// bounded time while a yielding copy waits for the holder to answer. The
// holder reads and decodes on a thread of its own
// ("app.mivato.Mivato.instance-guard"), so a busy GUI thread neither slows a
// sender nor runs out its time; only the decoded list goes to the GUI thread,
// to the receiver and the signal.
#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QDeadlineTimer;

namespace mivato {
class EventLoopThread;

class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    enum class Result {
        proceed, // this copy runs: it holds the lock, or the guard is off
        yielded, // the running copy has been told and took every file; end this one with status 0
        notTaken, // some files were not taken (said on standard error); end this one with status 1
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

    // How long a yielding copy tries to reach the holder.
    static constexpr int handOverWaitMs = 5000;
    // How long a yielding copy waits for the holder's answer once its
    // message is out: the holder's GUI thread may be busy for a while.
    static constexpr int replyWaitMs = 60'000;
    // How long the holder waits for the next bytes of an unfinished message.
    static constexpr int receiveTimeoutMs = 5000;

    // Takes the files of each accepted hand-over on the GUI thread and
    // answers how many it took. Without one, none is taken.
    using Receiver = std::function<qsizetype(const QList<QUrl>& files)>;
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

signals:
    // On the holder, once per accepted hand-over, after the receiver: bring
    // the application forward; `files` are local file URLs in the sender's
    // order (maybe none).
    void activationRequested(const QList<QUrl>& files);

private:
    class Server;

    void serve();
    qsizetype deliver(const QList<QUrl>& files);
    Result yieldTo(const QStringList& arguments, const QString& workingDirectory);
    // The count the holder took of `paths`, or nothing when it did not
    // answer. The first to reach the holder (or give up) logs the yielding.
    std::optional<qsizetype> handOver(const QStringList& paths, const QDeadlineTimer& reachBy, bool& announced);
    qint64 holderPid() const;

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<EventLoopThread> thread_;
    Server* server_ = nullptr; // lives on thread_
    Receiver receiver_;
    bool holding_ = false;
};
} // namespace mivato
