#pragma once
// The captions and side label with which a shortcut trigger is drawn as keycaps.
#include "settings/ShortcutTrigger.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mivato {
QStringList keycapCaptions(const ShortcutTrigger& trigger);
// "Left" or "Right" for a lone modifier key that has sides; else none.
std::optional<QString> keycapSideLabel(const ShortcutTrigger& trigger);
} // namespace mivato
