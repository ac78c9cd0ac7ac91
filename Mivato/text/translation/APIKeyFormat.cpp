/*
 * Holds the test of a key's form; require() turns a failed test into an exception.
 */
#include "text/translation/APIKeyFormat.h"

#include "base/Localized.h"
#include "text/translation/APIKeyFormatError.h"

#include <algorithm>

namespace mivato::APIKeyFormat {
bool isWellFormed(const QString& key)
{
    // size() counts UTF-16 units, but an accepted character is one unit and also one byte in
    // Latin-1 or UTF-8, so the limit bounds the encoded key too.
    return !key.isEmpty() && key.size() <= maximumLength
        && std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() >= 0x21 && c.unicode() <= 0x7e; });
}

void require(const QString& key)
{
    if (!isWellFormed(key))
        throw APIKeyFormatError();
}

QString refusal()
{
    return Localized::string("An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, "
                             "line breaks or other characters.");
}
} // namespace mivato::APIKeyFormat
