#pragma once
// One track of a call recording: a mono AAC file fed from the capture's I/O
// thread. Appends are queued to the writer's own thread, converted from the
// rate the samples come in at (the output device's, which can change during a
// call) to the file's fixed rate, and encoded there; the I/O thread never
// waits for the disk. A write the file refuses marks the writer failed: it
// takes no more samples, and the capture drops it at its next check.
//
//     QString error;
//     auto writer = TrackWriter::create(path, 48000, &error);   // null: `error` says why
//     writer->append(samples, writer->sourceRate());            // from any thread, returns at once
//     writer->setSourceRate(16000);                             // after the output moved
//     writer->close();                                          // waits for queued appends, finishes the file
//
// Thread rule: every member is callable from any thread; `close` blocks until
// the writer's thread has written what was queued before it. Hidden state:
// the writer thread, its FIFO and the encoder (touched only there).
#include <QString>
#include <memory>
#include <vector>

namespace mivato {
class TrackWriter {
public:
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

    // Queues the samples; dropped when the writer failed or is closed.
    void append(std::vector<float> samples, double sourceRate);
    // Writes what was queued before, finishes the file and drops it. Idempotent.
    void close();

    // Test seam: the file refuses every later write, as on a full disk.
    void failWritesForTesting();

    struct State;

private:
    explicit TrackWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
} // namespace mivato
