/*
 * Records a call into one file for the default sink's monitor and, when a microphone is found, one
 * for the microphone. Public calls run on one lifecycle thread, which opens the streams, creates
 * the writers and then publishes a table of them. Audio callbacks on the loop thread take that
 * table, mix each buffer down to mono and append it. They hand slower work, such as disk checks
 * and stream failures, back to the lifecycle thread as posted tasks. Teardown reverses the order:
 * publishing off, streams closed, files closed last, since a late buffer may still hold a writer.
 */
#include "platform/audio/ProcessTapRecorder.h"

#include "base/Localized.h"
#include "base/Log.h"
#include "base/SerialWorker.h"
#include "platform/audio/DecimateByAveraging.h"
#include "platform/audio/OutputKeepAlive.h"
#include "platform/audio/PulseDeviceQueries.h"
#include "platform/audio/PulseRecordStream.h"
#include "platform/audio/TrackWriter.h"

#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <pulse/pulseaudio.h>
#include <set>
#include <sys/statvfs.h>

namespace mivato {
namespace {
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a call cannot distort delays or
// timeouts.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Free bytes in the folder's file system, or nothing when the query fails. Callers treat nothing
// as unknown and let the recording go on.
std::optional<uint64_t> statvfsFreeSpace(const QString& folder)
{
    struct statvfs info { };
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return std::nullopt;
    // f_bavail leaves out blocks reserved for the superuser, and f_frsize is the unit it counts
    // in: 1,000,000 blocks of 4096 bytes give 4,096,000,000. Widening both first keeps the product
    // from overflowing a 32-bit type.
    return uint64_t(info.f_bavail) * uint64_t(info.f_frsize);
}

const char* bothGoneMessage = "Both audio sources are gone — the recording was saved.";
const char* outputChangeMessage = "Mivato could not follow the audio output change — the recording was saved.";

using WriterTable = std::map<CaptureTrack, std::shared_ptr<TrackWriter>>;
} // namespace

QString fileNameOf(CaptureTrack track)
{
    return track == CaptureTrack::system ? QStringLiteral("system.m4a") : QStringLiteral("microphone.m4a");
}

// State of one recording. Posted tasks hold it by shared pointer, so it can outlive its time as
// the active recording; they compare it with `active` before acting on it. Stream callbacks hold
// it weakly, because it owns the streams and a strong pointer would form a cycle.
struct ProcessTapRecorder::Active {
    CallRecordingSession session;
    std::function<QString(CaptureTrack)> trackPath;
    QByteArray outputUID; // the sink whose monitor is recorded
    QByteArray microphone;
    Clock::time_point startedSteady;
    std::map<CaptureTrack, QString> trackPaths;
    std::vector<StartupPhase> startupPhases;
    double startupElapsed = 0;
    // Failed attempts in a row to follow the output; a success sets it back to zero.
    int rebuildAttempts = 0;
    // True once the listener is registered, so that teardown removes it once and not after a start
    // that failed earlier.
    bool listening = false;
    std::unique_ptr<PulseRecordStream> systemStream;
    std::unique_ptr<PulseRecordStream> microphoneStream;
    WriterTable writers; // lifecycle thread only

    // What the I/O callbacks read: a snapshot swapped under a short lock.
    std::mutex tableLock;
    // Starts as an empty table, so a reader never meets a null pointer.
    std::shared_ptr<const WriterTable> table = std::make_shared<WriterTable>();
    bool running = false; // under tableLock: samples go to the writers

    // Guards the fields below that the loop thread writes, down to secondsWritten. The lifecycle
    // thread takes it too when it builds the result.
    std::mutex ioLock;
    bool hasHeardSignal = false;
    bool hasWarned = false;
    Clock::time_point lastStorageCheck;
    std::optional<Clock::time_point> firstBufferSteady;
    QDateTime firstBufferAt;
    std::set<CaptureTrack> tracksBegun;
    std::optional<Clock::time_point> firstCaptureAt; // when the earliest first buffer's samples were taken
    std::map<CaptureTrack, double> secondsWritten; // per track, its leading silence included
    std::set<CaptureTrack> streamsGone; // lifecycle thread only
    uint64_t generation = 0; // of the connection the streams were opened on

    // Makes the current writers visible to the loop thread. Call it after each change to
    // `writers`, or callbacks go on using the old set.
    void publish(bool nowRunning)
    {
        // The copy is made before locking, so the loop thread waits at most for a pointer swap. A
        // callback still using the previous snapshot keeps its writers alive through it.
        auto snapshot = std::make_shared<const WriterTable>(writers);
        std::lock_guard lock(tableLock);
        table = std::move(snapshot);
        running = nowRunning;
    }
};

struct ProcessTapRecorder::Private : PulseClient::Listener {
    ProcessTapRecorder* owner = nullptr;
    std::shared_ptr<PulseClient> client;
    Seams seams;
    // Read when a recording starts, so a change during a call takes effect with the next one.
    std::optional<QByteArray> microphoneDeviceUID;
    OutputKeepAlive keepAlive;
    std::shared_ptr<Active> active; // lifecycle thread only
    std::mutex levelLock;
    float level = 0;
    SerialWorker lifecycle; // last: its thread ends before the rest goes

    // The client is copied rather than moved into its member, because keepAlive is initialised
    // from the same parameter afterwards.
    Private(ProcessTapRecorder* owner, std::shared_ptr<PulseClient> client, Seams seams)
        : owner(owner)
        , client(client)
        , seams(std::move(seams))
        , keepAlive(client)
    {
    }

    void setLevel(float value)
    {
        std::lock_guard lock(levelLock);
        level = value;
    }

    // ---- I/O: the loop thread. Never blocks, never waits on another thread.

    void samplesArrived(const std::shared_ptr<Active>& recording, CaptureTrack track, double rate, int64_t channels,
        const float* data, std::size_t count)
    {
        std::shared_ptr<const WriterTable> table;
        {
            // The flag and the table are read under one lock, so both come from the same publish.
            // Buffers that arrive before the writers exist, or after teardown began, are dropped
            // here.
            std::lock_guard lock(recording->tableLock);
            if (!recording->running)
                return;
            table = recording->table;
        }
        // With a hold of 1.5 s, a buffer arriving 1.0 s after the request is dropped before it can
        // count as the first one.
        if (seams.holdFirstBufferSeconds > 0 && secondsSince(recording->startedSteady) < seams.holdFirstBufferSeconds)
            return;
        // From here on there is one value per frame, so mono.size() / rate is the buffer's length
        // in seconds.
        std::vector<float> mono
            = channels > 1 ? decimateByAveraging(data, count, channels) : std::vector<float>(data, data + count);
        if (mono.empty())
            return;
        noteFirstBuffer(recording);
        // Asked before the writer is looked up, so a track counts as begun even if its writer is
        // gone or has failed.
        const std::size_t lead = leadingSilence(*recording, track, rate, mono.size());
        // The level and the silence warning follow the system track alone; a loud microphone does
        // not hide a silent output.
        if (track == CaptureTrack::system) {
            float peak = 0;
            for (float s : mono)
                peak = std::max(peak, std::abs(s));
            // Any sample other than exact zero counts as signal, however faint.
            watchSilence(recording, peak > 0);
            setLevel(peak);
        }
        const auto writer = table->find(track);
        // A failed writer gets no more samples, and its seconds stop counting, until the periodic
        // check removes it.
        if (writer != table->end() && !writer->second->failed()) {
            // Computed before mono is moved away below. At 48000 Hz, 4800 frames of leading
            // silence and 480 of sound add 0.11 s.
            const double seconds = double(lead + mono.size()) / rate;
            if (lead > 0)
                writer->second->append(std::vector<float>(lead, 0.0f), rate);
            writer->second->append(std::move(mono), rate);
            std::lock_guard lock(recording->ioLock);
            recording->secondsWritten[track] += seconds;
        }
        schedulePeriodicCheck(recording);
    }

    // The two streams begin at different moments, and each file would count
    // its time from its own first buffer: the far side's voice could then
    // turn up in the microphone track before it was played, and the lines of
    // the two sides would not line up. The track that begins later starts
    // with silence for the difference, so both files share one time zero.
    static std::size_t leadingSilence(Active& recording, CaptureTrack track, double rate, std::size_t frames)
    {
        // A buffer arrives after its last frame was taken, so its start lies one buffer length
        // back: 480 frames at 48000 Hz began 10 ms ago. Without this, streams with different
        // buffer sizes would be misaligned.
        const auto taken = Clock::now()
            - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frames) / rate));
        std::lock_guard lock(recording.ioLock);
        // Only the first buffer of a track can need silence; for later ones the insert finds the
        // track already there.
        if (!recording.tracksBegun.insert(track).second)
            return 0;
        // The first track to begin sets time zero. A long buffer may arrive second and still have
        // started earlier; it gets no silence, since a negative difference would become a huge
        // count when converted to size_t.
        if (!recording.firstCaptureAt || taken < *recording.firstCaptureAt) {
            recording.firstCaptureAt = taken;
            return 0;
        }
        // A track that began 0.25 s after time zero gets 12000 silent frames at 48000 Hz.
        return std::size_t(
            std::lround(std::chrono::duration<double>(taken - *recording.firstCaptureAt).count() * rate));
    }

    void noteFirstBuffer(const std::shared_ptr<Active>& recording)
    {
        {
            // Whichever track delivers first sets both times; later buffers leave at once.
            std::lock_guard lock(recording->ioLock);
            if (recording->firstBufferSteady)
                return;
            recording->firstBufferSteady = Clock::now();
            recording->firstBufferAt = QDateTime::currentDateTimeUtc();
        }
        const double x = secondsSince(recording->startedSteady);
        std::weak_ptr<Private> weak = selfWeak;
        // Samples can flow while start() is still adding its last phase. As start() occupies the
        // lifecycle thread, this task waits for it and then reads the finished phases and
        // startupElapsed.
        lifecycle.post([weak, recording, x] {
            auto self = weak.lock();
            if (!self)
                return;
            std::vector<StartupPhase> phases = recording->startupPhases;
            // x counts from the request, so the time already covered by the other phases is taken
            // off: 0.9 s with 0.6 s of startup gives a phase of 0.3 s.
            phases.push_back({ QStringLiteral("firstSample"), x - recording->startupElapsed });
            if (x >= 2)
                qCCritical(log::callRecording).noquote()
                    << QStringLiteral("Запись созвона началась на %1 с позже нажатия").arg(x, 0, 'f', 6);
            if (self->owner->onCaptureBegan)
                self->owner->onCaptureBegan(x, phases);
        });
    }

    // Reports silence at most once per recording, and the return of sound at most once after that.
    // If sound was heard before the limit, neither is reported. Both callbacks run on the calling
    // loop thread, after ioLock is released.
    void watchSilence(const std::shared_ptr<Active>& recording, bool signal)
    {
        bool resumed = false, silent = false;
        {
            std::lock_guard lock(recording->ioLock);
            if (signal) {
                // Has to be worked out before hasHeardSignal is set on the next line, or it would
                // always be false.
                resumed = recording->hasWarned && !recording->hasHeardSignal;
                recording->hasHeardSignal = true;
            } else if (!recording->hasHeardSignal && !recording->hasWarned
                && secondsSince(recording->startedSteady) >= seams.silenceWarningSeconds) {
                recording->hasWarned = silent = true;
            }
        }
        if (resumed) {
            qCDebug(log::callRecording).noquote()
                << QStringLiteral("Системный звук пошёл — подсказка о разрешении снимается");
            if (owner->onSystemAudioResumed)
                owner->onSystemAudioResumed();
        }
        if (silent) {
            qCCritical(log::callRecording).noquote()
                << QStringLiteral("Системная дорожка молчит — вероятно, не выдано разрешение");
            if (owner->onSystemAudioSilent)
                owner->onSystemAudioSilent();
        }
    }

    // Arriving samples drive this check, so none is posted while both streams are quiet at the
    // source. The time is stamped when the task is posted, which keeps a busy lifecycle thread
    // from collecting one task per buffer.
    void schedulePeriodicCheck(const std::shared_ptr<Active>& recording)
    {
        {
            std::lock_guard lock(recording->ioLock);
            if (std::chrono::duration<double>(Clock::now() - recording->lastStorageCheck).count()
                < seams.storageCheckSeconds)
                return;
            recording->lastStorageCheck = Clock::now();
        }
        std::weak_ptr<Private> weak = selfWeak;
        lifecycle.post([weak, recording] {
            // The comparison drops a task left over from a recording that has ended, so it cannot
            // act on the next one.
            if (auto self = weak.lock(); self && self->active == recording)
                self->periodicCheck(recording);
        });
    }

    void subscriptionEvent(unsigned facility, unsigned, uint32_t) override
    {
        // The default sink is a server setting.
        if (facility != PA_SUBSCRIPTION_EVENT_SERVER)
            return;
        // Following the output waits for answers from the server, which the loop thread must not
        // do, so the work is posted.
        std::weak_ptr<Private> weak = selfWeak;
        lifecycle.post([weak] {
            if (auto self = weak.lock(); self && self->active)
                self->followOutputChange(self->active);
        });
    }

    // ---- Lifecycle thread.

    std::unique_ptr<PulseRecordStream> openStream(const std::shared_ptr<Active>& recording, CaptureTrack track,
        const QByteArray& source, uint32_t rate, QString* error, int32_t* status)
    {
        PulseRecordStream::Callbacks callbacks;
        // The stream is closed before this object goes (teardown comes first), so `this` stays valid.
        std::weak_ptr<Active> weakRecording = recording;
        callbacks.samples
            = [this, weakRecording, track](double rate, int64_t channels, const float* data, std::size_t count) {
                  if (auto recording = weakRecording.lock())
                      samplesArrived(recording, track, rate, channels, data, count);
              };
        // A source that went with nowhere to move, or a sound server that
        // died: nothing more arrives on this stream.
        const std::shared_ptr<std::atomic<PulseRecordStream*>> opened
            = std::make_shared<std::atomic<PulseRecordStream*>>(nullptr);
        std::weak_ptr<Private> weak = selfWeak;
        callbacks.failed = [weak, weakRecording, track, opened](QString message) {
            auto self = weak.lock();
            if (!self)
                return;
            // openStream runs on the lifecycle thread, so even a failure reported during the open
            // is handled after `opened` has been filled in. If the open failed, it stays null and
            // streamFailed ignores the report.
            self->lifecycle.post([weak, weakRecording, track, opened, message] {
                auto self = weak.lock();
                auto recording = weakRecording.lock();
                if (self && recording && self->active == recording)
                    self->streamFailed(recording, track, opened->load(), message);
            });
        };
        auto stream = PulseRecordStream::open(*client, source, rate,
            track == CaptureTrack::system ? "Call recording (system)" : "Call recording (microphone)",
            std::move(callbacks), error);
        if (!stream) {
            // The context belongs to the client and is read under its lock. With no context there
            // is no error code to ask for, so a refused connection stands in.
            PulseClient::Lock lock(*client);
            *status = client->context() ? pa_context_errno(client->context()) : PA_ERR_CONNECTIONREFUSED;
        }
        opened->store(stream.get());
        return stream;
    }

    // Leaves the closed writers in the table; callers clear it themselves.
    void closeWriters(WriterTable& writers)
    {
        for (auto& [track, writer] : writers)
            writer->close();
    }

    // Opens the streams first and the files second, and sets `active` last, so an error on the way
    // leaves no recording behind. Until makeWriters is reached, each failure path has to stop the
    // tone itself; after that teardown does it.
    CallRecordingSession start(const QString& id, std::function<QString(CaptureTrack)> trackPath)
    {
        if (active)
            throw SystemAudioCaptureError::alreadyRecording();
        // Below the reserve the periodic check would end the call at once,
        // or, with the files refusing every write, never get to run.
        const QString folder = QFileInfo(trackPath(CaptureTrack::system)).absolutePath();
        // Free space that cannot be determined does not block the recording.
        if (const auto space = freeSpace(folder); space && *space < storageReserveBytes) {
            qCCritical(log::callRecording).noquote()
                << QStringLiteral("call recording refused: %1 bytes free in %2").arg(*space).arg(folder);
            throw SystemAudioCaptureError::notEnoughStorage(*space);
        }
        const Clock::time_point requested = Clock::now();
        // Started before the streams open, so the monitor has a signal from the beginning.
        if (seams.keepAlive)
            keepAlive.start();
        // Returns the error instead of throwing it, so that the `throw` stays visible where the
        // failure is found.
        auto failBeforeStreams = [&](const SystemAudioCaptureError& error) {
            keepAlive.stop();
            return error;
        };
        const auto sink = defaultSinkNow(*client);
        if (!sink || sink->name.isEmpty() || sink->monitorSource.isEmpty())
            throw failBeforeStreams(SystemAudioCaptureError::outputDeviceUnavailable());
        // The rate is a divisor in the timing of each buffer, so zero must not get through.
        if (sink->rate == 0 || sink->channels == 0)
            throw failBeforeStreams(SystemAudioCaptureError::invalidTapFormat(sink->rate, sink->channels));

        auto recording = std::make_shared<Active>();
        recording->trackPath = std::move(trackPath);
        recording->outputUID = sink->name;
        // The moment of the request, not of the open streams: the silence warning and the
        // first-sample delay count from here.
        recording->startedSteady = requested;
        QString error;
        int32_t status = 0;
        recording->systemStream
            = openStream(recording, CaptureTrack::system, sink->monitorSource, sink->rate, &error, &status);
        if (!recording->systemStream) {
            qCCritical(log::callRecording).noquote()
                << QStringLiteral("Не удалось создать тап системного звука: OSStatus %1").arg(status);
            throw failBeforeStreams(SystemAudioCaptureError::tapCreationFailed(status, error));
        }
        const double tapPhase = secondsSince(requested);

        const MicrophoneChoice microphone = chooseMicrophone(*client, microphoneDeviceUID);
        // No channels means no usable microphone, and the call is recorded with the system track
        // alone.
        if (microphone.channelCount > 0) {
            recording->microphone = microphone.name;
            // Opened at the sink's rate, because both files are created with the single sample
            // rate of the session.
            recording->microphoneStream
                = openStream(recording, CaptureTrack::microphone, microphone.name, sink->rate, &error, &status);
            if (!recording->microphoneStream) {
                // teardown does not run on this path, so the stream already open is closed here.
                recording->systemStream->close();
                qCCritical(log::callRecording).noquote()
                    << QStringLiteral("Не удалось создать агрегатное устройство: OSStatus %1").arg(status);
                throw failBeforeStreams(SystemAudioCaptureError::aggregateCreationFailed(status, error));
            }
        }
        recording->session = { id, QDateTime::currentDateTimeUtc(),
            AggregateChannelLayout::microphoneFirst(microphone.channelCount, sink->channels), double(sink->rate) };
        {
            // Remembered so that streamFailed can tell a connection made later from the one these
            // streams belong to.
            PulseClient::Lock lock(*client);
            recording->generation = client->generation();
        }
        // Puts the first disk check one full interval after the start; the default time would make
        // it due with the first buffer.
        recording->lastStorageCheck = Clock::now();
        recording->startupPhases = { { QStringLiteral("tap"), tapPhase },
            { QStringLiteral("aggregate"), secondsSince(requested) - tapPhase } };

        const Clock::time_point ioStart = Clock::now();
        try {
            makeWriters(*recording);
        } catch (...) {
            // The streams are already open and the tone may be playing, so both are released
            // before the error travels on.
            teardown(*recording);
            throw;
        }
        // The streams deliver from now on; a stream that already failed cannot.
        for (PulseRecordStream* stream : { recording->systemStream.get(), recording->microphoneStream.get() }) {
            if (stream && stream->sourceName().isEmpty()) {
                teardown(*recording);
                throw SystemAudioCaptureError::ioStartFailed(0);
            }
        }
        // From here on buffers reach the files; earlier ones were dropped.
        recording->publish(true);
        recording->startupPhases.push_back({ QStringLiteral("io"), secondsSince(ioStart) });
        recording->startupElapsed = secondsSince(requested);

        listen(true);
        recording->listening = true;
        active = recording;
        qCDebug(log::callRecording).noquote()
            << QStringLiteral("Запись созвона начата: каналов системы %1, микрофона %2, частота %3 Гц")
                   .arg(recording->session.layout.systemChannelCount)
                   .arg(recording->session.layout.microphoneChannelCount)
                   .arg(recording->session.sampleRate, 0, 'f', 6);
        return recording->session;
    }

    void listen(bool on)
    {
        PulseClient::Lock lock(*client);
        if (!on) {
            client->removeListener(this);
            return;
        }
        client->addListener(this);
        // The same events the input-device watcher asks for: asking for them
        // again leaves its subscription as it is.
        if (pa_context* context = client->context()) {
            // Dropping the reference does not cancel the request. Its outcome is not waited for.
            if (pa_operation* operation = pa_context_subscribe(context,
                    pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
                    nullptr))
                pa_operation_unref(operation);
        }
    }

    // Creates one writer per track that has channels; a microphone count of 0 gives a system file
    // alone. If the second file fails, the first is closed before the error is thrown.
    void makeWriters(Active& recording)
    {
        const std::pair<CaptureTrack, int64_t> pairs[] = {
            { CaptureTrack::system, recording.session.layout.systemChannelCount },
            { CaptureTrack::microphone, recording.session.layout.microphoneChannelCount },
        };
        for (const auto& [track, channels] : pairs) {
            if (channels < 1)
                continue;
            const QString path = recording.trackPath(track);
            QString error;
            auto writer = TrackWriter::create(path, recording.session.sampleRate, &error);
            if (!writer) {
                closeWriters(recording.writers);
                recording.writers.clear();
                throw SystemAudioCaptureError::fileCreationFailed(error);
            }
            if (seams.writerCreated)
                seams.writerCreated(track, writer);
            recording.writers[track] = std::move(writer);
            recording.trackPaths[track] = path;
        }
        if (recording.writers.empty())
            throw SystemAudioCaptureError::fileCreationFailed(QStringLiteral("no channels to record"));
    }

    // Releases each stream once, then finishes the files.
    void teardown(Active& recording)
    {
        keepAlive.stop();
        if (recording.listening) {
            listen(false);
            recording.listening = false;
        }
        // Turns new buffers away first. A callback already past that check still holds the old
        // snapshot, which is why the streams are closed before the writers.
        recording.publish(false);
        if (recording.systemStream) {
            recording.systemStream->close();
            recording.systemStream.reset();
        }
        if (recording.microphoneStream) {
            recording.microphoneStream->close();
            recording.microphoneStream.reset();
        }
        closeWriters(recording.writers);
        recording.writers.clear();
        // Replaces the snapshot with an empty one, so the table no longer holds on to closed
        // writers.
        recording.publish(false);
        // Otherwise a level display would stay at the last peak.
        setLevel(0);
    }

    // Ends the recording and describes its files; returns nothing when none is active. If no
    // buffer ever arrived, the result has a duration of 0 and the session's start time.
    std::optional<CallRecordingResult> stop()
    {
        if (!active)
            return std::nullopt;
        // `active` is emptied before teardown, so tasks still queued for this recording find it no
        // longer current and do nothing.
        const std::shared_ptr<Active> recording = std::move(active);
        active.reset();
        teardown(*recording);
        CallRecordingResult result { recording->session.id, recording->session.startedAt, 0, recording->trackPaths };
        // What the files hold, not the time since the start: after the
        // streams died the clock runs on, the tracks do not.
        std::lock_guard lock(recording->ioLock);
        if (recording->firstBufferSteady)
            result.startedAt = recording->firstBufferAt;
        // The longest track decides: 61.2 s of system sound and 60.9 s of microphone give 61.2 s.
        for (const auto& [track, seconds] : recording->secondsWritten)
            result.duration = std::max(result.duration, seconds);
        return result;
    }

    void finishUnexpectedly(const QString& message)
    {
        qCCritical(log::callRecording).noquote()
            << QStringLiteral("Запись созвона завершена вынужденно: %1").arg(message);
        // Stops first, so the files are closed by the time the callback receives the result.
        auto result = stop();
        if (owner->onUnexpectedFinish)
            owner->onUnexpectedFinish(message, std::move(result));
    }

    void dropFailedWriters(const std::shared_ptr<Active>& recording)
    {
        // Collected first, because erasing from the map inside the loop over it would invalidate
        // the iterator.
        std::vector<CaptureTrack> failed;
        for (const auto& [track, writer] : recording->writers)
            if (writer->failed())
                failed.push_back(track);
        for (CaptureTrack track : failed) {
            // Handling the previous track may have ended the recording; its writers are then
            // already closed.
            if (active != recording)
                return;
            const auto it = recording->writers.find(track);
            if (it == recording->writers.end())
                continue;
            it->second->close();
            recording->writers.erase(it);
            // Takes the writer out of the loop thread's view as well.
            recording->publish(true);
            if (!recording->writers.empty()) {
                if (owner->onTrackLost)
                    owner->onTrackLost(track);
            } else {
                finishUnexpectedly(Localized::string(bothGoneMessage));
            }
        }
    }

    std::optional<uint64_t> freeSpace(const QString& folder) const
    {
        return seams.freeSpace ? seams.freeSpace(folder) : statvfsFreeSpace(folder);
    }

    void streamFailed(
        const std::shared_ptr<Active>& recording, CaptureTrack track, PulseRecordStream* stream, const QString& message)
    {
        // A monitor stream replaced after an output change may still report
        // its end; only the stream in use counts.
        PulseRecordStream* current
            = track == CaptureTrack::system ? recording->systemStream.get() : recording->microphoneStream.get();
        // Ignores a report with no stream, from a replaced stream, a second one for the same
        // track, and one for a track whose writer was already dropped. The order matters: a
        // replaced stream must not mark the track as gone.
        if (!stream || stream != current || !recording->streamsGone.insert(track).second
            || !recording->writers.contains(track))
            return;
        qCCritical(log::callRecording).noquote()
            << QStringLiteral("%1 stream ended: %2")
                   .arg(track == CaptureTrack::system ? QStringLiteral("system") : QStringLiteral("microphone"))
                   .arg(message);
        // A lost connection takes every stream at once, whichever reports first.
        bool connected = false;
        {
            // A context alone is not enough: after a reconnect one exists again, but under another
            // generation, and the old streams died with the old connection.
            PulseClient::Lock lock(*client);
            connected = client->context() && client->generation() == recording->generation;
        }
        bool anyLeft = false;
        // With both tracks recorded and the system stream gone, the microphone is left, so only
        // the loss of one track is reported. If the microphone goes too, nothing is left and the
        // recording ends.
        for (const auto& [other, writer] : recording->writers)
            anyLeft = anyLeft || !recording->streamsGone.contains(other);
        if (!connected || !anyLeft) {
            finishUnexpectedly(Localized::string(bothGoneMessage));
            return;
        }
        if (owner->onTrackLost)
            owner->onTrackLost(track);
    }

    void periodicCheck(const std::shared_ptr<Active>& recording)
    {
        dropFailedWriters(recording);
        // trackPaths keeps the path even after a writer was dropped, so the folder is still known.
        const auto system = recording->trackPaths.find(CaptureTrack::system);
        if (system == recording->trackPaths.end())
            return;
        const auto space = freeSpace(QFileInfo(system->second).absolutePath());
        if (space && *space < storageReserveBytes) {
            qCCritical(log::callRecording).noquote()
                << QStringLiteral("На диске кончается место — запись созвона останавливается");
            // This only notifies; nothing here stops the recording. While space stays low, later
            // checks notify again.
            if (owner->onStorageExhausted)
                owner->onStorageExhausted();
        }
    }

    // Moves the system track to the new default sink. Server events come for other changes too, so
    // an unchanged sink name ends it early.
    void followOutputChange(const std::shared_ptr<Active>& recording)
    {
        const auto sink = defaultSinkNow(*client);
        if (!sink || sink->name.isEmpty() || sink->name == recording->outputUID)
            return;
        if (recording->rebuildAttempts >= maxRebuildAttempts) {
            finishUnexpectedly(Localized::string(outputChangeMessage));
            return;
        }
        // Counted before the attempt. With a limit of 3, two failures keep the old stream and wait
        // for the next server event; the third ends the recording.
        ++recording->rebuildAttempts;
        // The old monitor stream stays until the new one records, so a failed
        // attempt never leaves the recording without a stream or with one released.
        QString error;
        int32_t status = 0;
        std::unique_ptr<PulseRecordStream> replacement;
        if (!(seams.rebuildFails && seams.rebuildFails()) && sink->rate > 0 && !sink->monitorSource.isEmpty())
            replacement = openStream(recording, CaptureTrack::system, sink->monitorSource, sink->rate, &error, &status);
        if (!replacement) {
            qCCritical(log::callRecording).noquote()
                << QStringLiteral("Не удалось создать агрегатное устройство: OSStatus %1").arg(status);
            if (recording->rebuildAttempts >= maxRebuildAttempts)
                finishUnexpectedly(Localized::string(outputChangeMessage));
            return;
        }
        // systemStream points to the replacement before the old stream closes, so a late end
        // report from the old one fails the comparison in streamFailed.
        std::unique_ptr<PulseRecordStream> old = std::move(recording->systemStream);
        recording->systemStream = std::move(replacement);
        old->close();
        recording->outputUID = sink->name;
        // The system track may have been marked as gone; without this, a failure of the new stream
        // would be taken for a repeat and ignored.
        recording->streamsGone.erase(CaptureTrack::system);
        // The tone has to play on the sink whose monitor is now recorded.
        if (seams.keepAlive)
            keepAlive.restart();
        // The microphone stream keeps the rate it was opened with, so its writer is left alone.
        for (auto& [track, writer] : recording->writers)
            if (track == CaptureTrack::system)
                writer->setSourceRate(sink->rate);
        recording->rebuildAttempts = 0;
    }

    // Posted tasks capture this instead of `this`, so one that runs after the recorder is gone
    // does nothing.
    std::weak_ptr<Private> selfWeak;
};

ProcessTapRecorder::ProcessTapRecorder(std::shared_ptr<PulseClient> client)
    : ProcessTapRecorder(std::move(client), Seams {})
{
}

ProcessTapRecorder::ProcessTapRecorder(std::shared_ptr<PulseClient> client, Seams seams)
    : d_(std::make_shared<Private>(this, std::move(client), std::move(seams)))
{
    // Can only be set here: the shared pointer does not exist yet while Private is being
    // constructed.
    d_->selfWeak = d_;
}

ProcessTapRecorder::~ProcessTapRecorder()
{
    // Finishes a running recording and waits for it, so its files are closed before the members
    // go. The result is discarded.
    d_->lifecycle.runAndWait([this] { d_->stop(); });
}

void ProcessTapRecorder::setMicrophoneDeviceUID(std::optional<QByteArray> uid)
{
    d_->lifecycle.runAndWait([&] { d_->microphoneDeviceUID = std::move(uid); });
}

CallRecordingSession ProcessTapRecorder::start(const QString& id, std::function<QString(CaptureTrack)> trackPath)
{
    std::optional<CallRecordingSession> session;
    std::optional<SystemAudioCaptureError> failure;
    // The lambda runs on the lifecycle thread while the caller waits, which is why it may capture
    // locals by reference. The error is kept and thrown again on the caller's thread.
    d_->lifecycle.runAndWait([&] {
        try {
            session = d_->start(id, std::move(trackPath));
        } catch (const SystemAudioCaptureError& error) {
            failure = error;
        }
    });
    if (failure)
        throw *failure;
    return *session;
}

std::optional<CallRecordingResult> ProcessTapRecorder::stop()
{
    std::optional<CallRecordingResult> result;
    d_->lifecycle.runAndWait([&] { result = d_->stop(); });
    return result;
}

// Closes the files but waits no longer than the timeout, so a stuck sound server cannot hold up
// quitting indefinitely.
void ProcessTapRecorder::finishFilesForQuit(double timeoutSeconds)
{
    // Shared with the task, which may run after the wait has timed out and this function has
    // returned.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    std::weak_ptr<Private> weak = d_;
    d_->lifecycle.post([weak, done] {
        if (auto self = weak.lock(); self && self->active) {
            // The record of the recording stays as it is; the next launch recovers it from the files.
            self->teardown(*self->active);
        }
        // Also set when nothing is recorded, so that quitting does not sit out the whole timeout.
        done->set_value();
    });
    finished.wait_for(std::chrono::duration<double>(timeoutSeconds));
}

// The returned function may outlive the recorder and then gives 0. Otherwise it returns the peak
// of the latest system buffer, without smoothing.
std::function<float()> ProcessTapRecorder::levelProvider() const
{
    std::weak_ptr<Private> weak = d_;
    return [weak] {
        auto self = weak.lock();
        if (!self)
            return 0.0f;
        std::lock_guard lock(self->levelLock);
        return self->level;
    };
}
} // namespace mivato
