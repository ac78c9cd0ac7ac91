#pragma once
// The writer side of the dictation history, as the dictation pipeline holds it.
#include "history/TranscriptDeliveryOutcome.h"
#include "history/TranscriptRecord.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace mivato {
class TranscriptStoring {
public:
    virtual ~TranscriptStoring() = default;
    virtual void append(const TranscriptRecord& record) = 0;
    virtual void updateOutcome(const QUuid& id, const TranscriptDeliveryOutcome& outcome,
        const std::optional<QString>& targetApplication = std::nullopt)
        = 0;
};
} // namespace mivato
