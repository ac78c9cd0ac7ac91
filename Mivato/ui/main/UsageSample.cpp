/*
 * Reduces records to date, word count and duration; the list version calls the single one per
 * record and keeps their order, duplicates included.
 */
#include "ui/main/UsageSample.h"

#include "ui/main/UsageStats.h"

namespace mivato {
UsageSample UsageSample::of(const TranscriptRecord& record)
{
    return { record.date, UsageStats::wordCount(record.text), record.duration };
}

std::vector<UsageSample> UsageSample::of(const std::vector<TranscriptRecord>& records)
{
    std::vector<UsageSample> samples;
    samples.reserve(records.size());
    for (const TranscriptRecord& record : records)
        samples.push_back(of(record));
    return samples;
}
} // namespace mivato
