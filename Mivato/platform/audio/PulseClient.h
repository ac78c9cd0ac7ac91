#pragma once
// The application's one connection to the PulseAudio server: a context on a
// threaded main loop of its own. It never spawns a server, and when the
// server goes away it connects again every 0.2 s until one answers. The
// capture, the device watcher and the cue player share it.
//
//     auto client = std::make_shared<PulseClient>();          // PULSE_SERVER or the default
//     auto devices = client->inputDevicesNow();                // blocking: not on the GUI thread
//     {
//         PulseClient::Lock lock(*client);                     // any libpulse call on our objects
//         pa_context* context = client->context();             // null while not connected
//     }
//
// Thread rule: libpulse calls on the context or its streams hold the loop
// lock (`Lock`) unless they run on the loop thread itself (callbacks,
// `runLater` jobs, listener calls), which always holds it. Blocking helpers
// (`inputDevicesNow`, `waitUntilReady`, `waitFor`) never run on the loop
// thread and never on the GUI thread. Hidden state: the loop, the context,
// the listeners and the reconnect timer.
#include "platform/audio/AudioInputDevice.h"
#include "platform/audio/DelayScheduler.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;
struct pa_operation;

namespace mivato {
class PulseClient {
public:
    // Told on the loop thread, with the lock held.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A connection is ready (the first one, or one after the server came back).
        virtual void contextReady(pa_context*) { }
        // The connection was lost; streams on it have failed.
        virtual void contextLost() { }
        // A subscribed change: `facility` and `operation` are the parts of the event type.
        virtual void subscriptionEvent(unsigned facility, unsigned operation, uint32_t index)
        {
            (void)facility, (void)operation, (void)index;
        }
    };

    class Lock {
    public:
        explicit Lock(const PulseClient& client);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
        bool locked_;
    };

    // `server` empty: what libpulse picks itself (PULSE_SERVER, then the default socket).
    explicit PulseClient(QByteArray server = {});
    ~PulseClient();
    PulseClient(const PulseClient&) = delete;
    PulseClient& operator=(const PulseClient&) = delete;

    pa_threaded_mainloop* loop() const { return loop_; }
    // Under the lock: the context when it is ready, else null.
    pa_context* context() const;
    // Under the lock: increases with every new ready connection.
    uint64_t generation() const { return generation_; }
    bool isLoopThread() const;

    // Blocks until a connection is ready or `timeoutSeconds` pass.
    bool waitUntilReady(double timeoutSeconds);
    // Under the lock: waits until `done` holds, or the connection it was
    // asked on is lost (then false). Operations' callbacks call `wake`.
    bool waitFor(const std::function<bool()>& done);
    // Under the lock or on the loop thread.
    void wake();

    // Under the lock or on the loop thread.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    // Runs `job` on the loop thread after `seconds`. Under the lock or on the loop thread.
    void runLater(double seconds, std::function<void()> job);
    // A scheduler on the loop thread, for timing rules that live there.
    DelayScheduler& loopScheduler() { return *loopScheduler_; }

    // Under the lock or on the loop thread: reads every source and the
    // server's default, and calls `done` on the loop thread with the list
    // in the server's order; none when the list cannot be read.
    void listInputDevices(std::function<void(std::optional<std::vector<AudioInputDevice>>)> done);
    // Blocking form; none when not connected or the list cannot be read.
    std::optional<std::vector<AudioInputDevice>> inputDevicesNow();

    struct Private;

private:
    pa_threaded_mainloop* loop_ = nullptr;
    std::unique_ptr<Private> d_;
    uint64_t generation_ = 0;
    std::unique_ptr<DelayScheduler> loopScheduler_;
};
} // namespace mivato
