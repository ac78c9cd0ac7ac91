/*
 * Copies four translation preferences into one value; the braced list fills the fields by
 * position, so its order must match the struct's.
 */
#include "text/translation/TranslationSettings.h"

#include "text/translation/TranslationPreferenceReading.h"

namespace mivato {
TranslationSettings TranslationSettings::read(const TranslationPreferenceReading& preferences)
{
    return { preferences.translationSourceLanguage(), preferences.translationTargetLanguage(),
        preferences.translationModel(), preferences.translationPrompt() };
}
} // namespace mivato
