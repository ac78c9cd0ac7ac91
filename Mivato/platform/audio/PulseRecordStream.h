#pragma once
// One record stream from a source, as 32-bit float samples at 16 kHz with the
// source's own channel count (the server resamples). Fragments are asked for
// at 20 ms with latency adjustment: the server's default fragment can hold
// the first samples back for over a second.
//
// A stream may be opened corked and corked again later: it then stays
// connected and keeps its latency request, delivers nothing, and does not
// count as a user of the source, so the server may suspend the device.
// Uncorking it hears from the next fragment on.
//
//     PulseRecordStream::Callbacks callbacks;
//     callbacks.samples = [&](double rate, int64_t channels, const float* data, size_t count) { ... };
//     QString error;
//     auto stream = PulseRecordStream::open(client, "vmic", callbacks, &error);   // blocking
//     ...
//     stream->close();   // hands over what the client holds, then disconnects
//
// Thread rule: `open`, `setRunning` and `close` block on the server and run
// on a worker, never on the GUI or the loop thread. The callbacks run on the loop thread
// (and `samples` also inside `close`, on the caller's thread, under the loop
// lock); none is called after `close` returns. Hidden state: the stream.
#include "base/SpeechSampleRate.h"
#include "platform/audio/PulseClient.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct pa_stream;

namespace mivato {
class PulseRecordStream {
public:
    static constexpr uint32_t sampleRate = speechSampleRate;
    static constexpr double fragmentSeconds = 0.02;

    struct Callbacks {
        std::function<void(double sampleRate, int64_t channels, const float* samples, std::size_t count)> samples;
        // The stream stopped on its own: the source went away with nowhere to
        // move, or the connection to the server was lost.
        std::function<void(QString message)> failed;
        // The server moved the stream to another source.
        std::function<void(QString sourceName)> moved;
    };

    enum class Start { running, corked };

    // `source` empty: the server's default source. None when the stream
    // could not be made or did not start; `error` says why.
    static std::unique_ptr<PulseRecordStream> open(PulseClient& client, const QByteArray& source, Callbacks callbacks,
        QString* error, Start start = Start::running);
    // The same at `rate` (0: the source's own rate), named `name` in the
    // server's stream list.
    static std::unique_ptr<PulseRecordStream> open(PulseClient& client, const QByteArray& source, uint32_t rate,
        const char* name, Callbacks callbacks, QString* error, Start start = Start::running);
    ~PulseRecordStream();
    PulseRecordStream(const PulseRecordStream&) = delete;
    PulseRecordStream& operator=(const PulseRecordStream&) = delete;

    // The source the stream records from now; empty once the stream failed.
    QString sourceName() const;
    // Uncorks or corks the stream and waits for the server's answer; false
    // when the stream failed or the connection was lost meanwhile. Corking
    // first hands over every fragment the server sent before it stopped.
    bool setRunning(bool running);
    // Delivers every fragment already received, then disconnects. Idempotent.
    void close();

    struct Private;

private:
    PulseRecordStream(PulseClient& client, Callbacks callbacks);
    std::unique_ptr<Private> d_;
};
} // namespace mivato
