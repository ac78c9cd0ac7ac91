#pragma once
// Removal requests from AI clients (vocabulary rules, a speech model) held
// until the user confirms or denies them in Mivato. Asking changes nothing;
// confirming performs the removal there and then. The client learns the
// outcome by repeating its call: the same words (in any order, case or
// spacing) or the same model reach the same request.
//
//     MCPConfirmationQueue queue(editor, modelStore, 300, [] { return MCPConfirmationLogic::Clock::now(); });
//     const auto answer = queue.submitModelRemoval(model);      // a new pending request
//     queue.confirm(answer.id);                                 // from the screen; throws the removal's error
//     queue.submitModelRemoval(model).answer == Answer::performed;
//
// Requests live in memory only. Every request, whatever its state, is purged
// by the first submission made 600 s or more after it was created.
//
// Main thread only; `changed` follows every new, purged or decided request.
#include "MCPConfirmationLogic.h"
#include "MCPUUID.h"
#include "MCPValue.h"
#include "speech/models/ModelStore.h"
#include "text/vocabulary/VocabularyEditing.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class MCPConfirmationQueue : public QObject {
    Q_OBJECT
public:
    using Clock = MCPConfirmationLogic::Clock;
    using Status = MCPConfirmationLogic::Status;
    static constexpr double purgeAge = 600; // seconds

    struct PendingConfirmation {
        MCPUUID id;
        QString summary;
        bool operator==(const PendingConfirmation&) const = default;
    };

    // What a call gets back: the request that answers it and what to tell the client.
    struct Submission {
        enum class Answer {
            pending, // awaiting the user; `text` is the summary
            performed, // confirmed and done; `removed` says what went
            failed, // denied, expired, or confirmed but the removal failed
        };
        MCPUUID id;
        Answer answer;
        std::string text;
        std::optional<MCPValue> removed; // performed: the words removed, or whether the model went
    };

    MCPConfirmationQueue(std::shared_ptr<VocabularyEditing> vocabulary, std::shared_ptr<ModelStore> modelStore,
        double ttl, std::function<Clock::time_point()> now, QObject* parent = nullptr);
    ~MCPConfirmationQueue() override;

    // `words` exactly as sent: order, case, spacing and repeats kept.
    Submission submitVocabularyRemoval(const QStringList& words);
    Submission submitModelRemoval(const ModelDescriptor& model);

    Status status(const MCPUUID& id) const;
    // Pending requests, oldest first; expired and decided ones are left out.
    std::vector<PendingConfirmation> pendingConfirmations() const;
    // Nothing happens unless the request is pending. The removal's error is
    // thrown; the request stays confirmed and its failure is kept for the client.
    void confirm(const MCPUUID& id);
    void deny(const MCPUUID& id);

    // In the interface language.
    QString vocabularySummary(const QStringList& words) const;
    static QString ruleLine(const QString& word, const QList<VocabularyEntry>& entries);
    static QString modelSummary(const ModelDescriptor& model);
    static QString formattedSize(std::int64_t bytes);

Q_SIGNALS:
    void changed();

private:
    struct Action;
    struct Entry;

    Submission submit(Action action);
    void purgeOldEntries();
    bool canReuse(Entry& entry) const;
    Submission answerFor(Entry& entry);
    const Entry* find(const MCPUUID& id) const;
    Entry* find(const MCPUUID& id);
    void perform(Entry& entry);
    QList<VocabularyEntry> storedRules() const;

    std::shared_ptr<VocabularyEditing> vocabulary_;
    std::shared_ptr<ModelStore> modelStore_;
    double ttl_;
    std::function<Clock::time_point()> now_;
    std::vector<Entry> entries_; // in order of creation
};
} // namespace mivato
