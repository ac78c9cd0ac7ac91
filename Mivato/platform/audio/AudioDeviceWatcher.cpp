/*
 * Turns PulseAudio events into input-device lists for the publish function. The first ready
 * connection subscribes and publishes at once; later ones and relevant events go through the
 * coalescer, whose handler subscribes again when asked and then queries the list. The query
 * answers through a callback, which checks alive_ before it touches the watcher.
 */
#include "platform/audio/AudioDeviceWatcher.h"

#include <pulse/pulseaudio.h>

namespace mivato {
AudioDeviceWatcher::AudioDeviceWatcher(PulseClient& client, Publish publish)
    : client_(client)
    , publish_(std::move(publish))
{
    // Held so that the loop thread can't call in before the coalescer and the listener are both
    // set up.
    PulseClient::Lock lock(client_);
    coalescer_ = std::make_unique<DeviceListCoalescer>(client_.loopScheduler(), [this](bool resubscribe) {
        if (resubscribe)
            subscribe();
        publishNow();
    });
    client_.addListener(this);
    if (pa_context* context = client_.context())
        contextReady(context);
}

AudioDeviceWatcher::~AudioDeviceWatcher()
{
    // The lock ends with this body, before the members are destroyed. A reply running in between
    // may still find the flag, but reads false and leaves publish_ alone.
    PulseClient::Lock lock(client_);
    client_.removeListener(this);
    *alive_ = false;
    coalescer_.reset();
}

void AudioDeviceWatcher::contextReady(pa_context*)
{
    if (hasPublished_) {
        coalescer_->noteEvent(true);
        return;
    }
    hasPublished_ = true;
    subscribe();
    publishNow();
}

void AudioDeviceWatcher::subscriptionEvent(unsigned facility, unsigned operation, uint32_t)
{
    // Sources change state whenever a stream starts or stops on them; only
    // sources coming and going, and the server's default, change the list.
    const bool sourceListChanged = facility == PA_SUBSCRIPTION_EVENT_SOURCE
        && (operation == PA_SUBSCRIPTION_EVENT_NEW || operation == PA_SUBSCRIPTION_EVENT_REMOVE);
    if (sourceListChanged || facility == PA_SUBSCRIPTION_EVENT_SERVER)
        coalescer_->noteEvent(false);
}

void AudioDeviceWatcher::subscribe()
{
    pa_context* context = client_.context();
    if (!context)
        return;
    // The unref gives up this reference only; the request itself goes on.
    if (pa_operation* operation = pa_context_subscribe(context,
            pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER), nullptr, nullptr))
        pa_operation_unref(operation);
}

void AudioDeviceWatcher::publishNow()
{
    std::weak_ptr<bool> alive = alive_;
    client_.listInputDevices([this, alive](std::optional<std::vector<AudioInputDevice>> devices) {
        const auto stillAlive = alive.lock();
        // A query without a result is published as an empty list.
        if (stillAlive && *stillAlive)
            publish_(devices.value_or(std::vector<AudioInputDevice> {}));
    });
}
} // namespace mivato
