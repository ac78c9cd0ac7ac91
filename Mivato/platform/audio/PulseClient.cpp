/*
 * Runs the connection as a small state machine on the loop thread: connect makes a context,
 * stateChanged reacts when it becomes ready or fails, and runLater timers start the next attempt
 * and release old contexts. A device listing sends two requests and joins their answers in settle,
 * while a lost connection answers the open listings with none. Threads outside the loop take Lock,
 * sleep in waitFor and are woken by a signal to check their condition again.
 */
#include "platform/audio/PulseClient.h"
#include "base/Log.h"

#include <algorithm>
#include <chrono>
#include <pulse/pulseaudio.h>
#include <set>
#include <thread>

namespace mivato {
namespace {
constexpr double reconnectDelay = 0.2;

// Owned by its libpulse time event, which hands it to destroyTimer when the event goes away,
// whether or not it fired.
struct TimerJob {
    std::function<void()> job;
};

void runTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* userdata)
{
    // Take the job out first: freeing the event destroys its TimerJob.
    std::function<void()> job = std::move(static_cast<TimerJob*>(userdata)->job);
    api->time_free(event);
    if (job)
        job();
}

void destroyTimer(pa_mainloop_api*, pa_time_event*, void* userdata)
{
    delete static_cast<TimerJob*>(userdata);
}

double monotonicSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct RawSource {
    uint32_t index = 0;
    QString name;
    QString description;
    bool isMonitor = false;
    QString deviceClass;
};
} // namespace

struct PulseClient::Private {
    struct Listing {
        std::optional<QString> defaultSource;
        std::vector<RawSource> sources;
        int pending = 2;
        bool failed = false;
        std::function<void(std::optional<std::vector<AudioInputDevice>>)> done;
    };

    PulseClient* owner = nullptr;
    QByteArray server;
    pa_context* context = nullptr;
    bool ready = false;
    bool shuttingDown = false;
    bool reconnectPending = false;
    std::vector<Listener*> listeners;
    // Listings whose `done` has not been called yet; leaving this set keeps `done` from running
    // twice.
    std::set<std::shared_ptr<Listing>> listings;

    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(owner->loop_); }

    void connect()
    {
        if (shuttingDown)
            return;
        context = pa_context_new(api(), "Mivato");
        pa_context_set_state_callback(context, &Private::stateChanged, this);
        pa_context_set_subscribe_callback(context, &Private::subscribed, this);
        if (pa_context_connect(
                context, server.isEmpty() ? nullptr : server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr)
            < 0) {
            // Does nothing if the state callback already dropped this context during the connect
            // call.
            dropContext();
            scheduleReconnect();
        }
    }

    void dropContext()
    {
        if (!context)
            return;
        pa_context* old = context;
        context = nullptr;
        // Disconnecting moves the context to the terminated state, which would otherwise come back
        // into stateChanged as another loss.
        pa_context_set_state_callback(old, nullptr, nullptr);
        pa_context_set_subscribe_callback(old, nullptr, nullptr);
        pa_context_disconnect(old);
        // Not released inside its own callback: the loop lets go of it on the next turn.
        owner->runLater(0, [old] { pa_context_unref(old); });
    }

    // A failed connect may report itself twice (its state callback and its
    // return value); one retry is ever pending.
    void scheduleReconnect()
    {
        if (shuttingDown || reconnectPending)
            return;
        reconnectPending = true;
        owner->runLater(reconnectDelay, [this] {
            reconnectPending = false;
            if (!context)
                connect();
        });
    }

    void finishListings()
    {
        // The set is emptied before any `done` runs, so a callback may start a new listing without
        // disturbing this loop, and a late answer finds its listing gone in settle.
        auto pendingListings = std::move(listings);
        listings.clear();
        for (const auto& listing : pendingListings)
            listing->done(std::nullopt);
    }

    static void stateChanged(pa_context* context, void* userdata)
    {
        auto* self = static_cast<Private*>(userdata);
        if (context != self->context)
            return;
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            self->ready = true;
            // A waitFor begun on generation 1 sees 2 after this and gives up, as its answer
            // belonged to the old connection.
            ++self->owner->generation_;
            const auto listeners = self->listeners;
            for (Listener* listener : listeners)
                listener->contextReady(context);
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: {
            // Tells a lost connection from a failed attempt: while the server is down each retry
            // ends here too, but only the loss itself is logged and passed to the listeners.
            const bool wasReady = self->ready;
            self->ready = false;
            if (wasReady)
                qCInfo(log::audio).noquote() << QStringLiteral("audio server connection lost: %1")
                                                    .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context))));
            self->finishListings();
            self->dropContext();
            if (wasReady) {
                const auto listeners = self->listeners;
                for (Listener* listener : listeners)
                    listener->contextLost();
            }
            self->scheduleReconnect();
            break;
        }
        default:
            break;
        }
        pa_threaded_mainloop_signal(self->owner->loop_, 0);
    }

    // connect installs this callback but asks for no events, so each new context stays quiet until
    // pa_context_subscribe is called on it. The type holds two parts: 0x21 splits into facility 1
    // (a source) and operation 0x20 (removed).
    static void subscribed(pa_context*, pa_subscription_event_type_t type, uint32_t index, void* userdata)
    {
        auto* self = static_cast<Private*>(userdata);
        const auto listeners = self->listeners;
        for (Listener* listener : listeners)
            listener->subscriptionEvent(
                type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK, type & PA_SUBSCRIPTION_EVENT_TYPE_MASK, index);
    }

    struct ListingCall {
        Private* self;
        std::shared_ptr<Listing> listing;
    };

    void settle(const std::shared_ptr<Listing>& listing)
    {
        // Pending goes from 2 to 1 on the first answer and to 0 on the second, in either order. A
        // listing no longer in the set was already answered by finishListings.
        if (--listing->pending > 0 || !listings.count(listing))
            return;
        listings.erase(listing);
        if (listing->failed) {
            listing->done(std::nullopt);
            return;
        }
        std::vector<AudioInputDevice> devices;
        for (const RawSource& source : listing->sources) {
            AudioInputDevice device;
            device.id = source.index;
            device.uid = source.name;
            device.name = source.description.isEmpty() ? source.name : source.description;
            device.isDefault = listing->defaultSource && *listing->defaultSource == source.name;
            device.transportType = AudioInputDevice::sourceTransportType(source.isMonitor, source.deviceClass);
            devices.push_back(std::move(device));
        }
        listing->done(std::move(devices));
    }

    static void serverInfo(pa_context*, const pa_server_info* info, void* userdata)
    {
        std::unique_ptr<ListingCall> call(static_cast<ListingCall*>(userdata));
        if (!info)
            call->listing->failed = true;
        else if (info->default_source_name)
            call->listing->defaultSource = QString::fromUtf8(info->default_source_name);
        call->self->settle(call->listing);
    }

    // Called once per source with eol 0 and then a last time with a non-zero eol, so the call
    // object has to live until then; a negative eol means the list failed.
    static void sourceInfo(pa_context*, const pa_source_info* info, int eol, void* userdata)
    {
        auto* call = static_cast<ListingCall*>(userdata);
        if (eol == 0 && info) {
            RawSource source;
            source.index = info->index;
            source.name = QString::fromUtf8(info->name);
            source.description = QString::fromUtf8(info->description ? info->description : "");
            source.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
            if (const char* deviceClass = pa_proplist_gets(info->proplist, PA_PROP_DEVICE_CLASS))
                source.deviceClass = QString::fromUtf8(deviceClass);
            call->listing->sources.push_back(std::move(source));
            return;
        }
        std::unique_ptr<ListingCall> owned(call);
        if (eol < 0)
            owned->listing->failed = true;
        owned->self->settle(owned->listing);
    }
};

namespace {
class LoopScheduler : public DelayScheduler {
public:
    explicit LoopScheduler(PulseClient& client)
        : client_(client)
    {
    }
    double now() override { return monotonicSeconds(); }
    std::shared_ptr<ScheduledJob> schedule(double seconds, std::function<void()> job) override
    {
        auto token = std::make_shared<ScheduledJob>();
        // Cancelling does not remove the timer: it still fires and skips the job, so what the job
        // captured lives until then.
        client_.runLater(seconds, [token, job = std::move(job)] {
            if (!token->isCancelled())
                job();
        });
        return token;
    }

private:
    PulseClient& client_;
};
} // namespace

// The loop thread already holds the lock and libpulse forbids taking it there, so `locked_`
// remembers whether this object has anything to unlock.
PulseClient::Lock::Lock(const PulseClient& client)
    : loop_(client.loop_)
    , locked_(!pa_threaded_mainloop_in_thread(client.loop_))
{
    if (locked_)
        pa_threaded_mainloop_lock(loop_);
}

PulseClient::Lock::~Lock()
{
    if (locked_)
        pa_threaded_mainloop_unlock(loop_);
}

PulseClient::PulseClient(QByteArray server)
    : loop_(pa_threaded_mainloop_new())
    , d_(std::make_unique<Private>())
    , loopScheduler_(std::make_unique<LoopScheduler>(*this))
{
    d_->owner = this;
    d_->server = std::move(server);
    pa_threaded_mainloop_set_name(loop_, "mivato-pulse");
    pa_threaded_mainloop_start(loop_);
    Lock lock(*this);
    d_->connect();
}

PulseClient::~PulseClient()
{
    {
        // The block ends before the loop is stopped, because pa_threaded_mainloop_stop waits for
        // the loop thread, which may need this lock to finish. A thread cannot wait for itself
        // either, so the client must not be destroyed on the loop thread.
        Lock lock(*this);
        d_->shuttingDown = true;
        d_->listeners.clear();
        d_->finishListings();
        if (d_->context) {
            pa_context_set_state_callback(d_->context, nullptr, nullptr);
            pa_context_set_subscribe_callback(d_->context, nullptr, nullptr);
            pa_context_disconnect(d_->context);
            pa_context_unref(d_->context);
            d_->context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

pa_context* PulseClient::context() const
{
    return d_->ready ? d_->context : nullptr;
}

bool PulseClient::isLoopThread() const
{
    return pa_threaded_mainloop_in_thread(loop_);
}

// Polls every 20 ms because the loop's own wait has no timeout, and lets go of the lock between
// looks so the connection can make progress. A timeout of 0 still looks once.
bool PulseClient::waitUntilReady(double timeoutSeconds)
{
    const double deadline = monotonicSeconds() + timeoutSeconds;
    for (;;) {
        {
            Lock lock(*this);
            if (context())
                return true;
        }
        if (monotonicSeconds() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool PulseClient::waitFor(const std::function<bool()>& done)
{
    // A quick loss and reconnect between two wake-ups leaves `ready` true, and only the changed
    // generation shows that the answer will not come.
    const uint64_t askedOn = generation_;
    while (!done()) {
        if (!d_->ready || generation_ != askedOn)
            return false;
        // Releases the lock while it sleeps, so callbacks can run and state read earlier may have
        // changed. Another caller's signal can end the sleep too, hence the loop.
        pa_threaded_mainloop_wait(loop_);
    }
    return true;
}

void PulseClient::wake()
{
    pa_threaded_mainloop_signal(loop_, 0);
}

void PulseClient::addListener(Listener* listener)
{
    d_->listeners.push_back(listener);
}

void PulseClient::removeListener(Listener* listener)
{
    std::erase(d_->listeners, listener);
}

// The job does not run inside this call, not even for 0 seconds, and negative delays count as 0.
// No handle is returned to take the timer back, so a job has to check for itself whether it is
// still wanted.
void PulseClient::runLater(double seconds, std::function<void()> job)
{
    pa_mainloop_api* api = d_->api();
    struct timeval when;
    pa_gettimeofday(&when);
    pa_timeval_add(&when, pa_usec_t(std::max(0.0, seconds) * PA_USEC_PER_SEC));
    auto* timer = new TimerJob { std::move(job) };
    pa_time_event* event = api->time_new(api, &when, &runTimer, timer);
    api->time_set_destroy(event, &destroyTimer);
}

void PulseClient::listInputDevices(std::function<void(std::optional<std::vector<AudioInputDevice>>)> done)
{
    pa_context* ready = context();
    if (!ready) {
        // Runs before this call returns, so the caller must be prepared for `done` by then.
        done(std::nullopt);
        return;
    }
    auto listing = std::make_shared<Private::Listing>();
    listing->done = std::move(done);
    d_->listings.insert(listing);
    pa_operation* server
        = pa_context_get_server_info(ready, &Private::serverInfo, new Private::ListingCall { d_.get(), listing });
    pa_operation* sources
        = pa_context_get_source_info_list(ready, &Private::sourceInfo, new Private::ListingCall { d_.get(), listing });
    // An operation that could not be sent never calls back.
    for (pa_operation* operation : { server, sources }) {
        if (operation) {
            pa_operation_unref(operation);
        } else {
            // settle stands in for the missing callback; if neither request could be sent, pending
            // goes 2, 1, 0 and `done` runs once.
            listing->failed = true;
            d_->settle(listing);
        }
    }
}

std::optional<std::vector<AudioInputDevice>> PulseClient::inputDevicesNow()
{
    Lock lock(*this);
    bool finished = false;
    std::optional<std::vector<AudioInputDevice>> result;
    // The lambda refers to this stack frame, so it must have run before waitFor returns. A lost
    // connection keeps to that: stateChanged calls finishListings while it still holds the lock,
    // and the wait ends with `finished` set and no list.
    listInputDevices([&](std::optional<std::vector<AudioInputDevice>> devices) {
        result = std::move(devices);
        finished = true;
        wake();
    });
    waitFor([&] { return finished; });
    return finished ? result : std::nullopt;
}
} // namespace mivato
