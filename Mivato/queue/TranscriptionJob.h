#pragma once
// One queued transcription of one source. Identified by `id` in every lookup;
// the id also names the job's temporary-media folder and keys its completion
// receiver. A plain value: copies share nothing with the queue.
#include "queue/JobSource.h"
#include "queue/JobState.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace mivato {
struct TranscriptionJob {
    QUuid id;
    JobSource source;
    std::optional<QString> language; // e.g. "en"; none lets the model choose
    JobState state;
    std::optional<QString> title; // filled in by the runner for links

    // A new job: a fresh random id, waiting, no title.
    static TranscriptionJob make(JobSource source, std::optional<QString> language);

    bool matchesID(const QUuid& other) const { return id == other; }
    // False only for the ended job with this id, so filtering a list with it
    // removes that job once it has ended and keeps it while it has not.
    bool isNotEndedJob(const QUuid& other) const;

    friend bool operator==(const TranscriptionJob&, const TranscriptionJob&) = default;
};

// The number of ended jobs in `jobs`: whether clearing finished jobs is offered.
qsizetype finishedJobCount(const QList<TranscriptionJob>& jobs);
} // namespace mivato
