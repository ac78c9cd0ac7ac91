#include "platform/net/UnixSocketServer.h"

#include "common/MCPWorkerThread.h"
#include "platform/files/AppPaths.h"
#include "platform/net/SocketPeerCheck.h"
#include "platform/net/SocketServerError.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace mivato {

struct UnixSocketServer::State {
    Options options;
    ConnectionHandler onConnection;
    RejectionHandler onRejection;
    BusyHandler onBusy;
    // Shared with the connection threads, which may outlive the server.
    std::shared_ptr<std::atomic<int>> open = std::make_shared<std::atomic<int>>(0);
    mutable std::mutex lock;
    int listenDescriptor = -1;
    std::optional<pthread_t> acceptThread;
};

namespace {
constexpr int backlog = 128;

sockaddr_un addressFor(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

// Clears the way for binding: a file that is no socket, or a socket nobody
// answers on, goes; a socket with a live server behind it stays.
void clearStaleSocket(const std::string& path, const QString& shownPath)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) != 0)
        return;
    if (S_ISSOCK(status.st_mode)) {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (probe >= 0) {
            const sockaddr_un address = addressFor(path);
            const bool answered = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            const int error = errno;
            ::close(probe);
            if (answered)
                throw SocketServerError(SocketServerError::Kind::socketInUse, shownPath, 0);
            if (error != ECONNREFUSED && error != ENOENT)
                return; // let bind report it
        }
    }
    ::unlink(path.c_str());
}

// Counts a connection as open for as long as its handler runs, or until it
// is shut down to make room for another.
class OpenConnection {
public:
    OpenConnection(std::shared_ptr<std::atomic<int>> open, std::shared_ptr<UnixSocketConnection> connection)
        : open_(std::move(open))
        , connection_(std::move(connection))
    {
    }
    OpenConnection(const OpenConnection&) = delete;
    OpenConnection& operator=(const OpenConnection&) = delete;
    ~OpenConnection() { release(); }

    // Takes the connection off the count once, whoever comes first.
    void release()
    {
        if (!released_.exchange(true))
            --*open_;
    }
    bool isReleased() const { return released_; }
    // The connection while its handler still has it.
    std::shared_ptr<UnixSocketConnection> connection() const { return connection_.lock(); }

private:
    std::shared_ptr<std::atomic<int>> open_;
    std::weak_ptr<UnixSocketConnection> connection_;
    std::atomic<bool> released_ = false;
};

// The open connections, for the accept thread to find the longest waiting.
struct OpenConnections {
    std::mutex lock;
    std::vector<std::weak_ptr<OpenConnection>> entries;

    void add(const std::shared_ptr<OpenConnection>& entry)
    {
        const std::lock_guard guard(lock);
        std::erase_if(entries, [](const std::weak_ptr<OpenConnection>& weak) { return weak.expired(); });
        entries.push_back(entry);
    }

    // Shuts down the connection that has waited longest for its peer, when
    // that is at least `limit`, and takes it off the count.
    bool shutDownLongestWaiting(std::chrono::milliseconds limit)
    {
        const auto now = std::chrono::steady_clock::now();
        std::shared_ptr<OpenConnection> chosen;
        std::shared_ptr<UnixSocketConnection> chosenConnection;
        std::chrono::steady_clock::time_point oldest = now - limit;
        {
            const std::lock_guard guard(lock);
            for (const auto& weak : entries) {
                const auto entry = weak.lock();
                if (!entry || entry->isReleased())
                    continue;
                const auto connection = entry->connection();
                if (!connection)
                    continue;
                const auto since = connection->waitingSince();
                if (since && *since <= oldest) {
                    oldest = *since;
                    chosen = entry;
                    chosenConnection = connection;
                }
            }
        }
        if (!chosen)
            return false;
        chosenConnection->shutDown();
        chosen->release();
        return true;
    }
};

struct Acceptance {
    UnixSocketServer::ConnectionHandler onConnection;
    UnixSocketServer::RejectionHandler onRejection;
    UnixSocketServer::BusyHandler onBusy;
    std::string expectedExecutable;
    int maxConnections;
    std::chrono::milliseconds idleLimit;
    std::shared_ptr<std::atomic<int>> open;
    std::shared_ptr<OpenConnections> connections = std::make_shared<OpenConnections>();
};

void acceptLoop(int listenDescriptor, const Acceptance& state)
{
    const auto& onConnection = state.onConnection;
    const int maxConnections = state.maxConnections;
    for (;;) {
        const int descriptor = ::accept4(listenDescriptor, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // stop shut the socket down
        }
        try {
            verifySocketPeer(descriptor, state.expectedExecutable);
        } catch (const PeerVerificationError& error) {
            ::close(descriptor);
            state.onRejection(error);
            continue;
        }
        auto connection = std::make_shared<UnixSocketConnection>(descriptor);
        if (const int open = ++*state.open;
            open > maxConnections && !state.connections->shutDownLongestWaiting(state.idleLimit)) {
            --*state.open;
            if (state.onBusy)
                state.onBusy(*connection, open - 1);
            continue; // the connection closes here, with its last owner
        }
        auto counted = std::make_shared<OpenConnection>(state.open, connection);
        state.connections->add(counted);
        // The accept thread never waits for a connection.
        try {
            MCPWorkerThread::start("mcp-sock-conn", [connection, counted, onConnection]() mutable {
                onConnection(std::move(connection));
                // The peer's descriptor closes before the slot frees up.
                connection.reset();
                counted.reset();
            });
        } catch (const std::system_error&) {
            // Out of threads: this peer is dropped (the connection closes with
            // its last owner); the server keeps accepting.
        }
    }
}
} // namespace

UnixSocketServer::UnixSocketServer(
    Options options, ConnectionHandler onConnection, RejectionHandler onRejection, BusyHandler onBusy)
    : state_(std::make_unique<State>())
{
    state_->options = std::move(options);
    state_->onConnection = std::move(onConnection);
    state_->onRejection = std::move(onRejection);
    state_->onBusy = std::move(onBusy);
}

UnixSocketServer::~UnixSocketServer()
{
    stop();
}

QString UnixSocketServer::socketPath() const
{
    return state_->options.folder + "/" + state_->options.fileName;
}

bool UnixSocketServer::isListening() const
{
    std::lock_guard guard(state_->lock);
    return state_->listenDescriptor >= 0;
}

int UnixSocketServer::openConnections() const
{
    return *state_->open;
}

void UnixSocketServer::start()
{
    using Kind = SocketServerError::Kind;
    const QString folder = state_->options.folder;
    const QString shownPath = socketPath();
    const std::string path = QFile::encodeName(shownPath).toStdString();

    errno = 0;
    if (!AppPaths::makePrivateFolder(folder))
        throw SocketServerError(Kind::directoryUnavailable, folder, errno ? errno : ENOTDIR);
    // The address holds the path and its terminating zero.
    constexpr long capacity = long(sizeof(sockaddr_un::sun_path));
    if (const long length = long(path.size()); length + 1 > capacity)
        throw SocketServerError(Kind::socketPathTooLong, shownPath, 0, length, capacity - 1);
    clearStaleSocket(path, shownPath);

    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        throw SocketServerError(Kind::socketCreationFailed, {}, errno);
    const sockaddr_un address = addressFor(path);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw SocketServerError(Kind::bindFailed, shownPath, error);
    }
    if (::chmod(path.c_str(), 0600) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(path.c_str());
        throw SocketServerError(Kind::permissionFailed, shownPath, error);
    }
    if (::listen(descriptor, backlog) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(path.c_str());
        throw SocketServerError(Kind::listenFailed, {}, error);
    }
    {
        std::lock_guard guard(state_->lock);
        state_->listenDescriptor = descriptor;
    }
    try {
        state_->acceptThread = MCPWorkerThread::startJoinable("mcp-sock-accept",
            [descriptor,
                acceptance = Acceptance { state_->onConnection, state_->onRejection, state_->onBusy,
                    state_->options.expectedPeerExecutable, state_->options.maxConnections, state_->options.idleLimit,
                    state_->open }] { acceptLoop(descriptor, acceptance); });
    } catch (const std::system_error& error) {
        {
            std::lock_guard guard(state_->lock);
            state_->listenDescriptor = -1;
        }
        ::close(descriptor);
        ::unlink(path.c_str());
        throw SocketServerError(Kind::listenFailed, {}, error.code().value());
    }
}

void UnixSocketServer::stop()
{
    int descriptor = -1;
    {
        std::lock_guard guard(state_->lock);
        std::swap(descriptor, state_->listenDescriptor);
    }
    if (descriptor < 0)
        return;
    // close alone does not wake a thread waiting in accept on Linux.
    ::shutdown(descriptor, SHUT_RDWR);
    if (state_->acceptThread) {
        MCPWorkerThread::join(*state_->acceptThread);
        state_->acceptThread.reset();
    }
    ::close(descriptor);
    ::unlink(QFile::encodeName(socketPath()).constData());
}

} // namespace mivato
