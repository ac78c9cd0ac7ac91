#pragma once
// The groups of a microphone picker and the title of its entry that stands
// for no selection. Texts are in the interface language in force.
//
//     for (const auto& section : InputDeviceSection::sections(devices)) ...
//     picker.addItem(InputDeviceSection::systemDefaultTitle(devices));
//
// Pure; callable from any thread.
#include "platform/audio/AudioInputDevice.h"

#include <QString>
#include <vector>

namespace mivato {
struct InputDeviceSection {
    QString title;
    std::vector<AudioInputDevice> devices;

    bool operator==(const InputDeviceSection&) const = default;

    // "Microphones" with the physical devices, then "Virtual devices", each in
    // list order; an empty group is left out.
    static std::vector<InputDeviceSection> sections(const std::vector<AudioInputDevice>& devices);
    // "System default (name)" with the preferred physical device, else "System
    // default". A virtual default therefore names the first physical device.
    static QString systemDefaultTitle(const std::vector<AudioInputDevice>& devices);
};
} // namespace mivato
