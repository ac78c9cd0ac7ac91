/*
 * Runs listed transcription jobs one at a time and holds back during a dictation. Enqueuing,
 * launching, the end of a run and a return to idle lead to startNextJobIfIdle, which claims
 * running_ and queues runJob; that prepares the media, transcribes, stores the transcript and
 * passes to endRun, which looks for the next job. A stop is only a request: stopReason_ tells the
 * resumed run whether its job waits again or is cancelled. Coroutines can outlive the queue, so
 * after a wait they test a QPointer before touching members. launch comes first, as it replaces
 * the list with the stored one.
 */
#include "queue/TranscriptionQueue.h"

#include "base/Cancellation.h"
#include "base/CanonicalUuid.h"
#include "base/Error.h"
#include "base/Localized.h"
#include "base/OffThread.h"
#include "history/FileTranscriptStoring.h"
#include "history/TemporaryMediaStoring.h"
#include "platform/files/RegularFile.h"
#include "queue/CompletionNotifier.h"
#include "queue/LinkAudioSource.h"
#include "queue/PhaseTimer.h"
#include "queue/RecordingStateSource.h"
#include "queue/TimingLog.h"
#include "queue/TranscriptSegmentPostProcessing.h"
#include "queue/TranscriptionQueueRunError.h"
#include "queue/TranscriptionQueueStoring.h"
#include "queue/TranscriptionTimingLogic.h"
#include "speech/decoding/MediaProbe.h"
#include "text/TextPostProcessing.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

namespace mivato {
namespace {
QString rejectionMessage(MediaRejection rejection)
{
    // There is no default label: damaged, like a value outside the enumeration, reaches the
    // message after the switch.
    switch (rejection) {
    case MediaRejection::noAudioTrack:
        return Localized::string("The file has no audio track.");
    case MediaRejection::protectedContent:
        return Localized::string("Protected content cannot be transcribed.");
    case MediaRejection::unsupportedFormat:
        return Localized::string("This file format is not supported.");
    case MediaRejection::damaged:
        break;
    }
    return Localized::string("The file appears to be damaged.");
}

// FFmpeg opens media by name and waits: a pipe put in a queued file's place
// would hold its open, the queue and quitting for good, and a device would be
// read without end. So the file is looked at first, the way the stores look at
// theirs, just before each open.
QCoro::Task<void> requireRegularMedia(TranscriptionQueue::MediaFileCheck check, QString path)
{
    // The look at the file runs on another thread, so slow storage does not hold up the interface.
    // An unreadable file gets the same message as a damaged one.
    auto checking = runOffThread([check = std::move(check), path] { return check(path); });
    const std::optional<RegularFile::Failure> failure = co_await checking;
    if (!failure)
        co_return;
    switch (failure->kind) {
    case RegularFile::Failure::Kind::notRegular:
        throw TranscriptionQueueRunError::mediaRejected(Localized::string("Only regular files can be transcribed."));
    case RegularFile::Failure::Kind::tooLarge:
        throw TranscriptionQueueRunError::mediaRejected(Localized::string("The file is too large to transcribe."));
    case RegularFile::Failure::Kind::missing:
        throw TranscriptionQueueRunError::mediaRejected(
            Localized::string("The file is no longer there. It may have been moved, renamed or deleted."));
    case RegularFile::Failure::Kind::unreadable:
        break;
    }
    throw TranscriptionQueueRunError::mediaRejected(rejectionMessage(MediaRejection::damaged));
}

QString timingLabel(const JobSource& source)
{
    if (std::holds_alternative<JobSource::Link>(source.value))
        return QStringLiteral("youtube");
    if (std::holds_alternative<JobSource::Recording>(source.value))
        return QStringLiteral("call-recording");
    return QStringLiteral("file");
}

} // namespace

TranscriptionQueue::TranscriptionQueue(FileTranscribing& transcriber, FileTranscriptStoring& transcriptStore,
    TranscriptionQueueStoring& queueStore, TemporaryMediaStoring& mediaStorage, LinkAudioSource* linkSource,
    CompletionNotifying* notifier, RecordingStateSource* recordingState, QObject* parent)
    : QObject(parent)
    , transcriber_(transcriber)
    , transcriptStore_(transcriptStore)
    , queueStore_(queueStore)
    , mediaStorage_(mediaStorage)
    , linkSource_(linkSource)
    , notifier_(notifier)
    , recordingState_(recordingState)
    , inspectMedia_([](QString path) { return MediaProbe::inspect(std::move(path)); })
{
}

TranscriptionQueue::~TranscriptionQueue()
{
    // The run notices the queue is gone when it resumes; stopping it spares
    // the transcriber work nobody will read.
    if (running_)
        running_->stop.request_stop();
}

void TranscriptionQueue::launch()
{
    // This must come before any run starts, since it deletes the temporary media of all jobs. Jobs
    // stored as preparing or running have no run behind them after a restart, so they go back to
    // waiting: one saved at running(0) starts again from its preparation.
    mediaStorage_.remove(mediaStorage_.baseDirectory());
    QList<TranscriptionJob> restored = queueStore_.load();
    for (TranscriptionJob& job : restored) {
        if (job.state.isActive())
            job.state = JobState::waiting();
    }
    publish(std::move(restored));
    save();
    if (recordingIsIdle())
        startNextJobIfIdle();
    observeTermination();
    if (recordingState_)
        observeRecordingState(recordingState_);
}

bool TranscriptionQueue::isBusy() const
{
    return std::any_of(jobs_.begin(), jobs_.end(), [](const TranscriptionJob& job) { return job.state.isActive(); });
}

std::optional<TranscriptionJob> TranscriptionQueue::enqueue(
    const JobSource& source, std::optional<QString> language, CompletionReceiver completion)
{
    // Ended jobs count as listed too, so a source can be queued again only after its old job has
    // left the list.
    const bool listed
        = std::any_of(jobs_.begin(), jobs_.end(), [&](const TranscriptionJob& job) { return job.source == source; });
    if (listed) {
        if (completion)
            completion(duplicateCompletion(source));
        return std::nullopt;
    }
    const TranscriptionJob job = TranscriptionJob::make(source, language ? language : defaultLanguage_());
    jobs_.append(job);
    emit jobsChanged();
    // The receiver is registered before a run can be started for the job, so no completion can
    // pass it by.
    if (completion)
        completionChannels_.insert(job.id, std::move(completion));
    save();
    if (recordingIsIdle())
        startNextJobIfIdle();
    return job;
}

QList<TranscriptionJob> TranscriptionQueue::enqueue(const QList<JobSource>& sources)
{
    // The hash set spares a scan of the list for each source, and adding accepted sources to it
    // drops repeats within the call: with B listed, the sources A, B, A make one job, for A.
    QSet<JobSource> listed;
    listed.reserve(jobs_.size() + sources.size());
    for (const TranscriptionJob& job : jobs_)
        listed.insert(job.source);
    QList<TranscriptionJob> made;
    const std::optional<QString> language = defaultLanguage_();
    for (const JobSource& source : sources) {
        if (listed.contains(source))
            continue;
        listed.insert(source);
        made.append(TranscriptionJob::make(source, language));
    }
    if (made.isEmpty())
        return made;
    jobs_.append(made);
    emit jobsChanged();
    save();
    if (recordingIsIdle())
        startNextJobIfIdle();
    return made;
}

void TranscriptionQueue::startNextJobIfIdle()
{
    // running_ stays set until endRun, even after a stop was requested, so two runs never overlap.
    if (running_)
        return;
    const auto next = std::find_if(jobs_.begin(), jobs_.end(),
        [](const TranscriptionJob& job) { return job.state.kind() == JobState::Kind::waiting; });
    if (next == jobs_.end())
        return;
    stopReason_.reset();
    auto run = std::make_shared<Run>();
    run->job = *next;
    run->number = ++runCount_;
    // Claimed before setJobState emits jobsChanged, so a slot that enqueues something finds the
    // queue taken and starts no second run. The run works on its own copy of the job, which later
    // edits to the listed one do not reach.
    running_ = run;
    // Queued, so the run never starts inside the call that made it runnable.
    QMetaObject::invokeMethod(
        this, [queue = QPointer(this), run] { runJob(queue, run); }, Qt::QueuedConnection);
    setJobState(run->job.id, JobState::preparing(0));
    save();
    // A batch spans runs that follow each other directly, so the count restarts only after endRun
    // has closed the previous batch. batchStarted is still sent for each run.
    if (!batchOpen_) {
        batchOpen_ = true;
        finishedInBatch_ = 0;
    }
    if (notifier_)
        notifier_->batchStarted();
}

void TranscriptionQueue::cancel(QUuid jobID)
{
    TranscriptionJob* job = findJob(jobID);
    if (!job)
        return;
    // An active job is not changed here: the run notices the request at its next check, and
    // handleStoppedRun then sets the state and tells the receiver. Overwriting the reason lets the
    // user's cancel win over a dictation stop already under way.
    if (job->state.isActive()) {
        if (running_ && running_->job.id == jobID) {
            stopReason_ = TranscriptionQueueStopReason::userCancelled;
            running_->stop.request_stop();
        }
        return;
    }
    if (job->state.kind() != JobState::Kind::waiting)
        return;
    // A waiting job has no run to wind down, so it is settled at once. finish comes last because
    // the receiver may call back into the queue, whose list is by then up to date and saved.
    setJobState(jobID, JobState::cancelled());
    removeTemporaryMedia(jobID);
    save();
    finish(jobID, TranscriptionCompletion::cancelled());
}

void TranscriptionQueue::clearFinished()
{
    // The ids are collected because the ended jobs are gone from jobs_ once the shorter list is
    // published, while each id is still needed to drop the media folder and the recorded
    // completion.
    QList<TranscriptionJob> kept;
    QList<QUuid> removed;
    for (const TranscriptionJob& job : jobs_) {
        if (job.state.isEnded())
            removed.append(job.id);
        else
            kept.append(job);
    }
    if (removed.isEmpty())
        return;
    publish(std::move(kept));
    for (const QUuid& id : removed) {
        removeTemporaryMedia(id);
        forgetCompletion(id);
    }
    save();
}

void TranscriptionQueue::setLanguage(const std::optional<QString>& language, QUuid jobID)
{
    if (TranscriptionJob* job = findJob(jobID)) {
        // The language counts only until the start. The run has its own copy of the job, so
        // changing an active or ended one would show a language that was not used.
        if (job->state.kind() == JobState::Kind::waiting)
            job->language = language;
        emit jobsChanged();
    }
    save();
}

void TranscriptionQueue::discardEndedJob(QUuid jobID)
{
    QList<TranscriptionJob> kept;
    for (const TranscriptionJob& job : jobs_) {
        if (job.isNotEndedJob(jobID))
            kept.append(job);
    }
    // An equal size means that nothing was filtered out: the id is unknown or its job has not
    // ended. With five jobs, one of them the ended match, kept holds four and the removal goes on.
    if (kept.size() == jobs_.size())
        return;
    publish(std::move(kept));
    removeTemporaryMedia(jobID);
    save();
    forgetCompletion(jobID);
}

QCoro::Task<void> TranscriptionQueue::fillInLinkTitles()
{
    if (!linkSource_)
        co_return;
    const QPointer<TranscriptionQueue> self(this);
    LinkAudioSource* source = linkSource_;
    // jobs_ can change during each wait, so the loop walks a snapshot and looks the job up again
    // by id before writing. A job that was removed meanwhile is passed over.
    const QList<TranscriptionJob> snapshot = jobs_;
    for (const TranscriptionJob& job : snapshot) {
        const auto* link = std::get_if<JobSource::Link>(&job.source.value);
        if (!link || job.title)
            continue;
        auto fetching = source->fetchTitle(link->url);
        const std::optional<QString> title = co_await fetching;
        if (!self)
            co_return;
        // A missing or blank title leaves the job as it is, so a later call asks again if it still
        // has none.
        if (!title || title->trimmed().isEmpty())
            continue;
        if (TranscriptionJob* listed = findJob(job.id)) {
            listed->title = title->trimmed();
            emit jobsChanged();
            save();
        }
    }
}

TranscriptionCompletion TranscriptionQueue::duplicateCompletion(const JobSource& source) const
{
    // A caller who enqueues an ended source again hears how the listed job ended, as long as that
    // is recorded. A waiting or active job has no result yet and gives duplicate.
    const auto job = std::find_if(
        jobs_.begin(), jobs_.end(), [&](const TranscriptionJob& listed) { return listed.source == source; });
    if (job != jobs_.end()) {
        const auto recorded = completionResults_.constFind(job->id);
        if (recorded != completionResults_.constEnd())
            return *recorded;
    }
    return TranscriptionCompletion::duplicate();
}

void TranscriptionQueue::setPostProcessor(std::shared_ptr<const TextPostProcessing> postProcessor)
{
    // Read when a transcription returns, not when its job starts, so a change made during a run
    // already applies to that run. Null turns the step off.
    postProcessor_ = std::move(postProcessor);
}

void TranscriptionQueue::setDefaultLanguage(std::function<std::optional<QString>()> defaultLanguage)
{
    // Called when a job is made without a language of its own, and the answer is stored in the
    // job, so a later change leaves listed jobs alone. It must hold a callable, because enqueue
    // calls it without a test.
    defaultLanguage_ = std::move(defaultLanguage);
}

void TranscriptionQueue::setMediaInspector(MediaInspector inspector)
{
    inspectMedia_ = std::move(inspector);
}

void TranscriptionQueue::setMediaFileCheck(MediaFileCheck check)
{
    // For files and tracks the check runs twice, before the inspection and again before
    // transcribing; for links it runs once, on the downloaded audio.
    checkMediaFile_ = std::move(check);
}

std::optional<RegularFile::Failure> TranscriptionQueue::checkMediaFile(const QString& path)
{
    return RegularFile::check(path, maxMediaFileBytes);
}

void TranscriptionQueue::observeRecordingState(RecordingStateSource* source)
{
    // Dropping the old connection first keeps a single subscription when launch observes a source
    // that is already set; with two, each change would be handled twice. Null is allowed and
    // leaves the queue free to run.
    disconnect(recordingStateSubscription_);
    recordingState_ = source;
    if (source)
        recordingStateSubscription_ = connect(
            source, &RecordingStateSource::recordingStateChanged, this, &TranscriptionQueue::recordingStateChanged);
}

void TranscriptionQueue::observeTermination()
{
    // Calling this again replaces the connection instead of adding a second one.
    disconnect(terminationObserver_);
    terminationObserver_ = connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TranscriptionQueue::emptyTemporaryMedia);
}

void TranscriptionQueue::emptyTemporaryMedia()
{
    mediaStorage_.remove(mediaStorage_.baseDirectory());
}

// --- Running one job ---------------------------------------------------------

QCoro::Task<void> TranscriptionQueue::runJob(QPointer<TranscriptionQueue> queue, std::shared_ptr<Run> run)
{
    // The start was queued, so the queue may have been destroyed before the run gets here.
    if (!queue)
        co_return;
    const TranscriptionJob job = run->job;
    const PhaseTimer runTimer;
    const PhaseTimer prepareTimer;
    std::optional<QString> failure;
    bool stopped = false;
    bool done = false;
    try {
        auto preparing = queue->prepareMedia(run);
        const PreparedMedia media = co_await preparing;
        if (!queue)
            co_return;
        const auto prepareDuration = prepareTimer.elapsed();
        if (queue->notifier_)
            queue->notifier_->mediaPrepared(media.duration);
        // A stop can arrive while the preparation still ends normally. Without this test the job
        // would be shown as running and its transcription begun.
        if (run->stop.stop_requested())
            throw CancellationError();

        // This completes the first phase for files and tracks as well, whose inspection reports no
        // progress.
        queue->setJobState(job.id, JobState::preparing(1));
        queue->setJobState(job.id, JobState::running(0));
        queue->save();

        const PhaseTimer transcribeTimer;
        std::optional<ASRLanguage> language;
        if (job.language)
            language = ASRLanguage { *job.language };
        // Time has passed since the inspection, and a link's download has not been checked yet, so
        // the path is looked at right before the transcriber gets it.
        auto checking = requireRegularMedia(queue->checkMediaFile_, media.path);
        co_await checking;
        if (!queue)
            co_return;
        auto transcribing = queue->transcriber_.transcribe(
            media.path, language, queue->progressReporter(*run, ProgressPhase::running), run->stop.get_token());
        Transcript transcript = co_await transcribing;
        if (!queue)
            co_return;
        // A transcriber that returns a result despite the stop request does not count as finished:
        // the transcript is dropped and the stop reason decides what becomes of the job.
        if (run->stop.stop_requested())
            throw CancellationError();

        // Logged before the text step and the storing, so the total leaves both out. For a link,
        // the prepare phase includes the download.
        logTimingLine(TranscriptionTimingLogic::summaryLine(timingLabel(job.source),
            { { QStringLiteral("prepare"), prepareDuration },
                { QStringLiteral("transcribe"), transcribeTimer.elapsed() } },
            runTimer.elapsed(), media.duration, QStringLiteral("transcribe")));

        if (queue->postProcessor_) {
            transcript.text = queue->postProcessor_->process(transcript.text);
            transcript.segments = postProcessSegments(std::move(transcript.segments), *queue->postProcessor_);
        }
        // Storing comes before the done state: if it throws, the handlers below make the job
        // failed, and the receiver does not hear of a finished transcript that was not kept.
        queue->saveTranscript(job, transcript, media.duration);
        queue->setJobState(job.id, JobState::done());
        queue->finish(
            job.id, TranscriptionCompletion::finished(std::move(transcript.text), std::move(transcript.segments)));
        done = true;
    } catch (const CancellationError&) {
        stopped = true;
    } catch (const std::exception& error) {
        failure = transcriptionFailureMessage(error);
    } catch (...) {
        failure = Localized::string("Transcription failed.");
    }
    // Needed after an exception as well, since it may come out of a wait during which the queue
    // was destroyed.
    if (!queue)
        co_return;
    bool keepMedia = false;
    if (stopped) {
        // Only a job that goes back to waiting keeps its temporary media; done, failed and
        // cancelled ones lose it in endRun.
        keepMedia = queue->handleStoppedRun(job.id);
    } else if (failure) {
        queue->setJobState(job.id, JobState::failed(*failure));
        queue->finish(job.id, TranscriptionCompletion::failed(*failure));
    }
    queue->endRun(*run, keepMedia, done);
}

QCoro::Task<TranscriptionQueue::PreparedMedia> TranscriptionQueue::prepareMedia(std::shared_ptr<Run> run)
{
    // The reference stays valid across the waits because the coroutine shares ownership of the
    // run. The file and track branches use nothing of the queue after their wait.
    const TranscriptionJob& job = run->job;
    if (const auto* file = std::get_if<JobSource::File>(&job.source.value)) {
        auto inspecting = inspectMedia(file->path);
        const double duration = co_await inspecting;
        co_return PreparedMedia { file->path, duration };
    }
    if (const auto* track = std::get_if<JobSource::Recording>(&job.source.value)) {
        auto inspecting = inspectMedia(track->path);
        const double duration = co_await inspecting;
        co_return PreparedMedia { track->path, duration };
    }
    if (!linkSource_)
        throw TranscriptionQueueRunError::linkSourceNotSupportedYet();
    const QPointer<TranscriptionQueue> self(this);
    const auto& link = std::get<JobSource::Link>(job.source.value);
    auto downloading = linkSource_->download(
        link.url, job.id, progressReporter(*run, ProgressPhase::preparing), run->stop.get_token());
    const LinkAudioDownload download = co_await downloading;
    // The title is stored only if the queue and the job still exist. The download is returned
    // either way, and runJob makes its own test before going on.
    if (self && download.title) {
        if (TranscriptionJob* listed = self->findJob(job.id)) {
            listed->title = download.title;
            emit self->jobsChanged();
        }
        self->save();
    }
    co_return PreparedMedia { download.filePath, download.duration };
}

QCoro::Task<double> TranscriptionQueue::inspectMedia(QString path)
{
    // Copied first: the queue may be gone once the check resumes.
    const MediaInspector inspect = inspectMedia_;
    auto checking = requireRegularMedia(checkMediaFile_, path);
    co_await checking;
    auto inspecting = inspect(std::move(path));
    const MediaProbeOutcome outcome = co_await inspecting;
    // An outcome without an acceptance has to hold a rejection, which is read below without a
    // test.
    if (const auto* accepted = outcome.acceptance())
        co_return accepted->duration;
    throw TranscriptionQueueRunError::mediaRejected(rejectionMessage(*outcome.rejection()));
}

void TranscriptionQueue::saveTranscript(const TranscriptionJob& job, const Transcript& transcript, double duration)
{
    // The record shares the texts with the transcript, which the completion
    // keeps: only its list of segments is its own, and it goes once the line
    // is written.
    FileTranscriptRecord record;
    record.source = job.source.transcriptSource();
    record.duration = duration;
    // This is the language asked for, not one detected in the audio; it is empty when the choice
    // was left to the model.
    record.language = job.language;
    record.text = transcript.text;
    record.segments.reserve(std::size_t(transcript.segments.size()));
    for (const Segment& segment : transcript.segments)
        record.segments.push_back({ segment.text, segment.startTime, segment.endTime });
    try {
        // A store failure is rethrown as a run error with its description, so runJob ends the job
        // as failed instead of done.
        transcriptStore_.append(record);
    } catch (const std::exception& error) {
        throw TranscriptionQueueRunError::storageFailed(
            Localized::string("Failed to save the transcript: %@", { describeError(error) }));
    }
}

bool TranscriptionQueue::handleStoppedRun(QUuid jobID)
{
    // Any other reason, or none at all, counts as a cancel, so a CancellationError that the
    // transcriber throws unasked also ends the job as cancelled.
    if (stopReason_ == TranscriptionQueueStopReason::dictation) {
        setJobState(jobID, JobState::waiting());
        const auto channel = completionChannels_.constFind(jobID);
        if (channel != completionChannels_.constEnd()) {
            // The receiver stays registered, since the job will run again and its final completion
            // is still to come. The copy keeps the callable alive if the call changes
            // completionChannels_.
            const CompletionReceiver receiver = *channel;
            receiver(TranscriptionCompletion::waitingForDictation());
        }
        return true;
    }
    setJobState(jobID, JobState::cancelled());
    finish(jobID, TranscriptionCompletion::cancelled());
    return false;
}

void TranscriptionQueue::endRun(const Run& run, bool keepMedia, bool finishedDone)
{
    if (!keepMedia)
        removeTemporaryMedia(run.job.id);
    save();
    if (finishedDone)
        ++finishedInBatch_;
    // Must be empty before the next start, which otherwise returns at once. A dictation that ended
    // while this run was still stopping found running_ set and started nothing, so the waiting job
    // is picked up here.
    running_.reset();
    stopReason_.reset();
    if (recordingIsIdle())
        startNextJobIfIdle();
    // Another run has begun, so the batch goes on and keeps its count. After two files done and
    // one failed in a row, the last endRun announces 2.
    if (running_)
        return;
    // The queue has run empty, or a dictation holds the next job back: the
    // batch is over. Only files finished in it are announced as ready.
    const long long finished = batchOpen_ ? finishedInBatch_ : 0;
    batchOpen_ = false;
    finishedInBatch_ = 0;
    if (notifier_)
        notifier_->batchEnded(finished);
}

ProgressHandler TranscriptionQueue::progressReporter(const Run& run, ProgressPhase phase)
{
    // Reports come from the transcriber's thread. Each becomes one queued call
    // on the GUI thread, in order; the run number keeps a report that arrives
    // after its run ended from touching the job again.
    return [queue = QPointer(this), number = run.number, id = run.job.id, phase](double fraction) {
        // The application object is the context because the queue may be gone when a report comes
        // in. The pointer is tested only inside the queued call, on the thread where the queue
        // lives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [queue, number, id, phase, fraction] {
                if (queue)
                    queue->applyProgress(number, id, phase, fraction);
            },
            Qt::QueuedConnection);
    };
}

void TranscriptionQueue::applyProgress(quint64 runNumber, QUuid jobID, ProgressPhase phase, double fraction)
{
    if (!running_ || running_->number != runNumber)
        return;
    const TranscriptionJob* job = findJob(jobID);
    if (!job)
        return;
    const JobState::Kind expected
        = phase == ProgressPhase::preparing ? JobState::Kind::preparing : JobState::Kind::running;
    // Reports can lag behind the state: a preparing report of 0.9 that arrives when the job is at
    // running(0) is dropped instead of moving the job back a phase.
    if (job->state.kind() != expected)
        return;
    setJobState(jobID, phase == ProgressPhase::preparing ? JobState::preparing(fraction) : JobState::running(fraction));
}

// --- Completions --------------------------------------------------------------

void TranscriptionQueue::finish(QUuid jobID, const TranscriptionCompletion& completion)
{
    // Recorded before the receiver is called, so a receiver that enqueues the same source again
    // already gets this result as its answer.
    completionResults_.insert(jobID, completion);
    completionResultOrder_.append(jobID);
    trimCompletionResults();
    const auto channel = completionChannels_.find(jobID);
    if (channel == completionChannels_.end())
        return;
    // Moved out and erased before the call, so the receiver hears one final completion and may
    // enqueue or clear jobs without disturbing a map entry that is in use.
    const CompletionReceiver receiver = std::move(*channel);
    completionChannels_.erase(channel);
    receiver(completion);
}

void TranscriptionQueue::trimCompletionResults()
{
    if (completionResultOrder_.size() <= completionResultsCapacity)
        return;
    // Results of listed jobs stay even beyond the capacity, because duplicateCompletion can still
    // ask for them. Only those whose job has left the list are dropped, and the order of the rest
    // is kept.
    QSet<QUuid> listed;
    for (const TranscriptionJob& job : jobs_)
        listed.insert(job.id);
    QList<QUuid> kept;
    for (const QUuid& id : std::as_const(completionResultOrder_)) {
        if (listed.contains(id))
            kept.append(id);
        else
            completionResults_.remove(id);
    }
    completionResultOrder_ = std::move(kept);
}

void TranscriptionQueue::forgetCompletion(QUuid jobID)
{
    // Both containers must change together, or the order list would hold an id without a result
    // and count it towards the capacity.
    completionResults_.remove(jobID);
    completionResultOrder_.removeAll(jobID);
}

void TranscriptionQueue::recordingStateChanged(bool isIdle)
{
    if (isIdle) {
        startNextJobIfIdle();
        return;
    }
    if (!running_)
        return;
    // A reason already set is kept: a job the user cancelled must not go back to waiting because a
    // dictation began before its run had stopped.
    if (!stopReason_)
        stopReason_ = TranscriptionQueueStopReason::dictation;
    running_->stop.request_stop();
}

bool TranscriptionQueue::recordingIsIdle() const
{
    // Without a source there is no dictation to wait for, so the queue counts as free.
    return !recordingState_ || recordingState_->isRecordingIdle();
}

// --- The list ----------------------------------------------------------------

TranscriptionJob* TranscriptionQueue::findJob(QUuid jobID)
{
    // The pointer leads into jobs_ and holds only until the list changes, so callers must not use
    // it after a wait or after a signal whose slots may edit the list.
    const auto job = std::find_if(
        jobs_.begin(), jobs_.end(), [&](const TranscriptionJob& listed) { return listed.matchesID(jobID); });
    return job == jobs_.end() ? nullptr : &*job;
}

void TranscriptionQueue::setJobState(QUuid jobID, JobState state)
{
    // A job that is no longer listed is passed over without a signal. Nothing is saved here:
    // callers save after their own changes, and progress reports cause no writes.
    if (TranscriptionJob* job = findJob(jobID)) {
        job->state = std::move(state);
        emit jobsChanged();
    }
}

void TranscriptionQueue::publish(QList<TranscriptionJob> jobs)
{
    jobs_ = std::move(jobs);
    emit jobsChanged();
}

void TranscriptionQueue::flushSaves()
{
    queueStore_.flush();
}

void TranscriptionQueue::save()
{
    queueStore_.save(jobs_);
}

void TranscriptionQueue::removeTemporaryMedia(QUuid jobID)
{
    // The path is built from the job's id alone, so for a file or track job it is not the source
    // media that this call names.
    mediaStorage_.remove(QDir(mediaStorage_.baseDirectory()).filePath(canonicalUuidString(jobID)));
}
} // namespace mivato
