/*
 * Turns a missing keyboard capability into user text: sentence() puts the clause from reason()
 * into a fixed frame that says what still works.
 */
#include "ui/onboarding/KeyAccessGapText.h"

#include "base/Localized.h"

namespace mivato::KeyAccessGapText {
QString reason(KeyAccessGap gap)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a new gap.
    switch (gap) {
    case KeyAccessGap::noDisplay:
        return Localized::string("no X11 display answers, so keys can be neither watched nor sent");
    case KeyAccessGap::x11ExtensionsMissing:
        return Localized::string("the X server lacks the RECORD or XTEST extension");
    case KeyAccessGap::noShortcutsPortal:
        return Localized::string(
            "this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here");
    case KeyAccessGap::noRemoteDesktopPortal:
        return Localized::string(
            "this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here");
    case KeyAccessGap::none:
        break;
    }
    // Reached for none and for a value outside the enum, so sentence() still gets a clause.
    return Localized::string("keys can be neither watched nor sent here");
}

QString sentence(KeyAccessGap gap)
{
    return Localized::string(
        "Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.",
        { reason(gap) });
}
} // namespace mivato::KeyAccessGapText
