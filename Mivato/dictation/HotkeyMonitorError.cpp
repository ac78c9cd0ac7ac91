/*
 * Gives each error kind its case name as text, used for the localized description too, with
 * tapCreationFailed for a value outside the enum.
 */
#include "dictation/HotkeyMonitorError.h"

namespace mivato {
QString HotkeyMonitorError::caseName() const
{
    switch (kind()) {
    case Kind::accessibilityPermissionMissing:
        return QStringLiteral("accessibilityPermissionMissing");
    case Kind::tapCreationFailed:
        return QStringLiteral("tapCreationFailed");
    }
    return QStringLiteral("tapCreationFailed");
}

QString HotkeyMonitorError::localizedDescription() const
{
    return caseName();
}
} // namespace mivato
