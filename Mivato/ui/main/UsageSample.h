#pragma once
// What the usage statistics read of one dictation: when, how many words and
// how long. Counting a text's words is the costly part, so a history is turned
// into samples once, off the GUI thread, and every period is summed from them.
#include "history/TranscriptRecord.h"

#include <QDateTime>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace mivato {
struct UsageSample {
    QDateTime date;
    qint64 words = 0;
    std::optional<double> duration;

    static UsageSample of(const TranscriptRecord& record);
    static std::vector<UsageSample> of(const std::vector<TranscriptRecord>& records);
};
} // namespace mivato
