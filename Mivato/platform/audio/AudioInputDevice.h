#pragma once
// One audio input the user can record from: a PulseAudio source. Its `uid` is
// the source name (what the `inputDeviceUID` preference stores), `name` the
// description shown in pickers, `id` the server's index for the source.
//
// Kinds: monitors of sinks and the server's own filter and null sources are
// virtual; everything else (ALSA cards say "sound") is a physical microphone.
// The kind travels as a transport code, 'virt' or 0, so the kind table stays
// one rule.
//
//     auto devices = client.inputDevicesNow().value_or(std::vector<AudioInputDevice> {});
//     auto chosen = AudioInputDevice::device(preferences.inputDeviceUID(), devices);
//
// Values; the static functions are pure and callable from any thread.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace mivato {
constexpr uint32_t fourCharCode(const char (&code)[5])
{
    return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8)
        | uint32_t(uint8_t(code[3]));
}

struct AudioInputDevice {
    static constexpr uint32_t aggregateTransport = fourCharCode("grup");
    static constexpr uint32_t autoAggregateTransport = fourCharCode("fgrp");
    static constexpr uint32_t virtualTransport = fourCharCode("virt");

    uint32_t id = 0;
    QString uid;
    QString name;
    bool isDefault = false;
    uint32_t transportType = 0;

    bool operator==(const AudioInputDevice&) const = default;

    bool isVirtual() const { return isVirtualTransport(transportType); }
    static bool isVirtualTransport(uint32_t transportType);

    // The transport code of a source: 'virt' for the monitor of a sink or a
    // source whose "device.class" is "filter" or "abstract"; 0 (physical) otherwise.
    static uint32_t sourceTransportType(bool isMonitorOfSink, const QString& deviceClass);

    // The first physical default, else the first physical device, else none.
    static std::optional<AudioInputDevice> preferredPhysicalDevice(const std::vector<AudioInputDevice>& devices);
    // The device with exactly this uid (of any kind); otherwise the preferred
    // physical device.
    static std::optional<AudioInputDevice> device(
        const std::optional<QString>& uid, const std::vector<AudioInputDevice>& devices);
    // The source to record from for a uid: the device's source name, an empty
    // name (the server's default source) when the list could not be read,
    // none when nothing resolves.
    static std::optional<QString> captureDevice(
        const std::optional<QString>& uid, const std::optional<std::vector<AudioInputDevice>>& devices);
};
} // namespace mivato
