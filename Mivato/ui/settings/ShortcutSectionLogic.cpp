/*
 * Builds the list of shortcut rows afresh on each call and caches nothing, so titles and captions
 * follow the language in force at that moment. The order of the entries is also the order on
 * screen, because the section walks the vector from front to back and adds one recorder row for
 * each.
 */
#include "ui/settings/ShortcutSectionLogic.h"

#include "base/Localized.h"

namespace mivato::ShortcutSectionLogic {
std::vector<Row> rows()
{
    return {
        { ShortcutAction::toggleRecording, Localized::string("Toggle Recording"),
            Localized::string("Starts and stops recording") },
        { ShortcutAction::cancelRecording, Localized::string("Cancel Recording"),
            Localized::string("Discards the active recording") },
        { ShortcutAction::pushToTalk, Localized::string("Push to Talk"),
            Localized::string("Hold to record, release when done") },
        { ShortcutAction::mouse, Localized::string("Mouse shortcut"),
            Localized::string("Tap to toggle, or hold and release when done") },
        { ShortcutAction::translateDictation, Localized::string("Translate Dictation"),
            Localized::string("Like Toggle Recording, but the text is translated before it is inserted") },
        { ShortcutAction::callRecording, Localized::string("Call Recording"),
            Localized::string("Records system audio and your microphone") },
    };
}
} // namespace mivato::ShortcutSectionLogic
