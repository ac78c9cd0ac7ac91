#pragma once
// The vocabulary screen's state and every decision it makes: the rules as
// shown, the load failure and the loss guard, the typed text and its two
// steps, the row in edit with its drafts, the deletion awaiting its
// confirmation, and the writes to "vocabulary.json". The widgets only show
// this state and report what the user did.
//
// Every write is a read-modify-write of the file as it is now, so rules that
// another writer (the MCP tools) stored meanwhile survive; each successful
// write runs `onVocabularyChanged` exactly once.
//
// GUI thread only; single-rule loads and writes run in the action, an
// import's merge and write run off the GUI thread.
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyImport.h"
#include "text/vocabulary/VocabularyStoring.h"
#include "ui/library/VocabularyViewLogic.h"

#include <QCoroTask>
#include <QObject>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
// The rows of one imported file and the rows already skipped while reading it.
struct VocabularyParsedFile {
    QList<VocabularyLogic::ParsedRow> rows;
    QList<VocabularyLogic::SkippedRow> skipped;
    bool operator==(const VocabularyParsedFile&) const = default;
};

class VocabularyScreenModel : public QObject {
    Q_OBJECT
public:
    struct Editing {
        QUuid id;
        QString word;
        QString replacement;
        bool operator==(const Editing&) const = default;
    };

    // `store` is absent when the data folder could not be made. Loads the file at once.
    VocabularyScreenModel(
        std::shared_ptr<VocabularyStoring> store, std::function<void()> onVocabularyChanged, QObject* parent = nullptr);

    const QList<VocabularyEntry>& entries() const { return entries_; }
    const std::optional<QString>& loadFailure() const { return loadFailure_; }
    const std::optional<QString>& writeFailure() const { return writeFailure_; }
    long long skippedCount() const { return skippedCount_; }
    long long collapsedCount() const { return collapsedCount_; }
    bool isLossAcknowledged() const { return isLossAcknowledged_; }
    const std::optional<QString>& message() const { return message_; }
    const QString& input() const { return input_; }
    const std::optional<QString>& pendingWord() const { return pendingWord_; }
    const std::optional<Editing>& editing() const { return editing_; }
    const std::optional<VocabularyEntry>& pendingDeletion() const { return pendingDeletion_; }

    void reload();
    void acknowledgeLoss();
    // The write gate: false, with the reason in `writeFailure`, when writing must not go on.
    bool canSave();

    void setInput(const QString& text);
    void submit(bool wantsReplacement);
    void cancelReplacement();
    void tryExample(const VocabularyViewLogic::Example& example);

    void startEditing(const VocabularyEntry& entry);
    void setDraftWord(const QString& word);
    void setDraftReplacement(const QString& replacement);
    void cancelEditing();
    void saveEdit();

    void requestDeletion(const VocabularyEntry& entry);
    void clearPendingDeletion();
    void deleteEntry(const VocabularyEntry& entry);

    // Merges the rows into the stored rules and saves them, off the GUI
    // thread (a file may hold hundreds of thousands of rows); the report, or
    // none when the write was refused or failed (the reason is in
    // `writeFailure`). The model may be destroyed meanwhile.
    QCoro::Task<std::optional<QString>> importParsedFile(VocabularyParsedFile file);

signals:
    // Any state but the rules and the row in edit.
    void stateChanged();
    void entriesChanged();
    void editingChanged();
    void pendingDeletionChanged();
    // The input field should take the keyboard focus.
    void inputFocusRequested();

private:
    VocabularyLoad load() const;
    void save(const QList<VocabularyEntry>& entries);
    VocabularyStoring::Undecodable undecodable() const;
    void apply(const QList<VocabularyEntry>& entries, std::optional<QString> message);
    struct Write {
        QList<VocabularyEntry> entries;
        std::optional<QString> message;
    };
    // Loads the rules as stored now, merges their repeats, lets `change`
    // build the list to write (none: nothing to write, the change said why)
    // and writes it. False when the gate refuses, the change declines or
    // anything fails (then `writeFailure` says why).
    bool persist(const std::function<std::optional<Write>(QList<VocabularyEntry>)>& change);
    void add(const QString& word, const QString& replacement);
    void setEditing(std::optional<Editing> editing);
    void setEntries(QList<VocabularyEntry> entries);
    void failWrite(const QString& description);

    std::shared_ptr<VocabularyStoring> store_;
    std::function<void()> onVocabularyChanged_;
    VocabularyEditor editor_;

    QList<VocabularyEntry> entries_;
    std::optional<QString> loadFailure_;
    std::optional<QString> writeFailure_;
    long long skippedCount_ = 0;
    long long collapsedCount_ = 0;
    bool isLossAcknowledged_ = false;
    // Once the user agreed, writes leave the unreadable elements out, as
    // "Save Anyway" promised; a reload asks again.
    bool dropsUndecodable_ = false;
    std::optional<QString> message_;
    QString input_;
    std::optional<QString> pendingWord_;
    std::optional<Editing> editing_;
    std::optional<VocabularyEntry> pendingDeletion_;
};
} // namespace mivato
