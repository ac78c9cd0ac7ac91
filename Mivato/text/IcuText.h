#pragma once
// Bridges between Qt's and ICU's UTF-16 strings, and the character-level
// Unicode facts the text rules share. Offsets are UTF-16 code units on both sides.
#include <QList>
#include <QString>
#include <unicode/unistr.h>

namespace mivato::IcuText {

// A read-only ICU view of `text`; valid while `text` is alive and unchanged.
inline icu::UnicodeString view(const QString& text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

inline QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString nfc(const QString& text);
// Unicode default (locale-independent) full case mappings.
QString lowercased(const QString& text);
QString uppercased(const QString& text);

// Calls `visit(start, length)` for every extended grapheme cluster of `text`.
template <typename Visit> void forEachCharacter(const QString& text, Visit&& visit);

// Cluster boundaries of `text`, starting with 0 and ending with its size.
QList<qsizetype> characterBoundaries(const QString& text);

template <typename Visit> void forEachCharacter(const QString& text, Visit&& visit)
{
    const QList<qsizetype> bounds = characterBoundaries(text);
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i)
        visit(bounds[i], bounds[i + 1] - bounds[i]);
}

} // namespace mivato::IcuText
