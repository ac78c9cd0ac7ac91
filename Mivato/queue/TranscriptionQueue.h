#pragma once
// The one queue that transcribes files, links and call tracks, one job at a
// time in the order they were added. Dictation comes first: while the
// recording state is not idle no job starts, and a running job is stopped,
// set back to waiting in its place and later run again from its start. A
// source already listed, in any state, is not queued again; the caller hears
// that job's recorded completion, or `duplicate`.
//
// Every change of the list or of a job's state is saved; progress is not.
// A caller that passes a completion receiver hears `waitingForDictation` for
// each dictation stop and then exactly one final completion; the final
// completions of ended jobs are also recorded in memory (at most about 200 of
// jobs no longer listed) and replayed to callers that ask again.
//
//     TranscriptionQueue queue(transcriber, transcripts, queueStore, media);
//     queue.launch(&recordingState);               // restore, save, start
//     queue.enqueue(JobSource::file(path), std::nullopt, [](const TranscriptionCompletion& c) { ... });
//
// Thread rule: a GUI-thread object; every call, every receiver and every
// signal happens there. Job runs are coroutines started from the event loop,
// never inside the call that made them runnable; the transcriber works on its
// own thread and its progress arrives as one queued call per report.
#include "platform/files/RegularFile.h"
#include "queue/TranscriptionCompletion.h"
#include "queue/TranscriptionJob.h"
#include "queue/TranscriptionQueueStopReason.h"
#include "speech/decoding/MediaProbeOutcome.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/engines/Transcript.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace mivato {
class CompletionNotifying;
class FileTranscriptStoring;
class LinkAudioSource;
class RecordingStateSource;
class TemporaryMediaStoring;
class TextPostProcessing;
class TranscriptionQueueStoring;

class TranscriptionQueue : public QObject {
    Q_OBJECT
public:
    using CompletionReceiver = std::function<void(const TranscriptionCompletion&)>;
    // Inspects a media file before it is transcribed; MediaProbe::inspect in the application.
    using MediaInspector = std::function<QCoro::Task<MediaProbeOutcome>(QString path)>;
    // Says whether a media file may be opened by name; runs off the GUI thread.
    using MediaFileCheck = std::function<std::optional<RegularFile::Failure>(const QString& path)>;

    static constexpr qsizetype completionResultsCapacity = 200;
    // A queued media file must be a regular file of at most this size; it is
    // checked without blocking before each time FFmpeg opens it.
    static constexpr qint64 maxMediaFileBytes = 64LL * 1024 * 1024 * 1024;
    // The check of the application: RegularFile::check with that size.
    static std::optional<RegularFile::Failure> checkMediaFile(const QString& path);

    // The stores and services must outlive the queue; the link source, the
    // notifier and the recording state may be null.
    TranscriptionQueue(FileTranscribing& transcriber, FileTranscriptStoring& transcriptStore,
        TranscriptionQueueStoring& queueStore, TemporaryMediaStoring& mediaStorage,
        LinkAudioSource* linkSource = nullptr, CompletionNotifying* notifier = nullptr,
        RecordingStateSource* recordingState = nullptr, QObject* parent = nullptr);
    ~TranscriptionQueue() override;

    // The launch order: empty the temporary media, restore the saved list
    // with interrupted jobs set back to waiting, save it, start the first job
    // unless a dictation is under way, then follow quitting and the recording state.
    void launch();

    const QList<TranscriptionJob>& jobs() const { return jobs_; }
    // True while a job is preparing or running, also while it is being stopped.
    bool isBusy() const;

    // The new job (waiting, even when it has already been started), or none
    // for a duplicate, whose receiver has then already been called.
    std::optional<TranscriptionJob> enqueue(
        const JobSource& source, std::optional<QString> language = std::nullopt, CompletionReceiver completion = {});
    // Each source as `enqueue(source)` would take it, in order, a source
    // already listed or earlier in `sources` being left out; but the list
    // changes, is saved and may start a job once for all of them, so a
    // thousand files cost what one costs. The new jobs, in order.
    QList<TranscriptionJob> enqueue(const QList<JobSource>& sources);
    void startNextJobIfIdle();
    // Identifiers are taken by value: a caller may pass one read from `jobs()`,
    // which these calls change.
    void cancel(QUuid jobID);
    void clearFinished();
    void setLanguage(const std::optional<QString>& language, QUuid jobID);
    void discardEndedJob(QUuid jobID);
    // Asks the link source for the titles of link jobs that have none.
    QCoro::Task<void> fillInLinkTitles();

    TranscriptionCompletion duplicateCompletion(const JobSource& source) const;

    void setPostProcessor(std::shared_ptr<const TextPostProcessing> postProcessor);
    // The language of a job enqueued without one; none by default.
    void setDefaultLanguage(std::function<std::optional<QString>()> defaultLanguage);
    void setMediaInspector(MediaInspector inspector);
    void setMediaFileCheck(MediaFileCheck check);

    // Subscribes to later changes of the recording state; the current value
    // is not handled.
    void observeRecordingState(RecordingStateSource* source);
    // Empties the temporary media when the application is about to quit.
    void observeTermination();
    // Returns once every saved list has reached the store's file. Safe from
    // any thread: it touches only the store.
    void flushSaves();
    void emptyTemporaryMedia();

    // The recorded final completions, in recording order; for tests and diagnostics.
    qsizetype recordedCompletionCount() const { return completionResultOrder_.size(); }

signals:
    void jobsChanged();

private:
    struct PreparedMedia {
        QString path;
        double duration = 0;
    };
    struct Run {
        TranscriptionJob job;
        quint64 number = 0;
        std::stop_source stop;
    };
    enum class ProgressPhase { preparing, running };

    static QCoro::Task<void> runJob(QPointer<TranscriptionQueue> queue, std::shared_ptr<Run> run);
    QCoro::Task<PreparedMedia> prepareMedia(std::shared_ptr<Run> run);
    QCoro::Task<double> inspectMedia(QString path);
    void saveTranscript(const TranscriptionJob& job, const Transcript& transcript, double duration);
    bool handleStoppedRun(QUuid jobID);
    void endRun(const Run& run, bool keepMedia, bool finishedDone);
    ProgressHandler progressReporter(const Run& run, ProgressPhase phase);
    void applyProgress(quint64 runNumber, QUuid jobID, ProgressPhase phase, double fraction);

    void finish(QUuid jobID, const TranscriptionCompletion& completion);
    void trimCompletionResults();
    void forgetCompletion(QUuid jobID);
    void recordingStateChanged(bool isIdle);
    bool recordingIsIdle() const;

    TranscriptionJob* findJob(QUuid jobID);
    void setJobState(QUuid jobID, JobState state);
    void publish(QList<TranscriptionJob> jobs);
    void save();
    void removeTemporaryMedia(QUuid jobID);

    FileTranscribing& transcriber_;
    FileTranscriptStoring& transcriptStore_;
    TranscriptionQueueStoring& queueStore_;
    TemporaryMediaStoring& mediaStorage_;
    LinkAudioSource* linkSource_;
    CompletionNotifying* notifier_;
    QPointer<RecordingStateSource> recordingState_;
    QMetaObject::Connection recordingStateSubscription_;
    QMetaObject::Connection terminationObserver_;

    QList<TranscriptionJob> jobs_;
    std::shared_ptr<Run> running_;
    std::optional<TranscriptionQueueStopReason> stopReason_;
    quint64 runCount_ = 0;
    bool batchOpen_ = false;
    long long finishedInBatch_ = 0;

    QHash<QUuid, CompletionReceiver> completionChannels_;
    QHash<QUuid, TranscriptionCompletion> completionResults_;
    QList<QUuid> completionResultOrder_;

    std::shared_ptr<const TextPostProcessing> postProcessor_;
    std::function<std::optional<QString>()> defaultLanguage_ = [] { return std::nullopt; };
    MediaInspector inspectMedia_;
    MediaFileCheck checkMediaFile_ = checkMediaFile;
};
} // namespace mivato
