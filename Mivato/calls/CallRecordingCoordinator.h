#pragma once
// Call recording as the user meets it: start and stop of the capture, one
// record per call in the recording store, the floating panel shown briefly,
// one notice for everything worth saying, and after the stop the call turned
// into a transcript: too-short calls dropped, the far side's echo removed
// from the microphone track, each track transcribed by the queue as a job of
// its own, and both transcripts merged into the record. No call is left
// behind a record that claims it is still recording or transcribing: an
// unexpected end of the capture is finished like a stop, and recovery at
// launch fails what a quit interrupted and clears its stale track jobs.
//
//     CallRecordingCoordinator coordinator({ capture, store, queue, &panel, isDictating, canceller,
//         hasShownConsent, markConsentShown });
//     coordinator.setRecordings(...);                  // the store's listing
//     coordinator.recoverInterruptedRecordings();
//     coordinator.bindCaptureCallbacks();
//     QObject::connect(shortcut, &Shortcut::callRecordingPressed, &coordinator, &CallRecordingCoordinator::toggle);
//
// Thread rule: a GUI-thread object. Capture callbacks, completion receivers
// and the echo clean-up come back by queued invocation holding a QPointer, so
// nothing runs once the coordinator is gone, and a completion answered inside
// the queue's `enqueue` is handled after it returned.
#include "calls/CallTranscriptLogic.h"
#include "calls/EchoCancelling.h"
#include "calls/SystemAudioCapture.h"
#include "dictation/RecordingPanelPhase.h"
#include "history/CallRecording.h"
#include "history/RecordingTrack.h"
#include "queue/TranscriptionCompletion.h"
#include "speech/engines/Transcript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace mivato {
class RecordingPanelPresenting;
class RecordingStore;
class TranscriptionQueue;

class CallRecordingCoordinator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)

public:
    static constexpr double minimumDuration = 3.0; // seconds; shorter calls are discarded
    static constexpr double panelDismissalSeconds = 2.0;
    static constexpr double lateStartSeconds = 2.0;

    struct Dependencies {
        std::shared_ptr<SystemAudioCapture> capture;
        RecordingStore* store = nullptr; // outlives the coordinator
        TranscriptionQueue* queue = nullptr; // outlives the coordinator
        RecordingPanelPresenting* panel = nullptr; // none: no panel is shown
        std::function<bool()> isDictating; // true while a dictation owns the panel
        std::shared_ptr<const EchoCancelling> echoCanceller; // none: no clean-up
        std::function<bool()> hasShownConsentReminder;
        std::function<void()> markConsentReminderShown;
        double panelDismissalSeconds = CallRecordingCoordinator::panelDismissalSeconds;
    };

    struct PendingTranscription {
        std::set<RecordingTrack> expected;
        std::map<RecordingTrack, std::optional<QList<Segment>>> results;
    };

    explicit CallRecordingCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~CallRecordingCoordinator() override;

    bool isRecording() const { return isRecording_; }
    const std::vector<CallRecording>& recordings() const { return recordings_; }
    const std::optional<QString>& notice() const { return notice_; }
    void setNotice(std::optional<QString> notice);
    void setRecordings(std::vector<CallRecording> recordings);
    const std::map<QUuid, PendingTranscription>& pendingTranscripts() const { return pendingTranscripts_; }

    void startRecording();
    void stopRecording();
    // Queues the call's tracks again; a call whose audio is gone keeps its
    // transcript and state, and the notice says the audio is gone.
    void retranscribe(const QUuid& id);
    // Forgets the call's pending transcripts, removes its folder (a failure
    // is ignored) and publishes the store's list again.
    void deleteRecording(const QUuid& id);
    // The call's folder when it exists.
    std::optional<QString> folderURL(const QUuid& id) const;

    // Once each, by the composition root, in this order.
    void recoverInterruptedRecordings();
    void bindCaptureCallbacks();

    // The user-facing texts, in the current interface language.
    static QString consentReminderText();
    static QString startFailureText();
    static QString nothingRecordedText();
    static QString audioGoneText();
    static QString systemAudioSilentText();
    static QString diskFullText();
    static QString notEnoughSpaceText();
    static QString systemTrackLostText();
    static QString microphoneTrackLostText();
    static QString quitWhileRecordingText();
    static QString quitWhileTranscribingText();

public slots:
    // The shortcut's action: stop while recording, else start; runs from the
    // event loop, never inside the caller.
    void toggle();

signals:
    void isRecordingChanged(bool isRecording);
    void recordingsChanged();
    void noticeChanged();

private:
    using TrackPairs = std::vector<std::pair<RecordingTrack, QString>>;

    void startFailed(const QString& description, std::optional<QString> notice = std::nullopt);
    void discardFolder(const QUuid& id);
    void setIsRecording(bool recording);
    std::vector<CallRecording> listOrEmpty();
    void reloadRecordings();
    void updateRecording(const QUuid& id, const std::function<void(CallRecording&)>& change);
    std::map<RecordingTrack, QString> trackFiles(const QUuid& id) const;
    void finishCapture(const CallCaptureResult& result);
    void transcribe(const CallCaptureResult& result);
    void cleanThenEnqueue(const QUuid& id, TrackPairs pairs);
    void enqueueTracks(const QUuid& id, const TrackPairs& pairs);
    void handleTrackCompletion(const QUuid& id, RecordingTrack track, const TranscriptionCompletion& completion);
    void finishRecording(const QUuid& id, const CallTranscriptLogic::Outcome& outcome);
    void handleUnexpectedFinish(const QString& message, const std::optional<CallCaptureResult>& result);
    void showPanel(RecordingPanelPhase phase);
    void showRecordingPanelBriefly();
    void hidePanel();
    bool dictating() const;

    Dependencies d_;
    std::vector<CallRecording> recordings_;
    bool isRecording_ = false;
    std::optional<QString> notice_;
    std::map<QUuid, PendingTranscription> pendingTranscripts_;
    QPointer<QTimer> panelDismissal_;
};
} // namespace mivato
