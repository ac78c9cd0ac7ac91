#pragma once
// A Unix-domain stream socket in a private folder (0700, the socket 0600) that
// lets in only peers passing verifySocketPeer and serves each on a thread of
// its own.
//
//     UnixSocketServer server({ folder, "mcp.sock", helperPath },
//         [](std::shared_ptr<UnixSocketConnection> connection) { ... },   // connection thread
//         [](const PeerVerificationError& error) { ... });                 // accept thread
//     server.start();   // throws SocketServerError
//     ...
//     server.stop();    // also on destruction
//
// A socket file left at the path by an earlier run is replaced, but only once
// connecting to it is refused: while another server answers there, start
// fails with socketInUse rather than cutting that server off.
//
// start and stop belong to one thread (the main thread). The handlers run on
// the accept thread ("mcp-sock-accept") and the connection threads
// ("mcp-sock-conn"), each with a 1 MiB stack; a connection thread outlives
// stop until its handler returns, so the handlers must own what they use.
// At most `maxConnections` are open at once, so idle peers cannot make the
// server spawn threads without end. When one more arrives, the connection
// that has waited longest for its peer is shut down to make room, provided
// it has waited at least `idleLimit` (the handlers say when a connection
// waits, UnixSocketConnection::markWaiting); otherwise the newcomer is
// handed to onBusy, which may write it a last word, and closed.
#include "platform/net/PeerVerificationError.h"
#include "platform/net/UnixSocketConnection.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace mivato {
class UnixSocketServer {
public:
    struct Options {
        QString folder;
        QString fileName;
        std::string expectedPeerExecutable;
        int maxConnections = 32;
        std::chrono::milliseconds idleLimit = std::chrono::seconds(10);
    };
    using ConnectionHandler = std::function<void(std::shared_ptr<UnixSocketConnection>)>;
    using RejectionHandler = std::function<void(const PeerVerificationError&)>;
    // Runs on the accept thread, so it must not wait for the peer.
    using BusyHandler = std::function<void(UnixSocketConnection& refused, int openConnections)>;

    UnixSocketServer(
        Options options, ConnectionHandler onConnection, RejectionHandler onRejection, BusyHandler onBusy = {});
    ~UnixSocketServer();
    UnixSocketServer(const UnixSocketServer&) = delete;
    UnixSocketServer& operator=(const UnixSocketServer&) = delete;

    void start();
    // Closes the listening socket, waits for the accept thread and removes the
    // socket file. Open connections go on. Does nothing when not listening.
    void stop();

    QString socketPath() const;
    bool isListening() const;
    // Connections whose handler has not returned yet, also after stop; one
    // shut down to make room no longer counts.
    int openConnections() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
