#pragma once
// The one-line timing summary of a transcription or a link fetch, e.g.
//   "file: prepare 0.2 | transcribe 10.0 | total 10.2 | media 120.0 | 12.0× realtime"
// Numbers always use "." whatever the C library's locale, so lines read the
// same in every user's log.
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace mivato::TranscriptionTimingLogic {
using Duration = std::chrono::nanoseconds;

struct Phase {
    QString name;
    Duration duration {};
    friend bool operator==(const Phase&, const Phase&) = default;
};

// Whole seconds plus the fraction, as a double.
double seconds(Duration duration);

// The label, ": ", then the parts joined with " | ": each phase as
// "<name> <seconds>", "total <seconds>", "media <seconds>" when the media
// length is given, and "<factor>× realtime" when the media length and the
// base (the first phase named `ratePhase`, else the total) are above zero.
QString summaryLine(const QString& label, const QList<Phase>& phases, Duration total,
    std::optional<double> mediaSeconds, const std::optional<QString>& ratePhase);
} // namespace mivato::TranscriptionTimingLogic
