#pragma once
// Writing timing summaries to the log category "app.mivato.Mivato.timing", at
// info level (see base/Log.h), one line each.
#include "queue/TranscriptionTimingLogic.h"

#include <QString>

namespace mivato {
void logTimingLine(const QString& line);
// A summary with one phase whose duration is also the total, without media.
void logSinglePhaseTiming(const QString& label, const QString& phase, TranscriptionTimingLogic::Duration duration);
} // namespace mivato
