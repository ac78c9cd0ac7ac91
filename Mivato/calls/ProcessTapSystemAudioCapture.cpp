/*
 * Adapts the recorder to the capture interface by translating in both directions: ids, track names
 * and path requests on the way in, results and callbacks on the way out. Construction first
 * connects the recorder's callbacks to this object's handlers, then hooks application quit.
 * Results take the same conversion whether the caller stopped the recording or it ended on its
 * own.
 */
#include "calls/ProcessTapSystemAudioCapture.h"

#include "base/Log.h"
#include "queue/TranscriptionTimingLogic.h"

#include <QCoreApplication>
#include <chrono>

namespace mivato {
namespace {
// The explicit cast accepts fractional seconds whatever tick Duration has; with an integer tick
// the remainder is cut off, not rounded.
TranscriptionTimingLogic::Duration duration(double seconds)
{
    return std::chrono::duration_cast<TranscriptionTimingLogic::Duration>(std::chrono::duration<double>(seconds));
}
} // namespace

// Everything but the microphone counts as system, here and in the reverse mapping, so a new
// enumerator would silently become system.
RecordingTrack recordingTrack(CaptureTrack track)
{
    return track == CaptureTrack::microphone ? RecordingTrack::microphone : RecordingTrack::system;
}

CaptureTrack captureTrack(RecordingTrack track)
{
    return track == RecordingTrack::microphone ? CaptureTrack::microphone : CaptureTrack::system;
}

// The id text is parsed back into a QUuid, and text that does not parse gives a null one. A track
// without a path gets no entry in the map.
CallCaptureResult callCaptureResult(const CallRecordingResult& result)
{
    CallCaptureResult converted { QUuid::fromString(result.id), result.startedAt, result.duration, {} };
    for (const auto& [track, path] : result.trackPaths)
        converted.trackURLs[recordingTrack(track)] = path;
    return converted;
}

// Delegates with default seams, so binding and the quit hook are set up in one place.
ProcessTapSystemAudioCapture::ProcessTapSystemAudioCapture(std::shared_ptr<PulseClient> client)
    : ProcessTapSystemAudioCapture(std::move(client), ProcessTapRecorder::Seams {})
{
}

ProcessTapSystemAudioCapture::ProcessTapSystemAudioCapture(
    std::shared_ptr<PulseClient> client, ProcessTapRecorder::Seams seams)
    : recorder_(std::make_unique<ProcessTapRecorder>(std::move(client), std::move(seams)))
{
    bindRecorder();
    // quitContext_ ends the connection when it is destroyed. It is declared after recorder_ and so
    // goes first, which means the hook cannot fire on a recorder already gone. Without an
    // application object there is no hook.
    if (auto* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, &quitContext_,
            [this] { recorder_->finishFilesForQuit(quitFinishSeconds); });
}

ProcessTapSystemAudioCapture::~ProcessTapSystemAudioCapture() = default;

// The recorder's callbacks read this object's, so a handler set after
// construction (the coordinator binds its own later) is the one called.
void ProcessTapSystemAudioCapture::bindRecorder()
{
    recorder_->onSystemAudioSilent = [this] {
        // Handlers are optional, and calling an empty std::function would throw, so each forwarder
        // tests its own first.
        if (onSystemAudioSilent)
            onSystemAudioSilent();
    };
    recorder_->onSystemAudioResumed = [this] {
        if (onSystemAudioResumed)
            onSystemAudioResumed();
    };
    recorder_->onTrackLost = [this](CaptureTrack track) {
        if (onTrackLost)
            onTrackLost(recordingTrack(track));
    };
    recorder_->onStorageExhausted = [this] {
        if (onStorageExhausted)
            onStorageExhausted();
    };
    recorder_->onUnexpectedFinish = [this](QString message, std::optional<CallRecordingResult> result) {
        // With no handler set, the message and result are dropped before any conversion.
        if (!onUnexpectedFinish)
            return;
        std::optional<CallCaptureResult> converted;
        if (result)
            converted = callCaptureResult(*result);
        onUnexpectedFinish(std::move(message), std::move(converted));
    };
    // The timing line is logged even when no handler is set; the phases go only to the log, and
    // the handler gets just the seconds.
    recorder_->onCaptureBegan = [this](double seconds, std::vector<StartupPhase> phases) {
        QList<TranscriptionTimingLogic::Phase> timed;
        for (const StartupPhase& phase : phases)
            timed.append({ phase.name, duration(phase.seconds) });
        qCInfo(log::callRecording).noquote() << TranscriptionTimingLogic::summaryLine(
            QStringLiteral("call-recording start"), timed, duration(seconds), std::nullopt, std::nullopt);
        if (onCaptureBegan)
            onCaptureBegan(seconds);
    };
}

CallRecordingSession ProcessTapSystemAudioCapture::start(
    const QUuid& id, std::function<QString(RecordingTrack)> trackURL)
{
    // The id travels as upper-case text without braces, a form callCaptureResult can parse back.
    // The path callback is moved into the wrapper because the recorder asks by its own track type.
    return recorder_->start(id.toString(QUuid::WithoutBraces).toUpper(),
        [trackURL = std::move(trackURL)](CaptureTrack track) { return trackURL(recordingTrack(track)); });
}

std::optional<CallCaptureResult> ProcessTapSystemAudioCapture::stop()
{
    const auto result = recorder_->stop();
    if (!result)
        return std::nullopt;
    return callCaptureResult(*result);
}

void ProcessTapSystemAudioCapture::setMicrophoneDeviceUID(std::optional<QByteArray> uid)
{
    recorder_->setMicrophoneDeviceUID(std::move(uid));
}

std::function<float()> ProcessTapSystemAudioCapture::levelProvider() const
{
    return recorder_->levelProvider();
}
} // namespace mivato
