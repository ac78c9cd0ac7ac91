#pragma once
// The line a model screen shows for an installation phase, in the current
// interface language. Models are prepared on the CPU here, so the preparing
// phase names no accelerator.
#include "speech/models/DownloadPhase.h"

#include <QString>

namespace mivato {
QString downloadPhaseCaption(const DownloadPhase& phase);
} // namespace mivato
