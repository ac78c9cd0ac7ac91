#pragma once
// Puts inserted values into a localised text. Placeholders: "%@" for a text,
// "%lld" for a whole number, their positional forms "%2$@" and "%1$lld" for
// translations that reorder values, and "%%" for a percent sign; any other
// percent sign is ordinary text. One pass of our own: neither the text nor
// a value is ever read as a printf format.
#include <QLocale>
#include <QString>
#include <variant>
#include <vector>

namespace mivato {
using LocalizedArgument = std::variant<QString, long long>;

namespace LocalizedTemplate {
// `translation` (the text for `key` in one language) with `values` put in,
// numbers written in `locale`. A translation whose placeholders differ from
// its key's is not trusted: the key is filled instead. A placeholder whose
// value is missing or of the other kind stays as written, and the misfit is
// logged as the caller's programming error.
QString fill(const QString& key, const QString& translation, const std::vector<LocalizedArgument>& values,
    const QLocale& locale);
} // namespace LocalizedTemplate
} // namespace mivato
