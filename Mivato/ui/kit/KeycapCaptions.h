#pragma once
// The captions and side label with which a shortcut trigger is drawn as
// keycaps. Every place that shows a shortcut (the shortcut recorder, the
// recording panel's hints, the onboarding try-out) builds its KeycapView from
// these, so they always agree.
//
//     new KeycapView(keycapCaptions(trigger), keycapSideLabel(trigger), KeycapView::Size::inline_, parent);
//
// Key codes are the stored ones of ShortcutTrigger. Localised texts follow the
// interface language at each call.
#include "settings/ShortcutTrigger.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mivato {
// Never empty: an unknown lone key reads "?", an unknown combination key "Key".
QStringList keycapCaptions(const ShortcutTrigger& trigger);
// "Left" or "Right" for a lone modifier key that has sides; else none.
std::optional<QString> keycapSideLabel(const ShortcutTrigger& trigger);
} // namespace mivato
