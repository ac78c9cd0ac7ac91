#pragma once
// Where a recorded call is in its life. Stored as {"kind": …} with "progress"
// for transcribing and "reason" for failed. A kind this build does not know
// reads as failed with a reason that says a newer version made it.
#include <QString>
#include <nlohmann/json.hpp>

namespace mivato {
struct CallRecordingState {
    enum class Kind { recording, transcribing, ready, failed };

    static CallRecordingState recording() { return { Kind::recording, 0, {} }; }
    static CallRecordingState transcribing(double progress) { return { Kind::transcribing, progress, {} }; }
    static CallRecordingState ready() { return { Kind::ready, 0, {} }; }
    static CallRecordingState failed(const QString& reason) { return { Kind::failed, 0, reason }; }

    Kind kind = Kind::recording;
    double progress = 0; // transcribing only
    QString reason; // failed only

    friend bool operator==(const CallRecordingState&, const CallRecordingState&) = default;
};

nlohmann::json toJson(const CallRecordingState& state);
CallRecordingState callRecordingStateFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
