#pragma once
// What a successful capture start hands back.
#include "platform/audio/AudioInputDevice.h"

#include <QDateTime>
#include <QUuid>
#include <optional>

namespace mivato {
struct AudioSession {
    QUuid id;
    QDateTime startedAt;
    // The listed device that is really recording; none when it is not listed.
    std::optional<AudioInputDevice> appliedDevice;
    // A device was chosen and another one (or an unlisted one) is recording.
    bool deviceWasSubstituted = false;

    bool operator==(const AudioSession&) const = default;
};
} // namespace mivato
