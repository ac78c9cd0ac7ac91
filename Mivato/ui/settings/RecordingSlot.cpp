/*
 * Holds the action now recording and signals only real changes, once they are stored.
 */
#include "ui/settings/RecordingSlot.h"

namespace mivato {
RecordingSlot::RecordingSlot(QObject* parent)
    : QObject(parent)
{
}

void RecordingSlot::set(std::optional<ShortcutAction> action)
{
    if (action == action_)
        return;
    action_ = action;
    emit changed();
}
} // namespace mivato
