#pragma once
// The application's MCP side in one piece: the tool service with its tool
// groups, the confirmation queue, the socket switch, and the actions the MCP
// screen gets. The composition root calls assemble once at launch and
// updateSocketServer afterwards (not under a test host).
//
//     MCPAssemblyInputs inputs(preferences, journal);
//     inputs.vocabularyStore = vocabularyStore;
//     inputs.onVocabularyChanged = [weak] { if (auto env = weak.lock()) env->reloadVocabulary(); };
//     inputs.modelStore = modelStore;
//     inputs.vocabularyNotice = &recordingNotifier;
//     inputs.history = history;  inputs.fileTranscripts = fileTranscripts;  inputs.recordings = recordings;
//     inputs.transcriptionQueue = &transcriptionQueueAdapter;
//     auto mcp = MCPAssembly::assemble(std::move(inputs));
//     mcp->updateSocketServer();
//     MCPViewActions actions = mcp->viewActions();
//
// Main thread only. The journal, the notifier and the stores outlive the assembly.
#include "dictation/MCPVocabularyChangeNotifying.h"
#include "history/FileTranscriptStoring.h"
#include "history/RecordingStore.h"
#include "history/TranscriptHistoryReading.h"
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPConfirmationQueue.h"
#include "mcp/MCPHelperLocation.h"
#include "mcp/MCPServerSwitch.h"
#include "mcp/MCPToolService.h"
#include "mcp/MCPViewActions.h"
#include "queue/TranscriptionQueueing.h"
#include "settings/AppPreferences.h"
#include "speech/models/ModelStore.h"
#include "text/vocabulary/VocabularyStoring.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>

namespace mivato {
struct MCPAssemblyInputs {
    MCPAssemblyInputs(AppPreferences preferences, MCPCallJournal& journal)
        : preferences(preferences)
        , journal(&journal)
    {
    }

    AppPreferences preferences;
    MCPCallJournal* journal;
    // Absent when the data folder cannot be made: the vocabulary tools then report it.
    std::shared_ptr<VocabularyStoring> vocabularyStore;
    // Runs after every rule change an agent made or the user confirmed.
    std::function<void()> onVocabularyChanged;
    // Absent: no library or destructive tools and no confirmation queue.
    std::shared_ptr<ModelStore> modelStore;
    // The models the tools name; the built-in catalogue unless a test pins its own.
    QList<ModelDescriptor> knownModels = ModelDescriptor::catalogue();
    MCPVocabularyChangeNotifying* vocabularyNotice = nullptr;
    // The stores the history tools read; null when they could not be made.
    std::shared_ptr<TranscriptHistoryReading> history;
    std::shared_ptr<FileTranscriptStoring> fileTranscripts;
    std::shared_ptr<RecordingStore> recordings;
    // Null: no transcription tools. Must outlive the assembly.
    TranscriptionQueueing* transcriptionQueue = nullptr;
    // The folder of "mcp.sock"; absent when it cannot be named.
    std::optional<QString> socketFolder = defaultSocketFolder();
    // The only program let onto the socket: the installed bridge unless a test names another.
    std::string helperPath = MCPHelperLocation::defaultHelperPath().toStdString();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<MCPConfirmationLogic::Clock::time_point()> clock = [] { return MCPConfirmationLogic::Clock::now(); };

    // The bridge's own lookup, so both programs name the same socket.
    static std::optional<QString> defaultSocketFolder();
};

class MCPAssembly {
public:
    static constexpr double confirmationLifetime = 300; // seconds

    static std::unique_ptr<MCPAssembly> assemble(MCPAssemblyInputs inputs);
    static std::shared_ptr<MCPConfirmationQueue> makeConfirmationQueue(std::shared_ptr<ModelStore> modelStore,
        std::shared_ptr<VocabularyEditing> vocabulary, std::function<MCPConfirmationLogic::Clock::time_point()> clock);

    MCPToolService& toolService() const { return *toolService_; }
    // Null without a model store.
    const std::shared_ptr<MCPConfirmationQueue>& confirmationQueue() const { return confirmationQueue_; }
    MCPServerSwitch& serverSwitch() const { return *serverSwitch_; }

    // Starts or stops the socket server to match the MCP switch.
    void updateSocketServer() { serverSwitch_->update(); }
    // Each action holds what it reaches weakly.
    MCPViewActions viewActions() const;

private:
    explicit MCPAssembly(AppPreferences preferences)
        : preferences_(preferences)
    {
    }

    AppPreferences preferences_;
    MCPCallJournal* journal_ = nullptr;
    std::shared_ptr<MCPConfirmationQueue> confirmationQueue_;
    std::unique_ptr<MCPToolService> toolService_;
    std::shared_ptr<MCPServerSwitch> serverSwitch_;
};
} // namespace mivato
