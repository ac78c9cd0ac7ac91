#pragma once
// The tool group through which an AI client reads and extends the user's
// vocabulary and speech models: vocabulary_list, vocabulary_add, models_list
// and model_install. Removing either needs the user's confirmation and is
// not here.
//
//     auto library = std::make_shared<MCPLibraryTools>(editor, modelStore, ModelDescriptor::catalogue(), notifier);
//     auto calling = library->call(request, progress, stop);
//     MCPToolOutcome outcome = co_await calling;
//
// Calls start on the main thread. The vocabulary tools read, merge and write
// off it (their cost grows with the rules sent and stored) and show the
// change notice back on it; model_install's progress comes from whatever
// thread the store reports on. Texts for the AI client are English; the
// change notice is in the interface language.
#include "dictation/MCPVocabularyChangeNotifying.h"
#include "mcp/MCPToolHandling.h"
#include "mcp/MCPVocabularyChangeNoticeLogic.h"
#include "speech/models/ModelStore.h"
#include "speech/models/ModelStoreError.h"
#include "text/vocabulary/VocabularyEditing.h"

#include <QList>
#include <exception>
#include <memory>

namespace mivato {
class MCPLibraryTools : public MCPToolHandling {
public:
    // `notice` may be null (no notice is shown); when set it must outlive the group.
    MCPLibraryTools(std::shared_ptr<VocabularyEditing> vocabulary, std::shared_ptr<ModelStore> modelStore,
        QList<ModelDescriptor> knownModels, MCPVocabularyChangeNotifying* notice);

    bool handles(const std::string& tool) const override;
    QCoro::Task<MCPToolOutcome> call(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop) override;

    // Any thread.
    static MCPToolOutcome listVocabulary(const VocabularyEditing& vocabulary);
    struct AddedRules {
        MCPToolOutcome outcome;
        // The rules the notice tells of; none when the call failed.
        std::vector<MCPVocabularyChangeNoticeLogic::AppliedRule> applied;
    };
    // Validates every rule, then stores them in one write; any thread.
    static AddedRules addRules(VocabularyEditing& vocabulary, const MCPValue& arguments);
    MCPToolOutcome listModels() const;
    QCoro::Task<MCPToolOutcome> installModel(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop);

    static std::string vocabularyListText(const QList<VocabularyEntry>& entries);
    static std::string vocabularyErrorMessage(const std::exception& error);
    // `outcomes`: "added", "updated", "unchanged" or "skipped" per rule.
    static std::string addSummary(const std::vector<std::string>& outcomes);
    static std::string installProgressMessage(const DownloadPhase& phase);
    static std::string installErrorMessage(const ModelStoreError& error, const ModelDescriptor& model);

private:
    std::shared_ptr<VocabularyEditing> vocabulary_;
    std::shared_ptr<ModelStore> modelStore_;
    QList<ModelDescriptor> knownModels_;
    MCPVocabularyChangeNotifying* notice_;
};
} // namespace mivato
