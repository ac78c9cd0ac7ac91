/*
 * Converts a call's state to and from a small JSON object whose "kind" word selects the case.
 * Progress is written only for transcribing and a reason only for failed.
 */
#include "history/CallRecordingState.h"

#include "base/JsonFields.h"
#include "base/Localized.h"

namespace mivato {
nlohmann::json toJson(const CallRecordingState& state)
{
    switch (state.kind) {
    case CallRecordingState::Kind::recording:
        return { { "kind", "recording" } };
    case CallRecordingState::Kind::transcribing:
        return { { "kind", "transcribing" }, { "progress", state.progress } };
    case CallRecordingState::Kind::ready:
        return { { "kind", "ready" } };
    case CallRecordingState::Kind::failed:
        break;
    }
    // Written after the switch, so a kind outside the enumerators is stored as failed too.
    return { { "kind", "failed" }, { "reason", JsonFields::toUtf8(state.reason) } };
}

CallRecordingState callRecordingStateFromJson(const nlohmann::json& json)
{
    const QString kind = JsonFields::string(json, "kind");
    if (kind == u"recording")
        return CallRecordingState::recording();
    // Missing progress reads as 0.
    if (kind == u"transcribing")
        return CallRecordingState::transcribing(JsonFields::optionalNumber(json, "progress").value_or(0));
    if (kind == u"ready")
        return CallRecordingState::ready();
    if (kind == u"failed")
        return CallRecordingState::failed(JsonFields::optionalString(json, "reason").value_or(QString()));
    // An unknown kind such as "paused" loads as failed with that word in its reason, so the
    // recording can still be read. Saving it then writes "failed".
    return CallRecordingState::failed(
        Localized::string("Unknown state “%@” — this recording was made by a newer version of Mivato.", { kind }));
}
} // namespace mivato
