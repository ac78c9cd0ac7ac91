#pragma once
// Records one call as two mono AAC tracks at once: what the computer plays
// (the monitor of the default sink) and the user (the microphone source).
// Around that it keeps the output awake with the keep-alive tone, watches for
// a system side that stays silent, reports how long start-up took, checks the
// free disk space, follows changes of the default sink, and reports all of
// it through six callbacks.
//
//     ProcessTapRecorder recorder(client);
//     recorder.setMicrophoneDeviceUID(std::nullopt);           // the default source
//     recorder.onTrackLost = [](CaptureTrack track) { ... };   // set before the first start
//     auto session = recorder.start(id, [&](CaptureTrack t) { return folder + fileName(t); });  // throws
//     ...
//     auto result = recorder.stop();                           // none when nothing was recording
//
// The two sides are two record streams, each with its own clock: they are not
// sample-locked as one device's channels would be, and drift apart by what
// the two clocks differ.
//
// Thread rule: `start`, `stop` and `finishFilesForQuit` may be called from any
// thread but the PulseAudio loop thread; they run on the recorder's lifecycle
// thread and wait for it. The callbacks are set before the first start and
// run on the lifecycle thread, except onSystemAudioSilent/Resumed (on the loop
// thread): they must not call start or stop synchronously. Hidden state: the
// lifecycle thread, the active recording, the keep-alive and the level.
#include "platform/audio/AggregateChannelLayout.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/SystemAudioCaptureError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class TrackWriter;
enum class CaptureTrack { microphone, system };

struct CallRecordingSession {
    QString id;
    QDateTime startedAt; // when the streams exist
    AggregateChannelLayout layout;
    double sampleRate = 0;
    friend bool operator==(const CallRecordingSession&, const CallRecordingSession&) = default;
};

struct CallRecordingResult {
    QString id;
    QDateTime startedAt; // the first buffer, else the session's start
    double duration = 0; // seconds of sound in the longest track, from `startedAt`
    std::map<CaptureTrack, QString> trackPaths; // one per track that got a writer
    friend bool operator==(const CallRecordingResult&, const CallRecordingResult&) = default;
};

struct StartupPhase {
    QString name;
    double seconds = 0;
    friend bool operator==(const StartupPhase&, const StartupPhase&) = default;
};

class ProcessTapRecorder {
public:
    static constexpr double silenceWarningSeconds = 10;
    static constexpr double storageCheckSeconds = 15;
    static constexpr uint64_t storageReserveBytes = 209715200; // 200 MiB
    static constexpr int maxRebuildAttempts = 3;

    // What tests replace: the free space of a folder, the keep-alive, timing,
    // and the rebuild's success.
    struct Seams {
        std::function<std::optional<uint64_t>(const QString& folder)> freeSpace; // empty: statvfs
        bool keepAlive = true;
        double storageCheckSeconds = ProcessTapRecorder::storageCheckSeconds;
        double silenceWarningSeconds = ProcessTapRecorder::silenceWarningSeconds;
        double holdFirstBufferSeconds = 0; // buffers before this are dropped, as a slow start-up
        std::function<bool()> rebuildFails; // true: the new monitor stream counts as not opened
        std::function<void(CaptureTrack, const std::shared_ptr<TrackWriter>&)> writerCreated;
    };

    explicit ProcessTapRecorder(std::shared_ptr<PulseClient> client);
    ProcessTapRecorder(std::shared_ptr<PulseClient> client, Seams seams);
    ~ProcessTapRecorder();
    ProcessTapRecorder(const ProcessTapRecorder&) = delete;
    ProcessTapRecorder& operator=(const ProcessTapRecorder&) = delete;

    // A PulseAudio source name; none: the default source. A name that matches
    // no source means no microphone (no falling back).
    void setMicrophoneDeviceUID(std::optional<QByteArray> uid);

    // Throws SystemAudioCaptureError (notEnoughStorage below the storage
    // reserve); nothing is left running after a failure.
    CallRecordingSession start(const QString& id, std::function<QString(CaptureTrack)> trackPath);
    std::optional<CallRecordingResult> stop();
    // At application quit: ends an active recording's streams and finishes
    // its files (waiting at most `timeoutSeconds`), so the next launch finds
    // complete files. The recording is not reported as stopped.
    void finishFilesForQuit(double timeoutSeconds);

    // The current system-side level (peak of the last buffer), 0 when idle;
    // the function stays valid after the recorder is gone (then 0).
    std::function<float()> levelProvider() const;

    std::function<void()> onSystemAudioSilent;
    std::function<void()> onSystemAudioResumed;
    std::function<void(CaptureTrack)> onTrackLost;
    // Seconds from the session start to the first buffer, and the start-up
    // phases with "firstSample" at the end.
    std::function<void(double seconds, std::vector<StartupPhase> phases)> onCaptureBegan;
    std::function<void()> onStorageExhausted;
    // The recording ended on its own (its files refuse every write, or the
    // streams of both tracks ended, as when the sound server dies); what it
    // wrote is handed over as a stop would, so the files are not left behind
    // a record that says "recording". A single track whose stream or file
    // ends is reported through onTrackLost.
    std::function<void(QString message, std::optional<CallRecordingResult> result)> onUnexpectedFinish;

    struct Active;
    struct Private;

private:
    std::shared_ptr<Private> d_;
};

QString fileNameOf(CaptureTrack track);
} // namespace mivato
