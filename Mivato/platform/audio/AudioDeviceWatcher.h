#pragma once
// Watches the server for sources coming and going, for a changed default
// source and for a lost connection, and publishes a fresh input-device list
// after each burst of changes (0.4 s after its first event). A connection
// that comes back is treated like an audio service restart: subscribe again,
// then publish. The first list is published as soon as the connection is
// ready.
//
//     AudioDeviceWatcher watcher(client, [](std::vector<AudioInputDevice> devices) { post(devices); });
//
// Thread rule: make and destroy it on any thread but the loop thread; the
// publish function runs on the loop thread, with the loop lock held.
#include "platform/audio/AudioInputDevice.h"
#include "platform/audio/DeviceListCoalescer.h"
#include "platform/audio/PulseClient.h"

#include <functional>
#include <memory>
#include <vector>

namespace mivato {
class AudioDeviceWatcher : private PulseClient::Listener {
public:
    using Publish = std::function<void(std::vector<AudioInputDevice>)>;

    AudioDeviceWatcher(PulseClient& client, Publish publish);
    ~AudioDeviceWatcher() override;
    AudioDeviceWatcher(const AudioDeviceWatcher&) = delete;
    AudioDeviceWatcher& operator=(const AudioDeviceWatcher&) = delete;

private:
    void contextReady(pa_context* context) override;
    void subscriptionEvent(unsigned facility, unsigned operation, uint32_t index) override;
    void subscribe();
    void publishNow();

    PulseClient& client_;
    Publish publish_;
    std::unique_ptr<DeviceListCoalescer> coalescer_;
    bool hasPublished_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
} // namespace mivato
