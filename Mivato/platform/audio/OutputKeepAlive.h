#pragma once
// Plays the keep-alive tone (see KeepAliveTone.h) on the default sink in a
// loop while a call is recorded. The sink's monitor then always carries a
// signal, however quiet the call: a monitor delivering exact zeros delivers
// nothing at all. Every failure is logged and leaves the tone off; the
// recording goes on without it.
//
//     OutputKeepAlive keepAlive(client);
//     keepAlive.start();     // no-op while it plays
//     keepAlive.restart();   // after the default sink changed: plays on the new one
//     keepAlive.stop();
//
// Thread rule: any thread but the loop thread and the GUI thread (it waits
// for the server); one lock makes the three operations safe together.
// Hidden state: the playback stream and its looped buffer.
#include "platform/audio/PulseClient.h"

#include <QByteArray>
#include <memory>
#include <mutex>

namespace mivato {
class OutputKeepAlive {
public:
    explicit OutputKeepAlive(std::shared_ptr<PulseClient> client);
    ~OutputKeepAlive();
    OutputKeepAlive(const OutputKeepAlive&) = delete;
    OutputKeepAlive& operator=(const OutputKeepAlive&) = delete;

    void start();
    void stop();
    void restart();
    bool isPlaying() const;
    // The sink the tone plays on; empty when off.
    QByteArray sinkName() const;

    struct Playing;

private:
    void startLocked();
    void stopLocked();

    std::shared_ptr<PulseClient> client_;
    mutable std::mutex lock_;
    std::unique_ptr<Playing> playing_;
};
} // namespace mivato
