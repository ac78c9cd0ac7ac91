/*
 * Splits a device list by isVirtual() into two titled groups and builds the title of the default
 * entry from the preferred physical device.
 */
#include "platform/audio/InputDeviceSection.h"
#include "base/Localized.h"

namespace mivato {
std::vector<InputDeviceSection> InputDeviceSection::sections(const std::vector<AudioInputDevice>& devices)
{
    InputDeviceSection physical { Localized::string("Microphones"), {} };
    InputDeviceSection virtualDevices { Localized::string("Virtual devices"), {} };
    // The list [virtual A, physical B, virtual C] puts B in the first group, and A and C in the
    // second.
    for (const AudioInputDevice& device : devices)
        (device.isVirtual() ? virtualDevices : physical).devices.push_back(device);
    std::vector<InputDeviceSection> result;
    for (InputDeviceSection* section : { &physical, &virtualDevices })
        if (!section->devices.empty())
            result.push_back(std::move(*section));
    return result;
}

QString InputDeviceSection::systemDefaultTitle(const std::vector<AudioInputDevice>& devices)
{
    if (const auto preferred = AudioInputDevice::preferredPhysicalDevice(devices))
        return Localized::string("System default (%@)", { preferred->name });
    return Localized::string("System default");
}
} // namespace mivato
