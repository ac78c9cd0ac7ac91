/*
 * Maps shortcut actions to their stored names and back, and tells which actions last as long as
 * the trigger is held.
 */
#include "settings/ShortcutAction.h"

#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::toggleRecording:
        return QStringLiteral("toggleRecording");
    case ShortcutAction::cancelRecording:
        return QStringLiteral("cancelRecording");
    case ShortcutAction::pushToTalk:
        return QStringLiteral("pushToTalk");
    case ShortcutAction::mouse:
        return QStringLiteral("mouse");
    case ShortcutAction::translateDictation:
        return QStringLiteral("translateDictation");
    case ShortcutAction::callRecording:
        break;
    }
    // The names are stored inside the shortcut bindings; after a renaming, an old entry no longer
    // matches an action and is dropped on decoding.
    return QStringLiteral("callRecording");
}

std::optional<ShortcutAction> shortcutActionFromRawValue(const QString& raw)
{
    return caseWithRawValue(allShortcutActions, raw);
}

bool isHoldAction(ShortcutAction action)
{
    return action == ShortcutAction::pushToTalk || action == ShortcutAction::mouse;
}
} // namespace mivato
