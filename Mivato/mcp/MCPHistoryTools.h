#pragma once
// The tool group through which an AI client reads what the user made with
// Mivato: history_list (dictations), transcripts_list (files and links),
// recordings_list and recording_get (recorded calls). Nothing is changed.
// Every call first asks whether the user lets agents read the history; the
// answer is read afresh each time.
//
//     auto history = std::make_shared<MCPHistoryTools>(dictations, fileTranscripts, recordings,
//         [preferences] { return preferences.mcpHistoryAccess(); });
//     auto calling = history->call(request, progress, stop);
//     MCPToolOutcome outcome = co_await calling;
//
// Calls run on the main thread; the stores are read on a pool thread and
// awaited. Texts for the AI client are English.
#include "history/FileTranscriptStoring.h"
#include "history/RecordingStore.h"
#include "history/TranscriptHistoryReading.h"
#include "mcp/MCPHistoryLogic.h"
#include "mcp/MCPToolHandling.h"

#include <QTimeZone>
#include <functional>
#include <memory>

namespace mivato {
class MCPHistoryTools : public MCPToolHandling {
public:
    static constexpr int defaultLimit = 50;
    static constexpr int largestLimit = 500;
    static constexpr std::string_view accessRefusal
        = "Reading Mivato's dictation history, transcripts and call recordings is turned off. The person at this "
          "computer can turn it on in Mivato \u2192 MCP \u2192 \"Let agents read your history and recordings\". Ask "
          "them to do it; there is no other way in.";

    // The parsed "limit", "since" and "until" of a list call.
    struct Selection {
        int limit = defaultLimit; // 1…500
        MCPHistoryLogic::Window window;

        static std::variant<Selection, MCPHistoryLogic::ArgumentError> parse(
            const MCPValue& arguments, const QTimeZone& timeZone);
        friend bool operator==(const Selection&, const Selection&) = default;
    };

    // A store that failed to open is null; its tools then say so.
    // `timeZone` reads plain dates; the system's zone at the time of the call by default.
    MCPHistoryTools(
        std::shared_ptr<TranscriptHistoryReading> history, std::shared_ptr<FileTranscriptStoring> transcripts,
        std::shared_ptr<RecordingStore> recordings, std::function<bool()> isAccessEnabled,
        std::function<QTimeZone()> timeZone = [] { return QTimeZone::systemTimeZone(); });

    bool handles(const std::string& tool) const override;
    QCoro::Task<MCPToolOutcome> call(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop) override;

    QCoro::Task<MCPToolOutcome> historyList(MCPValue arguments);
    QCoro::Task<MCPToolOutcome> transcriptsList(MCPValue arguments);
    QCoro::Task<MCPToolOutcome> recordingsList(MCPValue arguments);
    QCoro::Task<MCPToolOutcome> recordingGet(MCPValue arguments);

private:
    std::shared_ptr<TranscriptHistoryReading> history_;
    std::shared_ptr<FileTranscriptStoring> transcripts_;
    std::shared_ptr<RecordingStore> recordings_;
    std::function<bool()> isAccessEnabled_;
    std::function<QTimeZone()> timeZone_;
};
} // namespace mivato
