/*
 * Builds the decoding options from a language hint; a code missing from the catalogue raises no
 * error and leaves the defaults, which detect the language.
 */
#include "speech/engines/WhisperDecodingLogic.h"

#include "base/ASRLanguageCatalogue.h"

namespace mivato::WhisperDecodingLogic {
WhisperDecodingOptions options(const std::optional<QString>& languageCode, bool wordTimestamps)
{
    WhisperDecodingOptions options;
    options.wordTimestamps = wordTimestamps;
    if (languageCode && ASRLanguageCatalogue::entry(*languageCode)) {
        options.language = *languageCode;
        options.detectLanguage = false;
    }
    return options;
}
} // namespace mivato::WhisperDecodingLogic
