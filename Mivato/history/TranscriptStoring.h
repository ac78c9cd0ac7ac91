#pragma once
// The writer side of the dictation history, as the dictation pipeline holds
// it. A store may queue its writes; `flushed` ends once every write made
// before it is on disk, and a write the user is told about is awaited there
// before the message shows.
#include "history/TranscriptDeliveryOutcome.h"
#include "history/TranscriptRecord.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class TranscriptStoring {
public:
    virtual ~TranscriptStoring() = default;
    virtual void append(const TranscriptRecord& record) = 0;
    virtual void updateOutcome(const QUuid& id, const TranscriptDeliveryOutcome& outcome,
        const std::optional<QString>& targetApplication = std::nullopt)
        = 0;
    virtual QCoro::Task<void> flushed() { co_return; }
};
} // namespace mivato
