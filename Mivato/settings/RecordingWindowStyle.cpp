/*
 * Gives each panel style two texts: a fixed raw value for storage, which can be turned back into
 * the style, and a title for display.
 */
#include "settings/RecordingWindowStyle.h"

#include "base/Localized.h"
#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(RecordingWindowStyle value)
{
    // The last case shares the final return, so a value outside the enumeration is also written as
    // "none".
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
    return caseWithRawValue(allRecordingWindowStyles, raw);
}

// The text follows the interface language, so it must not be stored or passed to
// recordingWindowStyleFromRawValue.
QString title(RecordingWindowStyle value)
{
    switch (value) {
    case RecordingWindowStyle::classic:
        return Localized::string("Classic");
    case RecordingWindowStyle::mini:
        return Localized::string("Mini");
    case RecordingWindowStyle::promo:
        return Localized::string("Promo");
    case RecordingWindowStyle::none:
        break;
    }
    return Localized::string("None");
}
} // namespace mivato
