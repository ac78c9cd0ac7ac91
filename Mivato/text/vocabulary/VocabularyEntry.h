#pragma once
// One vocabulary rule, and the result of loading the whole list of them.
#include <QList>
#include <QString>
#include <QUuid>
#include <chrono>
#include <optional>

namespace mivato {

struct VocabularyEntry {
    enum class Source { manual, imported };
    // Seconds since 1970 as a double, the form the vocabulary file stores, so
    // a stored time reads back as exactly the same instant.
    using Timestamp = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

    QUuid id;
    QString word;
    // Empty for a term: the word is then written in its own spelling.
    QString replacement;
    Timestamp createdAt;
    std::optional<Source> source;

    // True when the replacement has no text once its whitespace is collapsed.
    bool isTerm() const;

    static Timestamp now() { return std::chrono::system_clock::now(); }

    bool operator==(const VocabularyEntry&) const = default;
};

// "manual" / "imported"; absent for any other text.
inline QString rawValue(VocabularyEntry::Source source)
{
    return source == VocabularyEntry::Source::manual ? QStringLiteral("manual") : QStringLiteral("imported");
}

inline std::optional<VocabularyEntry::Source> vocabularyEntrySource(const QString& rawValue)
{
    if (rawValue == u"manual")
        return VocabularyEntry::Source::manual;
    if (rawValue == u"imported")
        return VocabularyEntry::Source::imported;
    return std::nullopt;
}

struct VocabularyLoad {
    QList<VocabularyEntry> entries;
    // Elements of the file that did not decode as an entry.
    long long skippedCount = 0;
    // Entries merged away by duplicate collapse; 0 where no collapse was done.
    long long collapsedCount = 0;

    static VocabularyLoad empty() { return {}; }

    bool operator==(const VocabularyLoad&) const = default;
};

} // namespace mivato
