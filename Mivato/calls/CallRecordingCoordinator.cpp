/*
 * Takes a call from the start of the capture, through optional echo cleaning and one transcription
 * job per track, to a record that is ready or failed. The store holds the truth: changes are
 * written there and the in-memory list is read again from it. Work done elsewhere (the cleaning,
 * the queue's completions, the capture's callbacks) comes back to the coordinator before it
 * touches its state. Which tracks of a call are still awaited is kept in pendingTranscripts_, and
 * a completion for a call without an entry there is dropped.
 */
#include "calls/CallRecordingCoordinator.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/OffThread.h"
#include "calls/AcousticEchoCanceller.h"
#include "calls/LateRecordingStartNotice.h"
#include "dictation/RecordingPanelPresenting.h"
#include "history/RecordingStore.h"
#include "platform/audio/SystemAudioCaptureError.h"
#include "queue/JobSource.h"
#include "queue/TranscriptionQueue.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace mivato {
namespace {
const JobSource::Recording* recordingSource(const TranscriptionJob& job)
{
    // Null for a job that does not come from a call recording; callers test for it before reading
    // the recording's id.
    return std::get_if<JobSource::Recording>(&job.source.value);
}

// Runs the clean-up on a pool thread and comes back to the coordinator, if it
// still exists, with the pairs to enqueue.
QCoro::Task<void> cleanOffThread(QPointer<CallRecordingCoordinator> coordinator,
    std::shared_ptr<const EchoCancelling> canceller, QString microphone, QString system, QString output,
    std::function<void(std::optional<QString>)> done)
{
    // The work holds its own share of the canceller and its own copies of the paths, so it can
    // finish even if the coordinator is destroyed meanwhile.
    auto cleaning = runOffThread([canceller, microphone, system, output] {
        return canceller->cleanMicrophoneTrack(microphone, system, output);
    });
    // The coordinator may go away during this wait. The check that follows is the one that
    // protects `done`, which uses its pointer to the coordinator without testing it again.
    const std::optional<QString> clean = co_await cleaning;
    if (coordinator)
        done(clean);
}
} // namespace

QString CallRecordingCoordinator::consentReminderText()
{
    return Localized::string("Mivato will record this call on your computer. Telling the other participants that "
                             "they are being recorded is up to you — in many places it is required by law.");
}
QString CallRecordingCoordinator::startFailureText()
{
    return Localized::string("Mivato could not start the recording.");
}
QString CallRecordingCoordinator::nothingRecordedText()
{
    return Localized::string("Nothing was recorded.");
}
QString CallRecordingCoordinator::audioGoneText()
{
    return Localized::string("The audio for this recording is no longer on disk.");
}
// The notice is later recognised by comparing it with this text, when system audio resumes, so the
// text must not vary from one call to the next.
QString CallRecordingCoordinator::systemAudioSilentText()
{
    return Localized::string("Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound "
                             "settings that the output device is the one the call plays through.");
}
QString CallRecordingCoordinator::diskFullText()
{
    return Localized::string("The disk is almost full — the recording was stopped and saved.");
}
QString CallRecordingCoordinator::notEnoughSpaceText()
{
    return Localized::string("The disk is almost full — free some space to record a call.");
}
QString CallRecordingCoordinator::systemTrackLostText()
{
    return Localized::string("System audio is gone — Mivato keeps recording your microphone.");
}
QString CallRecordingCoordinator::microphoneTrackLostText()
{
    return Localized::string("The microphone is gone — Mivato keeps recording the other side.");
}
QString CallRecordingCoordinator::quitWhileRecordingText()
{
    return Localized::string("Mivato quit while this call was still recording.");
}
QString CallRecordingCoordinator::quitWhileTranscribingText()
{
    return Localized::string("Transcription stopped when Mivato quit. Transcribe again to finish it.");
}

CallRecordingCoordinator::CallRecordingCoordinator(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , d_(std::move(dependencies))
{
}

CallRecordingCoordinator::~CallRecordingCoordinator() = default;

// Setting the notice that is already shown emits nothing; nullopt clears it.
void CallRecordingCoordinator::setNotice(std::optional<QString> notice)
{
    if (notice_ == notice)
        return;
    notice_ = std::move(notice);
    emit noticeChanged();
}

void CallRecordingCoordinator::setRecordings(std::vector<CallRecording> recordings)
{
    recordings_ = std::move(recordings);
    emit recordingsChanged();
}

// Emits only on a real change, so failure paths may call it with false whether or not recording
// had begun.
void CallRecordingCoordinator::setIsRecording(bool recording)
{
    if (isRecording_ == recording)
        return;
    isRecording_ = recording;
    emit isRecordingChanged(recording);
}

bool CallRecordingCoordinator::dictating() const
{
    // Without a callback nobody is taken to be dictating, and the call may use the panel.
    return d_.isDictating && d_.isDictating();
}

// A listing that fails is shown as no recordings at all. updateRecording does not use this, since
// it has to tell a failed listing from an empty one.
std::vector<CallRecording> CallRecordingCoordinator::listOrEmpty()
{
    try {
        return d_.store->list();
    } catch (const std::exception&) {
        return {};
    }
}

void CallRecordingCoordinator::reloadRecordings()
{
    setRecordings(listOrEmpty());
}

// Applies the change to the record as the store has it now, saves it and reloads the list. An id
// the store does not list, or a listing that fails, leaves everything as it was. The change is not
// applied to recordings_ itself, so after a failed save the list still shows what the store holds.
void CallRecordingCoordinator::updateRecording(const QUuid& id, const std::function<void(CallRecording&)>& change)
{
    std::vector<CallRecording> listed;
    try {
        listed = d_.store->list();
    } catch (const std::exception&) {
        return;
    }
    for (CallRecording& recording : listed) {
        if (recording.id != id)
            continue;
        change(recording);
        try {
            d_.store->save(recording);
        } catch (const std::exception&) {
        }
        reloadRecordings();
        return;
    }
}

void CallRecordingCoordinator::toggle()
{
    // Queued, so the state is looked at when the call runs and not when it was asked for: two
    // quick toggles start a recording and then stop it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isRecording_)
                stopRecording();
            else
                startRecording();
        },
        Qt::QueuedConnection);
}

// The common end of each failed start: the details go to the log, the user gets the given notice
// or the general one. The recording flag changes only if the failure came after the capture had
// started.
void CallRecordingCoordinator::startFailed(const QString& description, std::optional<QString> notice)
{
    qCCritical(log::callRecording).noquote() << QStringLiteral("Не удалось начать запись созвона: %1").arg(description);
    setNotice(notice ? *notice : startFailureText());
    setIsRecording(false);
}

void CallRecordingCoordinator::startRecording()
{
    if (isRecording_)
        return;
    const QUuid id = QUuid::createUuid();
    // The folder comes first because the capture is given track paths for this id as it starts.
    try {
        d_.store->makeDirectory(id);
    } catch (const std::exception& error) {
        startFailed(describeError(error));
        return;
    }
    CallRecordingSession session;
    try {
        RecordingStore* store = d_.store;
        // The store pointer and the id are captured by value, so the path function does not depend
        // on this method's locals if the capture keeps it.
        session = d_.capture->start(id, [store, id](RecordingTrack track) { return store->trackURL(id, track); });
    } catch (const std::exception& error) {
        discardFolder(id);
        // Only a lack of storage gets a notice of its own, since the user can act on it; any other
        // error falls back to the general text.
        const auto* capture = dynamic_cast<const SystemAudioCaptureError*>(&error);
        startFailed(describeError(error),
            capture && capture->kind() == SystemAudioCaptureError::Kind::notEnoughStorage
                ? std::optional<QString>(notEnoughSpaceText())
                : std::nullopt);
        return;
    }
    setIsRecording(true);
    showPanel(RecordingPanelPhase::connecting);

    CallRecording record;
    record.id = id;
    record.startedAt = session.startedAt;
    record.duration = 0;
    record.state = CallRecordingState::recording();
    // The record is saved in the recording state at once, so that a call cut off by a quit is
    // found and marked by recoverInterruptedRecordings at the next start.
    try {
        d_.store->save(record);
    } catch (const std::exception& error) {
        hidePanel();
        // The capture is already running here, so it is stopped before its folder is removed. Its
        // result is dropped, as there is no record to attach it to.
        d_.capture->stop();
        discardFolder(id);
        startFailed(describeError(error));
        return;
    }
    // Only a start that fully succeeded counts as the reminder shown: after a
    // failed one the start-failure notice would have replaced it unseen.
    if (d_.hasShownConsentReminder && !d_.hasShownConsentReminder()) {
        setNotice(consentReminderText());
        if (d_.markConsentReminderShown)
            d_.markConsentReminderShown();
    }
    reloadRecordings();
}

// A start that failed leaves no folder behind for a call that never was.
void CallRecordingCoordinator::discardFolder(const QUuid& id)
{
    try {
        d_.store->remove(id);
    } catch (const std::exception& error) {
        qCWarning(log::callRecording).noquote()
            << "could not remove the folder of a call that did not start:" << error.what();
    }
}

// Does nothing when no recording runs, so a stop that comes after the capture ended by itself has
// no effect.
void CallRecordingCoordinator::stopRecording()
{
    if (!isRecording_)
        return;
    hidePanel();
    const std::optional<CallCaptureResult> result = d_.capture->stop();
    setIsRecording(false);
    if (!result) {
        reloadRecordings();
        return;
    }
    finishCapture(*result);
}

// Shared by a normal stop and an unexpected finish. A call shorter than minimumDuration is removed
// from the store instead of being transcribed; one of exactly that length is kept.
void CallRecordingCoordinator::finishCapture(const CallCaptureResult& result)
{
    if (result.duration < minimumDuration) {
        try {
            d_.store->remove(result.id);
        } catch (const std::exception&) {
        }
        reloadRecordings();
        return;
    }
    transcribe(result);
}

void CallRecordingCoordinator::transcribe(const CallCaptureResult& result)
{
    // The pairs keep the order of allRecordingTracks, and cleanThenEnqueue takes the first as the
    // microphone and the second as the system track, so that order matters.
    TrackPairs pairs;
    for (RecordingTrack track : allRecordingTracks)
        if (const auto it = result.trackURLs.find(track); it != result.trackURLs.end())
            pairs.emplace_back(track, it->second);
    if (pairs.empty()) {
        updateRecording(result.id,
            [](CallRecording& recording) { recording.state = CallRecordingState::failed(nothingRecordedText()); });
        return;
    }
    // The entry must exist before a job is queued, because completions without one are ignored.
    // Transcribing the same call again replaces its earlier entry.
    PendingTranscription pending;
    for (const auto& pair : pairs)
        pending.expected.insert(pair.first);
    pendingTranscripts_[result.id] = pending;
    const double duration = result.duration;
    // Saved before the work starts: if the application quits now, the next start finds the
    // transcribing state and marks the call as failed with a reason.
    updateRecording(result.id, [duration](CallRecording& recording) {
        recording.duration = duration;
        recording.state = CallRecordingState::transcribing(0);
    });
    // The echo can only be found by comparing both sides, so a call with a single track goes
    // straight to the queue.
    if (d_.echoCanceller && pairs.size() == 2)
        cleanThenEnqueue(result.id, std::move(pairs));
    else
        enqueueTracks(result.id, pairs);
}

void CallRecordingCoordinator::cleanThenEnqueue(const QUuid& id, TrackPairs pairs)
{
    // The clean track lies in the call's own folder, named by the id in upper case without braces,
    // as in folderURL. It is a separate file, so the canceller does not write over the recorded
    // tracks.
    const QString output = QDir(d_.store->rootURL())
                               .filePath(id.toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('/')
                                   + QLatin1String(AcousticEchoCanceller::cleanFileName));
    QPointer<CallRecordingCoordinator> self(this);
    cleanOffThread(self, d_.echoCanceller, pairs[0].second, pairs[1].second, output,
        [self, id, pairs](std::optional<QString> clean) mutable {
            // No clean track means no echo was found or the cleaning did not succeed; the
            // microphone track as recorded is then transcribed.
            if (clean)
                pairs[0].second = *clean;
            self->enqueueTracks(id, pairs);
        });
}

void CallRecordingCoordinator::enqueueTracks(const QUuid& id, const TrackPairs& pairs)
{
    QPointer<CallRecordingCoordinator> self(this);
    for (const auto& [track, file] : pairs) {
        d_.queue->enqueue(JobSource::recording(id, track, file), std::nullopt,
            [self, id, track](const TranscriptionCompletion& completion) {
                if (!self)
                    return;
                // The completion is handled later from the coordinator's event loop, not inside
                // the queue's callback, so the queue is not in the middle of its own work when the
                // state changes here.
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, id, track, completion] {
                        if (self)
                            self->handleTrackCompletion(id, track, completion);
                    },
                    Qt::QueuedConnection);
            });
    }
}

// Collects one result per track and finishes the call when the last one arrives. With both tracks
// expected, a finished microphone alone gives the set {microphone}, which differs from the
// expected one, so the method returns; the system track's completion then makes the sets equal.
void CallRecordingCoordinator::handleTrackCompletion(
    const QUuid& id, RecordingTrack track, const TranscriptionCompletion& completion)
{
    const auto entry = pendingTranscripts_.find(id);
    if (entry == pendingTranscripts_.end())
        return;
    PendingTranscription& pending = entry->second;
    switch (completion.kind()) {
    case TranscriptionCompletion::Kind::waitingForDictation:
        // Waiting is not an end: the track stays unreported and a later completion is expected.
        return;
    case TranscriptionCompletion::Kind::finished:
        pending.results[track] = std::get<TranscriptionCompletion::Finished>(completion.value).segments;
        break;
    default:
        // Any other ending counts as reported but without segments, so one failed track does not
        // keep the call waiting for ever.
        pending.results[track] = std::nullopt;
        break;
    }
    std::set<RecordingTrack> reported;
    for (const auto& result : pending.results)
        reported.insert(result.first);
    if (reported != pending.expected)
        return;
    // A track that failed and a track that was not recorded look the same to the outcome: both
    // give nullopt.
    const auto segments = [&](RecordingTrack side) -> std::optional<QList<Segment>> {
        const auto it = pending.results.find(side);
        return it == pending.results.end() ? std::nullopt : it->second;
    };
    const auto outcome
        = CallTranscriptLogic::outcome(segments(RecordingTrack::system), segments(RecordingTrack::microphone));
    // This ends the life of `pending`, which refers into the entry, so the outcome is worked out
    // before it.
    pendingTranscripts_.erase(entry);
    finishRecording(id, outcome);
}

// A failure changes only the state and leaves lines from an earlier transcript in the record; a
// success replaces them and clears the language.
void CallRecordingCoordinator::finishRecording(const QUuid& id, const CallTranscriptLogic::Outcome& outcome)
{
    updateRecording(id, [&outcome](CallRecording& recording) {
        if (const auto* failure = std::get_if<CallTranscriptLogic::Outcome::Failure>(&outcome.value)) {
            recording.state = CallRecordingState::failed(failure->message);
            return;
        }
        const auto& lines = std::get<CallTranscriptLogic::Outcome::Lines>(outcome.value).lines;
        recording.lines.assign(lines.begin(), lines.end());
        recording.language = std::nullopt;
        recording.state = CallRecordingState::ready();
    });
}

void CallRecordingCoordinator::deleteRecording(const QUuid& id)
{
    // Forgotten first, so completions still on their way for this call find no entry and do
    // nothing.
    pendingTranscripts_.erase(id);
    try {
        d_.store->remove(id);
    } catch (const std::exception& error) {
        qCWarning(log::callRecording).noquote() << "could not delete the recording:" << error.what();
    }
    reloadRecordings();
}

// Runs the transcription again from the audio on disk, and only for a call that is ready or
// failed; one still recording or transcribing is refused.
void CallRecordingCoordinator::retranscribe(const QUuid& id)
{
    const auto found = std::find_if(
        recordings_.begin(), recordings_.end(), [&id](const CallRecording& recording) { return recording.id == id; });
    if (found == recordings_.end())
        return;
    // A copy, because transcribe reloads recordings_, which would leave the iterator dangling.
    const CallRecording record = *found;
    if (record.state.kind != CallRecordingState::Kind::ready && record.state.kind != CallRecordingState::Kind::failed)
        return;
    QList<QUuid> tracksOfCall;
    for (const TranscriptionJob& job : d_.queue->jobs())
        if (const auto* source = recordingSource(job); source && source->recordingID == id)
            tracksOfCall.append(job.id);
    std::map<RecordingTrack, QString> files = trackFiles(id);
    // Without audio nothing can be transcribed again, and the transcript the
    // record has is all that is left of the call: it stays as it is.
    if (files.empty()) {
        setNotice(audioGoneText());
        return;
    }
    // Done only once audio is known to exist. The earlier jobs have to go, or the queue could
    // refuse the same tracks as duplicates.
    for (const QUuid& jobID : tracksOfCall)
        d_.queue->discardEndedJob(jobID);
    transcribe({ id, record.startedAt, record.duration, std::move(files) });
}

// Only tracks present on disk are returned, so a call that lost one is transcribed from the other
// and skips the cleaning.
std::map<RecordingTrack, QString> CallRecordingCoordinator::trackFiles(const QUuid& id) const
{
    std::map<RecordingTrack, QString> files;
    for (RecordingTrack track : allRecordingTracks) {
        const QString path = d_.store->trackURL(id, track);
        if (QFileInfo::exists(path))
            files[track] = path;
    }
    return files;
}

std::optional<QString> CallRecordingCoordinator::folderURL(const QUuid& id) const
{
    const QString folder = QDir(d_.store->rootURL()).filePath(id.toString(QUuid::WithoutBraces).toUpper());
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

void CallRecordingCoordinator::recoverInterruptedRecordings()
{
    // A copy, since reloadRecordings replaces recordings_ inside the loop.
    const std::vector<CallRecording> listed = recordings_;
    for (const CallRecording& recording : listed) {
        QString reason;
        if (recording.state.kind == CallRecordingState::Kind::recording)
            reason = quitWhileRecordingText();
        else if (recording.state.kind == CallRecordingState::Kind::transcribing)
            reason = quitWhileTranscribingText();
        else
            continue;
        QList<QUuid> tracksOfCall;
        for (const TranscriptionJob& job : d_.queue->jobs())
            if (const auto* source = recordingSource(job); source && source->recordingID == recording.id)
                tracksOfCall.append(job.id);
        // Nobody waits for the interrupted call's jobs any more; left running
        // they would only make "transcribe again" refuse its tracks as
        // duplicates. Cancelled, they end, and that later discard clears them.
        for (const QUuid& jobID : tracksOfCall) {
            d_.queue->discardEndedJob(jobID);
            d_.queue->cancel(jobID);
        }
        qCCritical(log::callRecording).noquote() << QStringLiteral("recording %1 was interrupted by a restart")
                                                        .arg(recording.id.toString(QUuid::WithoutBraces).toUpper());
        std::vector<CallRecording> current;
        try {
            current = d_.store->list();
        } catch (const std::exception&) {
            // If the store cannot be listed, this call keeps its state and the loop goes on with
            // the next one.
            continue;
        }
        for (CallRecording& stored : current) {
            if (stored.id != recording.id)
                continue;
            stored.state = CallRecordingState::failed(reason);
            try {
                d_.store->save(stored);
            } catch (const std::exception&) {
            }
            reloadRecordings();
            break;
        }
    }
}

void CallRecordingCoordinator::bindCaptureCallbacks()
{
    QPointer<CallRecordingCoordinator> self(this);
    // Each handler only hands on: the capture calls them on its own threads.
    const auto onGuiThread = [self](std::function<void(CallRecordingCoordinator&)> work) {
        if (!self)
            return;
        // The coordinator is the context object, so the work runs on its thread, in the order the
        // capture's calls were queued.
        QMetaObject::invokeMethod(
            self.data(),
            [self, work = std::move(work)] {
                if (self)
                    work(*self);
            },
            Qt::QueuedConnection);
    };
    SystemAudioCapture& capture = *d_.capture;
    capture.onSystemAudioSilent
        = [onGuiThread] { onGuiThread([](CallRecordingCoordinator& c) { c.setNotice(systemAudioSilentText()); }); };
    capture.onSystemAudioResumed = [onGuiThread] {
        onGuiThread([](CallRecordingCoordinator& c) {
            // Clears only the silence notice; another one set since, such as a lost track, stays
            // visible.
            if (c.notice_ == systemAudioSilentText())
                c.setNotice(std::nullopt);
        });
    };
    capture.onStorageExhausted = [onGuiThread] {
        onGuiThread([](CallRecordingCoordinator& c) {
            c.setNotice(diskFullText());
            // The same stop as the user's, so what was recorded up to now is saved and
            // transcribed.
            c.stopRecording();
        });
    };
    capture.onUnexpectedFinish = [onGuiThread](QString message, std::optional<CallCaptureResult> result) {
        onGuiThread([message, result](CallRecordingCoordinator& c) { c.handleUnexpectedFinish(message, result); });
    };
    capture.onCaptureBegan = [onGuiThread](double seconds) {
        onGuiThread([seconds](CallRecordingCoordinator& c) {
            // Replaces the connecting phase shown by startRecording, now that sound really
            // arrives.
            c.showRecordingPanelBriefly();
            if (seconds >= lateStartSeconds)
                c.setNotice(lateRecordingStartNotice(seconds));
        });
    };
    capture.onTrackLost = [onGuiThread](RecordingTrack track) {
        onGuiThread([track](CallRecordingCoordinator& c) {
            c.setNotice(track == RecordingTrack::system ? systemTrackLostText() : microphoneTrackLostText());
        });
    };
}

// The capture already stopped itself; what it wrote is finished like a stop,
// so the record does not claim a recording that no longer runs.
void CallRecordingCoordinator::handleUnexpectedFinish(
    const QString& message, const std::optional<CallCaptureResult>& result)
{
    // Read before the flag is cleared: the panel is hidden only if this finish ended a running
    // recording.
    const bool wasRecording = isRecording_;
    setIsRecording(false);
    setNotice(message);
    if (wasRecording)
        hidePanel();
    if (!result) {
        reloadRecordings();
        return;
    }
    finishCapture(*result);
}

void CallRecordingCoordinator::showPanel(RecordingPanelPhase phase)
{
    // While dictation runs the panel belongs to it, and the call neither shows nor hides it.
    if (!d_.panel || dictating())
        return;
    // A dismissal still pending from before would hide the panel that is about to be shown.
    if (panelDismissal_)
        delete panelDismissal_.data();
    panelDismissal_.clear();
    d_.panel->updateCallLevelProvider(d_.capture->levelProvider());
    d_.panel->show(phase, RecordingPanelSource::call);
}

void CallRecordingCoordinator::showRecordingPanelBriefly()
{
    if (!d_.panel || dictating())
        return;
    d_.panel->updateCallLevelProvider(d_.capture->levelProvider());
    d_.panel->show(RecordingPanelPhase::recording, RecordingPanelSource::call);
    // An earlier dismissal is replaced, not cancelled: it still fires.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        // A later timer may have taken this one's place, and its pointer must then stay so that it
        // can still be deleted.
        if (panelDismissal_ == timer)
            panelDismissal_.clear();
        // Asked again at this moment, because dictation may have taken over the panel since the
        // timer was started.
        if (d_.panel && !dictating())
            d_.panel->hide();
    });
    // Seconds become whole milliseconds: 2.5 would give 2500.
    timer->start(int(d_.panelDismissalSeconds * 1000));
    panelDismissal_ = timer;
}

void CallRecordingCoordinator::hidePanel()
{
    // Hiding now makes the pending dismissal pointless; left alive, it could hide a panel shown
    // later.
    if (panelDismissal_)
        delete panelDismissal_.data();
    panelDismissal_.clear();
    if (d_.panel && !dictating())
        d_.panel->hide();
}
} // namespace mivato
