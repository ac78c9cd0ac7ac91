#pragma once
// The look of the floating recording panel, stored under "recordingWindow"; none shows no panel.
// Created from a raw value only by an exact, case-sensitive match.
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class RecordingWindowStyle { classic, mini, promo, none };

inline constexpr std::array<RecordingWindowStyle, 4> allRecordingWindowStyles {
    RecordingWindowStyle::classic,
    RecordingWindowStyle::mini,
    RecordingWindowStyle::promo,
    RecordingWindowStyle::none,
};

QString rawValue(RecordingWindowStyle value);
std::optional<RecordingWindowStyle> recordingWindowStyleFromRawValue(const QString& raw);
// The display name in the current interface language.
QString title(RecordingWindowStyle value);

// Mini and promo: the small capsule without texts, hints or buttons.
constexpr bool isCompact(RecordingWindowStyle style)
{
    return style == RecordingWindowStyle::mini || style == RecordingWindowStyle::promo;
}
} // namespace mivato
