#pragma once
// One track of a call recording: a mono AAC file fed from the capture's I/O
// thread, or from the echo filter as it makes the clean track. Appends are
// queued to the writer's own thread, converted from the rate the samples come
// in at (the output device's, which can change during a call) to the file's
// fixed rate, and encoded there. The queue holds at most `queueLimitSeconds`
// of audio: a producer that runs ahead of the encoder (the echo filter, or the
// capture behind a stalled disk) waits in `append` until there is room, so
// nothing is dropped and nothing piles up. A write the file refuses marks the
// writer failed: it takes no more samples, and the capture drops it at its
// next check.
//
//     QString error;
//     auto writer = TrackWriter::create(path, 48000, &error);   // null: `error` says why
//     writer->append(samples, writer->sourceRate());            // from any thread; waits only while the queue is full
//     writer->setSourceRate(16000);                             // after the output moved
//     writer->close();                                          // waits for queued appends, finishes the file
//
// Thread rule: every member is callable from any thread; `close` blocks until
// the writer's thread has written what was queued before it. Hidden state:
// the writer thread, its bounded FIFO and the encoder (touched only there).
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace mivato {
class TrackWriter {
public:
    // How much audio, at the file's rate, the queue holds before `append` waits.
    static constexpr double queueLimitSeconds = 10;

    // Creates the file; null when it cannot be created or the rate is refused.
    static std::shared_ptr<TrackWriter> create(const QString& path, double fileRate, QString* error);
    ~TrackWriter();
    TrackWriter(const TrackWriter&) = delete;
    TrackWriter& operator=(const TrackWriter&) = delete;

    const QString& path() const;
    double fileRate() const;
    // The rate incoming samples have; starts at the file's rate.
    double sourceRate() const;
    void setSourceRate(double rate);
    // Set once a write failed.
    bool failed() const;

    // Queues the samples, after waiting for room while the queue is full (a
    // hand-off larger than the whole queue waits for it to empty); dropped
    // when the writer failed or is closed.
    void append(std::vector<float> samples, double sourceRate);
    // Writes what was queued before, finishes the file and drops it. Idempotent.
    void close();

    // Test seam: the file refuses every later write, as on a full disk.
    void failWritesForTesting();
    // Test seam: the writer's thread stalls before the appends queued from
    // now on until the returned function is called, as behind a slow disk.
    [[nodiscard]] std::function<void()> stallForTesting();

    struct State;

private:
    explicit TrackWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
} // namespace mivato
