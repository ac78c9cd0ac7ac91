#pragma once
// The vocabulary screen's pure rules: which of several dropped files is
// imported and what the user hears about the rest, how typed text becomes a
// submission, what an addition reports, and the two worked examples. Texts
// are in the interface language current at the call.
#include "text/vocabulary/VocabularyRules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace mivato::VocabularyViewLogic {
struct DropOutcome {
    std::optional<QUrl> accepted;
    std::optional<QString> rejectionMessage;
    bool operator==(const DropOutcome&) const = default;
};

struct Example {
    QString title;
    QString explanation;
    QString word;
    QString replacement; // empty for an example that only fixes spelling
    bool operator==(const Example&) const = default;
};

struct Submission {
    QString word; // normalised
    bool wantsReplacement = false;
    bool operator==(const Submission&) const = default;
};

enum class AdditionKind { added, updated, unchanged, rejected };

struct AdditionResult {
    QList<VocabularyEntry> entries;
    AdditionKind kind = AdditionKind::rejected;
    QString message;
};

// The extensions the import reads, in the order they are named.
QStringList supportedExtensions();

// Decides by name only: nothing is read, a folder counts like a file.
DropOutcome dropOutcome(const QList<QUrl>& urls, const QStringList& supportedExtensions);
QString unsupportedFilesMessage(const QList<QUrl>& urls, const QStringList& supportedExtensions);
QString extraFilesMessage(const QList<QUrl>& urls);
QString nothingToImportMessage(const QStringList& supportedExtensions);

// None when the typed text holds nothing but whitespace.
std::optional<Submission> submission(const QString& typed, bool wantsReplacement);
AdditionResult additionResult(const VocabularyLogic::MergeOutcome& outcome, const QString& word);

QList<Example> examples();
} // namespace mivato::VocabularyViewLogic
