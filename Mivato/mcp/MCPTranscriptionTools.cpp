/*
 * Runs a transcription request from argument check to answer. call picks transcribeFile or
 * transcribeURL, which validate their argument, off the main thread where that may block. Both
 * then go through transcribe, which turns the queue's callbacks into one awaited completion, and
 * outcome, which turns that completion into text or an error. Progress reaches the client during
 * the wait, from the queue's jobsChanged signal and from non-final completions. A stop request may
 * come from another thread and is therefore posted to the application's thread before it touches
 * the queue.
 */
#include "mcp/MCPTranscriptionTools.h"

#include "MCPEchoedText.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/CanonicalUuid.h"
#include "base/OffThread.h"
#include "platform/files/AtomicFile.h"

#include "MCPOutputLimit.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QUrl>
#include <mutex>

namespace mivato {
namespace {
const char* const waitingMessage = "Waiting: dictation in progress";

MCPToolOutcome failed(std::string message)
{
    return MCPToolOutcome::failed(MCPToolError(std::move(message)));
}

// A string argument counts only when it is a non-empty string.
const std::string* presentString(const MCPValue& arguments, std::string_view name)
{
    const MCPValue* value = arguments.member(name);
    const std::string* text = value ? value->stringValue() : nullptr;
    // Absent, non-string and empty values all become null here, so callers need one test and may
    // then read the first character.
    return text && !text->empty() ? text : nullptr;
}

// privateAddress leaves the switch and shares the final return, which keeps every path returning a
// string; with no default, compilers can warn about an unhandled reason.
std::string policyRefusal(MCPURLPolicy::Reason reason)
{
    switch (reason) {
    case MCPURLPolicy::Reason::scheme:
        return "The URL must use the https scheme.";
    case MCPURLPolicy::Reason::host:
        return std::string("The URL host is not a supported YouTube domain (") + MCPURLPolicy::mainDomain + ", "
            + MCPURLPolicy::shortLinkDomain + ").";
    case MCPURLPolicy::Reason::unresolvedHost:
        return "The URL host name could not be resolved.";
    case MCPURLPolicy::Reason::privateAddress:
        break;
    }
    return "The URL resolves to a private or local network address and was rejected.";
}

// The queue job behind one call, shared with the cancellation that may
// arrive on the socket thread.
struct JobIDBox {
    std::mutex lock;
    std::optional<QUuid> jobID;

    void set(const QUuid& id)
    {
        std::lock_guard guard(lock);
        jobID = id;
    }
    std::optional<QUuid> get()
    {
        std::lock_guard guard(lock);
        return jobID;
    }
};

// Finished by the queue's final completion; earlier ones only report progress.
struct CompletionWait {
    QPromise<TranscriptionCompletion> promise;
    // Set by the first final completion, after which the receiver ignores further ones: the
    // promise takes a single result.
    bool done = false;
};
} // namespace

MCPTranscriptionTools::MCPTranscriptionTools(
    TranscriptionQueueing* queue, QString overflowFolder, MCPURLPolicy::Resolver resolveHost, FileCheck checkFile)
    : queue_(queue)
    , overflowFolder_(std::move(overflowFolder))
    , resolveHost_(std::move(resolveHost))
    , checkFile_(std::move(checkFile))
{
}

bool MCPTranscriptionTools::handles(const std::string& tool) const
{
    return tool == "transcribe_file" || tool == "transcribe_url";
}

QCoro::Task<MCPToolOutcome> MCPTranscriptionTools::call(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    if (request.tool == "transcribe_file") {
        auto transcribing = transcribeFile(std::move(request), std::move(progress), stop);
        co_return co_await transcribing;
    }
    if (request.tool == "transcribe_url") {
        auto transcribing = transcribeURL(std::move(request), std::move(progress), stop);
        co_return co_await transcribing;
    }
    co_return failed("MCPTranscriptionTools cannot handle tool \"" + MCPEchoedText::shortened(request.tool) + "\".");
}

// An unknown or non-string language is dropped, not refused: the job is then queued without one.
// "DE" becomes "de" before the look-up, so case does not matter.
std::optional<QString> MCPTranscriptionTools::language(const MCPValue& arguments)
{
    const MCPValue* value = arguments.member("language");
    const std::string* text = value ? value->stringValue() : nullptr;
    if (!text)
        return std::nullopt;
    const QString code = QString::fromStdString(*text).toLower();
    if (!ASRLanguageCatalogue::entry(code))
        return std::nullopt;
    return code;
}

// Only preparing and running yield a report; for other states the caller sends nothing.
std::optional<MCPWireProgress> MCPTranscriptionTools::progressReport(
    const std::string& requestID, const JobState& state)
{
    if (const auto* preparing = std::get_if<JobState::Preparing>(&state.value))
        return MCPWireProgress { requestID, preparing->progress, "Preparing audio" };
    if (const auto* running = std::get_if<JobState::Running>(&state.value))
        return MCPWireProgress { requestID, running->progress, "Transcribing" };
    return std::nullopt;
}

QCoro::Task<MCPToolOutcome> MCPTranscriptionTools::transcribeFile(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    const std::string* rawPath = presentString(request.arguments, "path");
    if (!rawPath)
        co_return failed("Missing required argument \"path\".");
    const std::string path = *rawPath;
    // Relative paths would be read against the app's own working folder.
    if (path.front() != '/')
        co_return failed("The path must be absolute: \"" + MCPEchoedText::shortened(path) + "\".");
    // The check and the path are copied into the lambda, so the pool thread uses neither this
    // object nor the coroutine's locals.
    auto checking = runOffThread([check = checkFile_, path = QString::fromStdString(path)] { return check(path); });
    const auto checked = co_await checking;
    if (const auto* failure = std::get_if<RegularFile::Failure>(&checked)) {
        if (failure->kind == RegularFile::Failure::Kind::notRegular)
            co_return failed("Not a regular file: \"" + MCPEchoedText::shortened(path) + "\".");
        co_return failed("Could not open file at \"" + MCPEchoedText::shortened(path) + "\".");
    }
    auto transcribing = transcribe(JobSource::file(std::get<QString>(checked)), language(request.arguments),
        request.requestID, std::move(progress), stop);
    const TranscriptionCompletion completion = co_await transcribing;
    auto answering = outcome(completion);
    co_return co_await answering;
}

QCoro::Task<MCPToolOutcome> MCPTranscriptionTools::transcribeURL(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    const std::string* rawURL = presentString(request.arguments, "url");
    if (!rawURL)
        co_return failed("Missing required argument \"url\".");
    const std::string url = *rawURL;
    // A syntax test that needs no network, made before the policy check, which may look up the
    // host.
    if (!QUrl(QString::fromStdString(url), QUrl::StrictMode).isValid())
        co_return failed("\"" + MCPEchoedText::shortened(url) + "\" is not a valid URL.");
    auto evaluating = runOffThread([url, resolve = resolveHost_] { return MCPURLPolicy::evaluate(url, resolve); });
    const MCPURLPolicy::Decision decision = co_await evaluating;
    if (!decision.isAllowed())
        co_return failed(policyRefusal(decision.reason));
    auto transcribing = transcribe(JobSource::link(QString::fromStdString(url)), language(request.arguments),
        request.requestID, std::move(progress), stop);
    const TranscriptionCompletion completion = co_await transcribing;
    auto answering = outcome(completion);
    co_return co_await answering;
}

QCoro::Task<TranscriptionCompletion> MCPTranscriptionTools::transcribe(JobSource source,
    std::optional<QString> language, std::string requestID, MCPProgressReporter progress, std::stop_token stop)
{
    QPointer<TranscriptionQueueing> queue = queue_;
    // A queue that is gone becomes an ordinary failed completion, so outcome can answer it like
    // any other failure.
    if (!queue)
        co_return TranscriptionCompletion::failed(QStringLiteral("The transcription queue is not available."));
    auto wait = std::make_shared<CompletionWait>();
    // Started before the receiver exists, so a final completion delivered from within enqueue is
    // already stored when the wait below begins.
    wait->promise.start();
    QFuture<TranscriptionCompletion> finished = wait->promise.future();
    const auto box = std::make_shared<JobIDBox>();

    // The receiver shares ownership of the wait, so it may be called after this coroutine has
    // ended. A non-final completion sends the waiting message with progress 0 and leaves the wait
    // open; the first final one finishes it.
    const auto receiver = [wait, progress, requestID](const TranscriptionCompletion& completion) {
        if (wait->done)
            return;
        if (!completion.isFinal()) {
            progress(MCPWireProgress { requestID, 0, waitingMessage });
            return;
        }
        wait->done = true;
        wait->promise.addResult(completion);
        wait->promise.finish();
    };
    const std::optional<TranscriptionJob> job = queue->enqueue(source, std::move(language), receiver);

    QMetaObject::Connection subscription;
    std::optional<std::stop_callback<std::function<void()>>> onStop;
    // Without a job there is nothing to follow or cancel, and the wait below then ends only by a
    // final completion given to the receiver.
    if (job) {
        const QUuid id = job->id;
        box->set(id);
        // The handler takes nothing from the signal, so it searches the list for this id each
        // time; a job no longer listed gives no report.
        const auto report = [queue, id, progress, requestID] {
            if (!queue)
                return;
            for (const TranscriptionJob& listed : queue->jobs()) {
                if (listed.id != id)
                    continue;
                if (auto report = progressReport(requestID, listed.state))
                    progress(*report);
                return;
            }
        };
        subscription = QObject::connect(queue.data(), &TranscriptionQueueing::jobsChanged, queue.data(), report);
        // The first report is made by hand because changes before the connection were not seen.
        report();
        if (stop.stop_requested()) {
            // The client left before its job was queued: nobody waits for the result.
            queue->cancel(id);
        } else {
            // If stop is requested after the test above, emplace runs the callback at once, so no
            // request falls in between. The callback runs on the requesting thread, so it only
            // posts the cancellation; box and queue are captured by value because the posted call
            // can run after this coroutine has ended.
            onStop.emplace(stop, std::function<void()>([queue, box] {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [queue, box] {
                        if (const auto id = box->get(); id && queue)
                            queue->cancel(*id);
                    },
                    Qt::QueuedConnection);
            }));
        }
    }

    const TranscriptionCompletion completion = co_await finished;
    // Destroying the callback waits for one already running on another thread, so no new
    // cancellation is posted after this line.
    onStop.reset();
    QObject::disconnect(subscription);
    co_return completion;
}

QCoro::Task<MCPToolOutcome> MCPTranscriptionTools::outcome(TranscriptionCompletion completion)
{
    switch (completion.kind()) {
    case TranscriptionCompletion::Kind::finished: {
        auto& finished = std::get<TranscriptionCompletion::Finished>(completion.value);
        auto shaping = transcriptOutcome(std::move(finished.text), std::move(finished.segments));
        co_return co_await shaping;
    }
    case TranscriptionCompletion::Kind::failed:
        co_return failed(std::get<TranscriptionCompletion::Failed>(completion.value).message.toStdString());
    case TranscriptionCompletion::Kind::cancelled:
        co_return failed("Transcription was cancelled before it completed.");
    // transcribe passes on final completions only, so the message below is worded for a duplicate.
    case TranscriptionCompletion::Kind::waitingForDictation:
    case TranscriptionCompletion::Kind::duplicate:
        break;
    }
    co_return failed("This file or link is already queued or being transcribed; wait for that call to finish.");
}

QCoro::Task<MCPToolOutcome> MCPTranscriptionTools::transcriptOutcome(QString text, QList<Segment> segments)
{
    const std::string utf8 = text.toStdString();
    std::optional<std::string> path;
    // A text of exactly the limit is not saved; only a longer one is.
    if (MCPOutputLimit::characterCount(utf8) > MCPOutputLimit::characterLimit) {
        auto saving = runOffThread([folder = overflowFolder_, text] { return saveOverflowTranscript(folder, text); });
        // A failed save leaves path empty and the call still answers, with shape told that there
        // is no file.
        if (const std::optional<QString> saved = co_await saving)
            path = saved->toStdString();
    }
    MCPOutputLimit::Shaped shaped = MCPOutputLimit::shape(utf8, path);
    // When shape supplies its own structured content, that is the answer and the segments are left
    // out; otherwise the full text goes out with a timed entry for each segment.
    if (shaped.structuredContent)
        co_return MCPToolOutcome::text(std::move(shaped.text), std::move(shaped.structuredContent));
    MCPValue::Array timed;
    for (const Segment& segment : segments)
        timed.push_back(MCPValue::object({ { "text", segment.text.toStdString() }, { "startTime", segment.startTime },
            { "endTime", segment.endTime } }));
    co_return MCPToolOutcome::text(
        std::move(shaped.text), MCPValue::object({ { "text", utf8 }, { "segments", MCPValue(std::move(timed)) } }));
}

// A fresh UUID in the name keeps transcripts saved at the same time apart, and an empty folder
// path means nothing is written.
std::optional<QString> MCPTranscriptionTools::saveOverflowTranscript(const QString& folder, const QString& text)
{
    if (folder.isEmpty())
        return std::nullopt;
    const QString path = folder + QLatin1Char('/') + QLatin1String(overflowPrefix) + canonicalUuidString(randomUuid())
        + QLatin1String(overflowSuffix);
    if (!AtomicFile::write(path, text.toUtf8()).ok)
        return std::nullopt;
    return path;
}
} // namespace mivato
