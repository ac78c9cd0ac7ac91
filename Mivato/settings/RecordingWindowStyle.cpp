#include "settings/RecordingWindowStyle.h"

namespace mivato {
QString rawValue(RecordingWindowStyle value)
{
    switch (value) {
    case RecordingWindowStyle::classic:
        return QStringLiteral("classic");
    case RecordingWindowStyle::mini:
        return QStringLiteral("mini");
    case RecordingWindowStyle::promo:
        return QStringLiteral("promo");
    case RecordingWindowStyle::none:
        break;
    }
    return QStringLiteral("none");
}

std::optional<RecordingWindowStyle> recordingWindowStyleFromRawValue(const QString& raw)
{
    for (RecordingWindowStyle value : allRecordingWindowStyles) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}
} // namespace mivato
