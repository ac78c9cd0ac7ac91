#pragma once
// Short notices of the dictation pipeline shown on the desktop: the
// coordinator's announcements, the panel's notices and vocabulary changes made
// by an AI agent. Delivering never asks for permission; asking is separate.
#include <QString>

namespace mivato {
class RecordingNoticeDelivering {
public:
    virtual ~RecordingNoticeDelivering() = default;
    virtual void requestAuthorizationIfNeeded() = 0;
    // Returns at once; the notice is shown later or not at all.
    virtual void deliver(const QString& text) = 0;
};
} // namespace mivato
