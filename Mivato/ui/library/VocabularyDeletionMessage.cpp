/*
 * Builds the delete confirmation from two sentences. The first depends on the rule: a term names
 * just its word, a replacement names both sides. The second, on what can't be undone, is the same
 * for both.
 */
#include "ui/library/VocabularyDeletionMessage.h"

#include "base/Localized.h"

namespace mivato {
QString vocabularyDeletionMessage(const VocabularyEntry& entry)
{
    const QString first = entry.isTerm()
        ? Localized::string("“%@” will no longer be spelled your way in new transcripts.", { entry.word })
        : Localized::string(
            "“%@” will no longer be replaced with “%@” in new transcripts.", { entry.word, entry.replacement });
    return first + u' '
        + Localized::string("Mivato keeps no copy of the original audio or wording, so this can’t be undone, and "
                            "transcripts it already fixed stay as they are. You can always type the word in again.");
}
} // namespace mivato
