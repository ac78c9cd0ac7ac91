#pragma once
// How a capture that lost its input came out: recording again (with the
// name of the device now recording), or given up with a message to show.
#include <QString>
#include <optional>

namespace mivato {
struct DeviceChangeOutcome {
    enum class Kind { resumed, failed };
    Kind kind = Kind::resumed;
    std::optional<QString> deviceName; // resumed
    QString message; // failed

    static DeviceChangeOutcome resumed(std::optional<QString> name) { return { Kind::resumed, std::move(name), {} }; }
    static DeviceChangeOutcome failed(QString message) { return { Kind::failed, std::nullopt, std::move(message) }; }
    bool operator==(const DeviceChangeOutcome&) const = default;
};
} // namespace mivato
