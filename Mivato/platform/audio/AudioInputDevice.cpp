/*
 * Decides which sources count as virtual and which one to record from. captureDevice() asks
 * device() for a match by uid, and that falls back to preferredPhysicalDevice(), so a virtual
 * source comes out of a list only when named by its uid.
 */
#include "platform/audio/AudioInputDevice.h"

#include <algorithm>

namespace mivato {
bool AudioInputDevice::isVirtualTransport(uint32_t transportType)
{
    return transportType == aggregateTransport || transportType == autoAggregateTransport
        || transportType == virtualTransport;
}

uint32_t AudioInputDevice::sourceTransportType(bool isMonitorOfSink, const QString& deviceClass)
{
    if (isMonitorOfSink || deviceClass == QLatin1String("filter") || deviceClass == QLatin1String("abstract"))
        return virtualTransport;
    return 0;
}

std::optional<AudioInputDevice> AudioInputDevice::preferredPhysicalDevice(const std::vector<AudioInputDevice>& devices)
{
    std::optional<AudioInputDevice> firstPhysical;
    for (const AudioInputDevice& candidate : devices) {
        if (candidate.isVirtual())
            continue;
        // A virtual default has been skipped by now. Given a default monitor and then two
        // microphones, neither the default, the first microphone is returned.
        if (candidate.isDefault)
            return candidate;
        if (!firstPhysical)
            firstPhysical = candidate;
    }
    return firstPhysical;
}

std::optional<AudioInputDevice> AudioInputDevice::device(
    const std::optional<QString>& uid, const std::vector<AudioInputDevice>& devices)
{
    if (uid) {
        auto match = std::find_if(
            devices.begin(), devices.end(), [&](const AudioInputDevice& candidate) { return candidate.uid == *uid; });
        if (match != devices.end())
            return *match;
    }
    return preferredPhysicalDevice(devices);
}

std::optional<QString> AudioInputDevice::captureDevice(
    const std::optional<QString>& uid, const std::optional<std::vector<AudioInputDevice>>& devices)
{
    // An unread list differs from an empty one: here even a chosen uid gives way to the default
    // source, while an empty list resolves to none.
    if (!devices)
        return QString();
    if (const auto resolved = device(uid, *devices))
        return resolved->uid;
    return std::nullopt;
}
} // namespace mivato
