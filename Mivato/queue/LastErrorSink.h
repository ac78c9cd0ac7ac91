#pragma once
// Where a background part of the queue subsystem puts a message for the user:
// the application state's last error. The composition root passes its state
// through this; tests pass a small recorder.
//
// Thread rule: called on the GUI thread.
#include <QString>

namespace mivato {
class LastErrorSink {
public:
    virtual ~LastErrorSink() = default;
    virtual void setLastError(const QString& message) = 0;
};
} // namespace mivato
