#pragma once
// The application's end of the socket the bridge forwards tool calls over:
// "mcp.sock" in the data folder, length-prefixed frames, one call at a time
// per connection, any number of connections.
//
//     MCPSocketServer server(folder, [](const MCPWireRequest& request, std::shared_ptr<MCPCallSlot> slot) {
//         ... start the call; report progress into the slot and finish it with the response
//     });
//     server.start();   // throws SocketServerError
//     server.stop();    // also on destruction; running calls still answer
//
// The request handler runs on the connection thread and must return at once:
// the connection thread then waits on the slot and writes the call's progress
// and its one response. A cancellation frame (always on a connection of its
// own) runs the call's cancel action and silences the call: no more progress
// and no response.
//
// Bounded for hostile peers: at most `maxConnections` open at once (when one
// more arrives, the connection idle longest makes room if it has had no
// whole frame for `idleLimit`; otherwise the newcomer is answered "busy" and
// closed), at most `bufferedBytes` held in unhandled frames across
// all of them, each frame whole within `frameTimeout` of being awaited, and a
// peer that hangs up cancels its running call and the calls it queued.
// Refused peers are logged at most once a minute.
//
// start and stop on the main thread; the rest on the server's own threads.
#include "mcp/MCPBufferBudget.h"
#include "mcp/MCPCallSlot.h"
#include "platform/net/UnixSocketServer.h"

#include "MCPWireRequest.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace mivato {
class MCPActiveCallRegistry;

class MCPSocketServer {
public:
    using RequestHandler = std::function<void(const MCPWireRequest&, std::shared_ptr<MCPCallSlot>)>;

    struct Limits {
        int maxConnections = 32;
        // One frame of the wire's largest size and room for the others' small ones.
        std::size_t bufferedBytes = 96u * 1024 * 1024;
        std::chrono::milliseconds frameTimeout = std::chrono::seconds(30);
        std::chrono::milliseconds idleLimit = std::chrono::seconds(10);
    };

    // What a peer turned away for want of room hears, in the interface language.
    static QString busyText();

    // `expectedPeerExecutable` is the only program let in: the installed
    // bridge beside the application unless a test names another.
    MCPSocketServer(QString socketFolder, RequestHandler handler, std::string expectedPeerExecutable);
    MCPSocketServer(QString socketFolder, RequestHandler handler, std::string expectedPeerExecutable, Limits limits);
    ~MCPSocketServer();

    void start();
    void stop();

    QString socketPath() const;
    bool isListening() const;
    // What the limits bound, as they stand now.
    int openConnections() const;
    std::size_t bufferedBytes() const;

private:
    std::shared_ptr<MCPActiveCallRegistry> calls_;
    std::shared_ptr<MCPBufferBudget> budget_;
    std::unique_ptr<UnixSocketServer> server_;
};
} // namespace mivato
