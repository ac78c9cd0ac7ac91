#pragma once
// User-facing texts, keyed by their English wording, in the interface
// language in force. A key with inserted values carries "%@" for a text and
// "%lld" for a whole number; LocalizedTemplate puts the values in. A missing
// translation shows the English text.
#include "base/AppLanguage.h"
#include "base/LocalizedTemplate.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

namespace mivato {
namespace Localized {
// The text for `english` in the current interface language.
QString string(const char* english);
// The same with inserted values, in order of their placeholders.
QString string(const char* english, std::initializer_list<LocalizedArgument> arguments);
// The same in an explicit language.
QString string(const char* english, AppLanguage language);
QString string(const char* english, std::initializer_list<LocalizedArgument> arguments, AppLanguage language);

// English under a test host; else the stored choice when it is exactly one of
// the ten codes; else the best match for the system's preferred languages.
// Never cached: a changed choice applies to the next text.
AppLanguage currentLanguage();

// The best of the ten languages for `preferredLanguages` (tags such as
// "pt-BR", "de_DE", "zh-Hans-CN", most preferred first); English when none
// matches. A regional or script variant matches its language's code.
AppLanguage negotiatedLanguage(const QStringList& preferredLanguages);

// The system's preferred interface languages, most preferred first.
QStringList systemPreferredLanguages();

// Where the stored interface-language choice is read from. Without a source,
// or when it answers nothing, the interface follows the system. The source
// may be called from any thread.
void setInterfaceLanguageSource(std::function<std::optional<QString>()> source);
} // namespace Localized
} // namespace mivato
