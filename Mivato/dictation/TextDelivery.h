#pragma once
// Where a finished dictation goes: into the application that was in front
// when the recording began (or, without one, into whatever holds the focus).
#include "platform/input/TargetApplication.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
enum class TextDeliveryResult {
    delivered, // the target application read the text
    notTextField, // the focus sits on a control that takes no text; nothing was done
    postEventDenied, // keys cannot be posted here; nothing was done
    notAcknowledged, // keys were sent, but nobody read the text in time
};

class TextDelivery {
public:
    virtual ~TextDelivery() = default;
    // GUI thread; suspends while the target reads.
    virtual QCoro::Task<TextDeliveryResult> deliver(QString text, std::optional<TargetApplication> target) = 0;
    // A delivery will probably follow (its text is still being made): what
    // does not need the text may be got ready now. Without a delivery after
    // it, nothing comes of it.
    virtual void prepare() { }
};
} // namespace mivato
