/*
 * Builds timing summaries and writes each as one log line.
 */
#include "queue/TimingLog.h"

#include "base/Log.h"

namespace mivato {
void logTimingLine(const QString& line)
{
    // Without noquote, QDebug would put the line in quotes and escape it.
    qCDebug(log::timing).noquote() << line;
}

void logSinglePhaseTiming(const QString& label, const QString& phase, TranscriptionTimingLogic::Duration duration)
{
    logTimingLine(
        TranscriptionTimingLogic::summaryLine(label, { { phase, duration } }, duration, std::nullopt, std::nullopt));
}
} // namespace mivato
