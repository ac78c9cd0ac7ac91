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
    using Clock = std::chrono::system_clock;

    QUuid id;
    QString word;
    // Empty for a term: the word is then written in its own spelling.
    QString replacement;
    Clock::time_point createdAt;
    std::optional<Source> source;

    // True when the replacement has no text once its whitespace is collapsed.
    bool isTerm() const;

    bool operator==(const VocabularyEntry&) const = default;
};

// "manual" / "imported"; absent for any other text.
QString rawValue(VocabularyEntry::Source source);
std::optional<VocabularyEntry::Source> vocabularyEntrySource(const QString& rawValue);

struct VocabularyLoad {
    QList<VocabularyEntry> entries;
    // Elements of the file that did not decode as an entry.
    long long skippedCount = 0;
    // Entries merged away by duplicate collapse; 0 where no collapse was done.
    long long collapsedCount = 0;

    static const VocabularyLoad empty;

    bool operator==(const VocabularyLoad&) const = default;
};

} // namespace mivato
