#pragma once
// Read-only questions to the PulseAudio server that a call recording asks
// while it builds and rebuilds its streams: the default output (sink) with its
// monitor, and a source's format. They keep no state and fail quietly: a
// failure is an absent value or 0.
//
//     auto sink = defaultSinkNow(*client);             // none: no server or no default sink
//     int64_t channels = microphoneChannelCount(*client, "vmic");   // 0: none, or a monitor
//
// Thread rule: blocking; never on the loop thread or the GUI thread. Hidden state: none.
#include "platform/audio/PulseClient.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace mivato {
struct PulseSinkInfo {
    QByteArray name;
    QByteArray monitorSource;
    uint32_t rate = 0;
    uint8_t channels = 0;
};

struct PulseSourceInfo {
    QByteArray name;
    uint32_t rate = 0;
    uint8_t channels = 0;
    bool isMonitor = false; // the monitor of a sink: what the computer plays
};

std::optional<PulseSinkInfo> defaultSinkNow(PulseClient& client);
// `name` empty: the default source.
std::optional<PulseSourceInfo> sourceNow(PulseClient& client, const QByteArray& name);
// The same for a caller that already holds the lock, on its ready `context`.
std::optional<PulseSourceInfo> sourceInfo(PulseClient& client, pa_context* context, const QByteArray& name);
// The channels of the source to record the user from: `name`, else the
// default source; 0 when it does not exist or is a monitor (recording a
// monitor as the microphone would record the other side twice).
struct MicrophoneChoice {
    QByteArray name;
    int64_t channelCount = 0;
};
MicrophoneChoice chooseMicrophone(PulseClient& client, const std::optional<QByteArray>& preferred);
} // namespace mivato
