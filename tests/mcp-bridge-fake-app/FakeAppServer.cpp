// Listens on the application's MCP socket and answers tool calls as the tool's
// name says. Configured by the environment, so that it also works when the
// bridge starts it as "Mivato":
//   MIVATO_FAKE_SOCKET         socket path (its folder is made)
//   MIVATO_FAKE_LOG            JSON Lines of what happened: {"event":"listening","pid":..},
//                              {"event":"frame","frame":..}, {"event":"closed","requestID":..}
//   MIVATO_FAKE_BIND_DELAY_MS  wait before binding
//   MIVATO_FAKE_LIFETIME_MS    exit after this long (default 60000)
// Tools: echo, progress {count, messages, gapMs}, wait {ms}, progress_then_wait {ms},
// delay {ms}, version_mismatch, frame_too_large_error, huge_header, close,
// garbage, big {size}, split, deep {depth} (a result of arrays nested that deep),
// bad_number, bad_utf8, nul_tail (a response whose JSON does not decode).
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireError.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "common/WriteAll.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {

std::mutex logMutex;
// Set once in main before the first connection thread starts and only read after that, so logEvent
// may test it without holding logMutex.
std::string logPath;

// Opens, appends to and closes the file for each event, so a line has reached the file by the time
// the call returns and a test polling the log can see it.
void logEvent(const nlohmann::json& event)
{
    if (logPath.empty())
        return;
    // Connections are served on threads of their own; the lock keeps their lines from mixing.
    const std::lock_guard lock(logMutex);
    std::ofstream(logPath, std::ios::app) << event.dump() << '\n';
}

std::mutex cancelMutex;
std::condition_variable cancelSignal;
// IDs are added and not removed, so a cancellation that arrives before its call starts waiting
// still counts. A request that reuses a cancelled ID is seen as cancelled at once.
std::set<std::string> cancelledIDs;

// Returns true as soon as the ID is in cancelledIDs and false once the limit has passed. The
// predicate runs before the first sleep and again after each wake, because notify_all also wakes
// calls whose own ID was not cancelled.
bool waitForCancellation(const std::string& wireID, std::chrono::milliseconds limit)
{
    std::unique_lock lock(cancelMutex);
    return cancelSignal.wait_for(lock, limit, [&] { return cancelledIDs.count(wireID) > 0; });
}

// An unset and an empty variable both give the fallback; text that does not start with a number
// gives 0, as atol does.
long envNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atol(text) : fallback;
}

bool sendAll(int fd, std::string_view bytes)
{
    return writeAll(fd, bytes.data(), bytes.size());
}

std::string frame(const MCPWireOutboundFrame& outbound)
{
    return MCPWireFraming::encode(mcpJSONEncoder().encode(outbound));
}

std::string response(const std::string& wireID, MCPValue result)
{
    return frame({ MCPWireResponse::result(wireID, std::move(result)) });
}

std::string progress(const std::string& wireID, double fraction, std::optional<std::string> message = std::nullopt)
{
    return frame({ MCPWireProgress { wireID, fraction, std::move(message) } });
}

// The fallback also stands in for an argument that is present but has no integer value.
std::int64_t intArgument(const MCPValue& arguments, const char* name, std::int64_t fallback)
{
    const MCPValue* value = arguments.member(name);
    return value && value->intValue() ? *value->intValue() : fallback;
}

// Answers one request on its own connection and leaves closing to serve, so a tool that sends
// nothing shows up at the other end as a bare hang-up. Send results are ignored: if the bridge has
// gone, the tool still runs to its end.
void answer(int fd, const MCPWireRequest& request)
{
    const std::string& id = request.requestID;
    const MCPValue& arguments = request.arguments;
    const std::string& tool = request.tool;
    if (tool == "echo") {
        sendAll(fd, response(id, MCPValue::object({ { "request", MCPValue::fromJson(request.toJson()) } })));
    } else if (tool == "progress") {
        const auto count = intArgument(arguments, "count", 3);
        const MCPValue* messages = arguments.member("messages");
        // Without a gap, all frames go out in one write.
        const auto gap = std::chrono::milliseconds(intArgument(arguments, "gapMs", 0));
        std::string burst;
        // With no gap this does nothing and burst keeps growing. With a gap it sends what has
        // gathered and clears it, so no frame goes out twice.
        const auto flush = [&] {
            if (gap.count() == 0)
                return;
            sendAll(fd, burst);
            burst.clear();
            std::this_thread::sleep_for(gap);
        };
        for (std::int64_t step = 1; step <= count; ++step) {
            std::optional<std::string> message;
            if (messages && messages->boolValue().value_or(false))
                message = "step " + std::to_string(step);
            // A count of 4 gives 0.25, 0.5, 0.75 and 1. A count of 0 skips the loop, so nothing is
            // divided by it and only the response is sent.
            burst += progress(id, double(step) / double(count), message);
            flush();
        }
        // After a gap burst is empty here and the last write holds the response alone; without
        // one, a count of 3 makes a single write of four frames.
        burst += response(id, MCPValue::object({ { "done", true } }));
        sendAll(fd, burst);
    } else if (tool == "wait" || tool == "progress_then_wait") {
        if (tool == "progress_then_wait")
            sendAll(fd, progress(id, 0.25, "started"));
        // The cancellation comes in on another connection and so on another thread; it reaches
        // this one through cancelledIDs.
        const bool cancelled = waitForCancellation(id, std::chrono::milliseconds(intArgument(arguments, "ms", 10000)));
        // Answers even a cancelled call: the bridge is the one that must stay silent.
        sendAll(fd, progress(id, 0.75) + response(id, MCPValue::object({ { "cancelled", cancelled } })));
    } else if (tool == "delay") {
        std::this_thread::sleep_for(std::chrono::milliseconds(intArgument(arguments, "ms", 100)));
        sendAll(fd, response(id, MCPValue::object({ { "delayed", true } })));
    } else if (tool == "version_mismatch") {
        sendAll(fd, frame({ MCPWireResponse::error(id, MCPWireError::versionMismatch(4, 5)) }));
    } else if (tool == "frame_too_large_error") {
        sendAll(fd, frame({ MCPWireResponse::error(id, MCPWireError::frameTooLarge(100, 50)) }));
    } else if (tool == "huge_header") {
        // The length is given because the bytes contain zeros; built from the literal alone, the
        // string would end after its first byte.
        sendAll(fd, std::string("\x04\x00\x00\x01", 4));
        // Keeps the connection open, so that for five seconds the bridge has only the header to go
        // by and no hang-up.
        std::this_thread::sleep_for(5s);
    } else if (tool == "garbage") {
        // The framing is correct and the payload is valid JSON, but it has none of the members a
        // reply carries.
        sendAll(fd, MCPWireFraming::encode("{}"));
    } else if (tool == "bad_number" || tool == "bad_utf8" || tool == "nul_tail") {
        // Replies whose JSON does not decode, written as bytes.
        const std::string head = R"({"kind":"response","payload":{"requestID":")" + id + R"(","result":)";
        // The head leaves two objects open, so each tail closes its own value and then adds "}}".
        // 1e400 is beyond the range of a double; \xe9 opens a three-byte UTF-8 sequence that the
        // quote cuts short; the last tail is 9 bytes long, counting the NUL in its middle.
        if (tool == "bad_number")
            sendAll(fd, MCPWireFraming::encode(head + R"({"n":1e400}}})"));
        else if (tool == "bad_utf8")
            sendAll(fd, MCPWireFraming::encode(head + "{\"text\":\"caf\xe9\"}}}"));
        else
            sendAll(fd, MCPWireFraming::encode(head + std::string("{}}}\0tail", 9)));
        // Puts a pause between the reply and the hang-up, so the two do not arrive together.
        std::this_thread::sleep_for(200ms);
    } else if (tool == "big") {
        const auto size = intArgument(arguments, "size", 1 << 20);
        sendAll(fd, response(id, MCPValue::object({ { "text", std::string(std::size_t(size), 'x') } })));
    } else if (tool == "deep") {
        // Written as text: building the value would recurse as deeply as the
        // reader under test.
        const auto depth = std::size_t(intArgument(arguments, "depth", 100000));
        // A depth of 2 gives the result [[]]; the closing "}}" ends the payload and the frame.
        sendAll(fd,
            MCPWireFraming::encode(R"({"kind":"response","payload":{"requestID":")" + id + R"(","result":)"
                + std::string(depth, '[') + std::string(depth, ']') + "}}"));
    } else if (tool == "split") {
        // One write per byte, a millisecond apart, makes the reader put the frame together from
        // many partial reads.
        for (const char byte : response(id, MCPValue::object({ { "split", true } }))) {
            sendAll(fd, std::string_view(&byte, 1));
            std::this_thread::sleep_for(1ms);
        }
    }
    // "close" and unknown tools: hang up without a response.
}

// Runs on a thread of its own for each connection and handles exactly one frame, a request or a
// cancellation; bytes after that frame are not looked at. Each way out of the function closes the
// descriptor.
void serve(int fd)
{
    std::string buffer;
    char chunk[65536];
    std::optional<MCPWireFraming::Frame> received;
    // A frame may arrive in pieces, so decoding is tried again after every read until the buffer
    // holds a whole one.
    while (!(received = MCPWireFraming::decode(buffer))) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        // End of stream and a read error are treated alike: a peer that leaves before completing a
        // frame adds nothing to the log.
        if (count <= 0) {
            ::close(fd);
            return;
        }
        buffer.append(chunk, std::size_t(count));
    }
    const auto json = mcpJSONDecoder().decode(received->payload);
    // Logged before the frame is acted on, so a test that has received the reply will find the
    // frame in the log.
    logEvent({ { "event", "frame" }, { "frame", json } });
    const auto inbound = MCPWireInboundFrame::fromJson(json);
    if (const auto* cancellation = inbound.cancellation()) {
        {
            // The inner block releases the mutex before notify_all, so that a woken call can take
            // it straight away.
            const std::lock_guard lock(cancelMutex);
            cancelledIDs.insert(cancellation->requestID);
        }
        cancelSignal.notify_all();
    } else {
        // The "closed" event is written before the descriptor is closed, so it is in the log when
        // the bridge sees the hang-up. Cancellations log no such event.
        answer(fd, *inbound.request());
        logEvent({ { "event", "closed" }, { "requestID", inbound.request()->requestID } });
    }
    ::close(fd);
}

} // namespace

// Exits with 2 when no socket path is set and with 3 when binding or listening fails; otherwise it
// serves until the lifetime thread ends the process with 0.
int main()
{
    // Writing to a connection the bridge has dropped would otherwise kill the whole process, with
    // every other call in it; now only that write fails.
    std::signal(SIGPIPE, SIG_IGN);
    const char* socketPath = std::getenv("MIVATO_FAKE_SOCKET");
    if (!socketPath)
        return 2;
    if (const char* path = std::getenv("MIVATO_FAKE_LOG"))
        logPath = path;
    const auto lifetime = std::chrono::milliseconds(envNumber("MIVATO_FAKE_LIFETIME_MS", 60000));
    // Started before the bind delay, which therefore counts towards the lifetime. _exit skips
    // static destructors, which would otherwise destroy the mutexes and the log path while
    // detached threads may still use them.
    std::thread([lifetime] {
        std::this_thread::sleep_for(lifetime);
        ::_exit(0);
    }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(envNumber("MIVATO_FAKE_BIND_DELAY_MS", 0)));

    // A socket file left at this path would make bind fail, so it is removed first.
    std::filesystem::create_directories(std::filesystem::path(socketPath).parent_path());
    ::unlink(socketPath);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than sun_path holds; since address starts as zeros, the path
    // stays terminated.
    std::strncpy(address.sun_path, socketPath, sizeof address.sun_path - 1);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0)
        return 3;
    // Logged only after listen has succeeded, so whoever waits for this event can connect without
    // being refused.
    logEvent({ { "event", "listening" }, { "pid", ::getpid() } });
    for (;;) {
        // Each connection gets its own thread because a cancellation has to be read while the call
        // it cancels is still waiting. A failed accept is simply tried again.
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            std::thread(serve, connection).detach();
    }
}
