/*
 * Builds the MCP objects in the order they need each other: vocabulary editor, confirmation queue,
 * tool groups, the tool service over those groups, and the socket switch that reaches the service
 * through a box. A missing model store or transcription queue leaves out its tool groups instead
 * of failing the assembly. viewActions later hands the screen the same switch, journal and queue.
 */
#include "mcp/MCPAssembly.h"

#include "MCPConnectLogic.h"
#include "common/UserHome.h"
#include "mcp/MCPDestructiveTools.h"
#include "mcp/MCPHistoryTools.h"
#include "mcp/MCPLibraryTools.h"
#include "mcp/MCPToolServiceBox.h"
#include "mcp/MCPTranscriptionTools.h"
#include "speech/models/ModelDescriptor.h"
#include "text/vocabulary/VocabularyEditor.h"

#include <QFile>
#include <QFileInfo>

namespace mivato {

std::optional<QString> MCPAssemblyInputs::defaultSocketFolder()
{
    const std::string dataHome = userDataFolder();
    // A relative data home would make the socket's place depend on the working directory, so it
    // counts as no folder, just as an empty one does.
    if (dataHome.empty() || dataHome.front() != '/')
        return std::nullopt;
    // The bytes of the path are decoded as a file name, and path() then drops the last component
    // to leave the folder.
    return QFileInfo(QFile::decodeName(MCPConnectLogic::socketPath(dataHome).c_str())).path();
}

std::shared_ptr<MCPConfirmationQueue> MCPAssembly::makeConfirmationQueue(std::shared_ptr<ModelStore> modelStore,
    std::shared_ptr<VocabularyEditing> vocabulary, std::function<MCPConfirmationLogic::Clock::time_point()> clock)
{
    return std::make_shared<MCPConfirmationQueue>(
        std::move(vocabulary), std::move(modelStore), confirmationLifetime, std::move(clock));
}

std::unique_ptr<MCPAssembly> MCPAssembly::assemble(MCPAssemblyInputs inputs)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<MCPAssembly> assembly(new MCPAssembly(inputs.preferences));
    assembly->journal_ = inputs.journal;
    const auto vocabulary = std::make_shared<VocabularyEditor>(inputs.vocabularyStore, inputs.onVocabularyChanged);
    const QList<ModelDescriptor>& knownModels = inputs.knownModels;
    const auto& modelStore = inputs.modelStore;
    if (modelStore)
        assembly->confirmationQueue_ = makeConfirmationQueue(modelStore, vocabulary, inputs.clock);
    // Refers to the member itself, which is still null when the branch above was skipped.
    const auto& queue = assembly->confirmationQueue_;
    // Cut transcripts are saved beside the file-transcript history.
    const QString overflowFolder
        = inputs.fileTranscripts ? QFileInfo(inputs.fileTranscripts->fileURL()).path() : QString();

    // One line per tool group, in the order the service asks them.
    std::vector<std::shared_ptr<MCPToolHandling>> groups;
    if (inputs.transcriptionQueue)
        groups.push_back(std::make_shared<MCPTranscriptionTools>(inputs.transcriptionQueue, overflowFolder));
    if (modelStore)
        groups.push_back(
            std::make_shared<MCPLibraryTools>(vocabulary, modelStore, knownModels, inputs.vocabularyNotice));
    if (queue)
        groups.push_back(std::make_shared<MCPDestructiveTools>(queue, knownModels));
    // Added even when its stores are null. The lambda asks the preferences whenever it is called,
    // rather than fixing the access level at assembly.
    groups.push_back(std::make_shared<MCPHistoryTools>(inputs.history, inputs.fileTranscripts, inputs.recordings,
        [preferences = inputs.preferences] { return preferences.mcpHistoryAccess(); }));

    assembly->toolService_
        = std::make_unique<MCPToolService>(std::move(groups), inputs.preferences, *inputs.journal, inputs.now);
    // The box holds a bare pointer to the service. As serverSwitch_ is declared after
    // toolService_, the assembly lets go of the switch before it destroys the service.
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { assembly->toolService_.get() });
    assembly->serverSwitch_
        = std::make_shared<MCPServerSwitch>(inputs.preferences, inputs.socketFolder, std::move(box), inputs.helperPath);
    return assembly;
}

MCPViewActions MCPAssembly::viewActions() const
{
    return MCPViewActions::make(preferences_, serverSwitch_, journal_, confirmationQueue_.get());
}
} // namespace mivato
