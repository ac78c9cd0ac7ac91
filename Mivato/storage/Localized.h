#pragma once
// User-facing texts, keyed by their English wording, in the interface language
// in force. A key with inserted values carries "%lld" for a whole number and
// "%@" for a text; values are put in by our own pass, never by printf.
#include <QString>
#include <initializer_list>
#include <variant>

namespace mivato {
using LocalizedArgument = std::variant<QString, long long>;

namespace Localized {
// The text for `english` in the current interface language.
QString string(const char* english);
// The same with inserted values, in order of their placeholders.
QString string(const char* english, std::initializer_list<LocalizedArgument> arguments);
} // namespace Localized
} // namespace mivato
