#pragma once
// The form a language-model service key must have before it is stored or
// sent: 1 to 512 printable ASCII characters other than the space (0x21 to
// 0x7E). The key travels in an HTTP header line, so a line break, NUL or
// escape in it would end that line early and let the rest of the key speak
// as headers of its own; the field, the key store and the request builder
// each check it, so no path around one of them reaches the wire.
//
//     if (!APIKeyFormat::isWellFormed(key))
//         label->setText(APIKeyFormat::refusal());
//     APIKeyFormat::require(key); // throws APIKeyFormatError
#include <QString>

namespace mivato::APIKeyFormat {
inline constexpr qsizetype maximumLength = 512;

bool isWellFormed(const QString& key);
// Throws APIKeyFormatError unless `key` is well formed.
void require(const QString& key);
// The sentence that tells the user why a key is refused, in the interface language.
QString refusal();
} // namespace mivato::APIKeyFormat
