#pragma once
// The system's recognition languages: the 99 languages of the Whisper models
// with their English names, the 25 of Parakeet TDT 0.6B v3, and the names the
// interface shows for a language. Tables are built once and never change.
#include "base/ASRLanguage.h"
#include "base/AppLanguage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mivato::ASRLanguageCatalogue {
struct Entry {
    ASRLanguage language;
    QString englishName;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The Whisper table, ordered by English name.
const QList<Entry>& whisperTable();
// The codes of the Whisper table, in table order.
const QStringList& whisperCodes();
// The 25 codes of Parakeet TDT 0.6B v3, in their fixed order.
const QStringList& parakeetCodes();
// The translation target used when none valid is stored: "en".
const QString& defaultTranslationTarget();

// The Whisper entry for exactly this code; the code is not lower-cased.
std::optional<Entry> entry(const QString& code);
// The Whisper entries whose codes occur in `languages`, in table order.
QList<Entry> entries(const QList<ASRLanguage>& languages);

// The language's name in the current interface language, or `englishName`
// when the locale data has no name for it.
QString displayName(const QString& code, const QString& englishName);
QString displayName(const QString& code, const QString& englishName, AppLanguage interfaceLanguage);
// The language's name in its own language, or nothing.
std::optional<QString> nativeName(const QString& code);
} // namespace mivato::ASRLanguageCatalogue
