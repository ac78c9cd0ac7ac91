/*
 * Formats phase durations, a total and an optional media length into one log line. Each duration
 * becomes seconds and then text with one decimal; the speed factor divides the media length by a
 * chosen phase, or by the total when that phase is not found.
 */
#include "queue/TranscriptionTimingLogic.h"

#include <QStringList>
#include <array>
#include <charconv>

namespace mivato::TranscriptionTimingLogic {
namespace {
// "%.1f" without the C library's locale: Qt sets that from the environment at
// start, and a German user's "0,5" would break every reader of the log.
QString oneDecimal(double value)
{
    std::array<char, 64> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    if (result.ec != std::errc())
        return QStringLiteral("inf"); // only a value beyond 10^60 s does not fit
    // to_chars writes no terminating NUL, so the length comes from the end pointer.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

std::optional<Duration> rateBase(const QList<Phase>& phases, const std::optional<QString>& ratePhase)
{
    if (!ratePhase)
        return std::nullopt;
    for (const Phase& phase : phases) {
        if (phase.name == *ratePhase)
            return phase.duration;
    }
    return std::nullopt;
}
} // namespace

double seconds(Duration duration)
{
    // The whole seconds are split off first: 1,500,000,000 ns gives 1 + 500,000,000 / 1e9 = 1.5.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
    return double(whole.count()) + double((duration - whole).count()) / 1e9;
}

QString summaryLine(const QString& label, const QList<Phase>& phases, Duration total,
    std::optional<double> mediaSeconds, const std::optional<QString>& ratePhase)
{
    QStringList parts;
    for (const Phase& phase : phases)
        parts.append(phase.name + QLatin1Char(' ') + oneDecimal(seconds(phase.duration)));
    parts.append(QStringLiteral("total ") + oneDecimal(seconds(total)));
    if (mediaSeconds) {
        parts.append(QStringLiteral("media ") + oneDecimal(*mediaSeconds));
        if (*mediaSeconds > 0) {
            // Media of 120 s over a phase of 10 s gives 12.0. A named phase of zero length yields
            // no factor; it does not fall back to the total.
            const double base = seconds(rateBase(phases, ratePhase).value_or(total));
            if (base > 0)
                parts.append(oneDecimal(*mediaSeconds / base) + QStringLiteral("\u00D7 realtime"));
        }
    }
    return label + QStringLiteral(": ") + parts.join(QStringLiteral(" | "));
}
} // namespace mivato::TranscriptionTimingLogic
