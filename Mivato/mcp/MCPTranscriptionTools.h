#pragma once
// The tool group through which an AI client transcribes a local file
// (transcribe_file) or a video link (transcribe_url). A call is one ordinary
// job of the transcription queue: it checks its arguments, queues the job,
// passes the job's progress on, and answers with the transcript or the
// queue's failure once the job has ended. A file must be an absolute path to
// a regular file; the queue gets its canonical path. A link must pass the
// video-link policy. A transcript over the output limit is cut, and its whole
// text is saved as "mcp-overflow-<UUID>.txt" in `overflowFolder`.
//
//     auto transcription = std::make_shared<MCPTranscriptionTools>(queueing,
//         QFileInfo(fileTranscripts->fileURL()).path());
//     auto calling = transcription->call(request, progress, stop);
//     MCPToolOutcome outcome = co_await calling;
//
// Calls run on the main thread and may wait for as long as the job stays
// queued; the file check, the host look-up and the overflow write run on a
// pool thread and are awaited. A stop request cancels the call's job, also
// when it arrives before the job was queued.
#include "mcp/MCPToolHandling.h"
#include "platform/files/RegularFile.h"
#include "queue/TranscriptionQueueing.h"

#include "common/MCPURLPolicy.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <variant>

namespace mivato {
class MCPTranscriptionTools : public MCPToolHandling {
public:
    // The canonical path of a readable regular file, or why there is none. Must not block.
    using FileCheck = std::function<std::variant<QString, RegularFile::Failure>(const QString& path)>;

    static constexpr const char* overflowPrefix = "mcp-overflow-";
    static constexpr const char* overflowSuffix = ".txt";

    // `queue` must outlive every call; the resolver and the file check run on pool threads.
    MCPTranscriptionTools(TranscriptionQueueing* queue, QString overflowFolder,
        MCPURLPolicy::Resolver resolveHost = MCPURLPolicy::resolveAddresses,
        FileCheck checkFile = RegularFile::canonicalReadablePath);

    bool handles(const std::string& tool) const override;
    QCoro::Task<MCPToolOutcome> call(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop) override;

    QCoro::Task<MCPToolOutcome> transcribeFile(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop);
    QCoro::Task<MCPToolOutcome> transcribeURL(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop);
    // Queues the job and waits for its final completion.
    QCoro::Task<TranscriptionCompletion> transcribe(JobSource source, std::optional<QString> language,
        std::string requestID, MCPProgressReporter progress, std::stop_token stop);
    QCoro::Task<MCPToolOutcome> outcome(TranscriptionCompletion completion);
    QCoro::Task<MCPToolOutcome> transcriptOutcome(QString text, QList<Segment> segments);
    // The path of the new overflow file, or none when it could not be written.
    static std::optional<QString> saveOverflowTranscript(const QString& folder, const QString& text);

    // "language" lower-cased when the language catalogue knows it; else none.
    static std::optional<QString> language(const MCPValue& arguments);
    static std::optional<MCPWireProgress> progressReport(const std::string& requestID, const JobState& state);

private:
    QPointer<TranscriptionQueueing> queue_;
    QString overflowFolder_;
    MCPURLPolicy::Resolver resolveHost_;
    FileCheck checkFile_;
};
} // namespace mivato
