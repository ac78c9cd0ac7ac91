#pragma once
// The queue's job list in "transcription-queue.json" in the data folder,
// written whole and atomically on every save (format: TranscriptionQueueFile).
// A save hands the list to the store's own thread and returns: encoding and
// writing a long list never holds up its caller, and a save that finds an
// earlier one still waiting replaces it (only the newest list matters, the
// file always holds a whole one). `flush` waits for the writing; the
// destructor finishes it.
//
// A file that exists but is refused as a whole is never lost: before the load
// hands back the empty list (which the launch then saves), the file is moved
// aside as "transcription-queue.json.bad", or ".bad.2", ".bad.3" … when an
// earlier copy is there, and one error line says why. Failed saves keep the
// previous file and are logged without the list's contents; a list whose file
// would pass `maximumFileBytes` is not saved. A path that is, or links to, no
// regular file, or a file the system will not open, is left as it is and the
// queue runs from memory (StoreFile).
//
//     TranscriptionQueueStore store;            // throws when the data folder cannot be made
//     QList<TranscriptionJob> jobs = store.load();
//     store.save(jobs);
//
// Thread rule: called from one thread at a time (the GUI thread in the
// application); `load` and `isPersistent` first wait for the saves handed over.
#include "base/SerialWorker.h"
#include "platform/files/StoreFile.h"
#include "queue/TranscriptionQueueStoring.h"

#include <QString>
#include <mutex>
#include <optional>

namespace mivato {
class TranscriptionQueueStore : public TranscriptionQueueStoring {
public:
    static constexpr const char* fileName = "transcription-queue.json";
    // Far beyond any real queue; a larger file is refused unread.
    static constexpr qint64 maximumFileBytes = 64 * 1024 * 1024;

    // In the data folder; throws TranscriptionQueueStoreError(baseDirectoryUnavailable)
    // when it cannot be made.
    TranscriptionQueueStore();
    explicit TranscriptionQueueStore(QString fileURL);

    ~TranscriptionQueueStore() override;

    const QString& fileURL() const { return file_.path(); }
    bool isPersistent();

    QList<TranscriptionJob> load() override;
    void save(const QList<TranscriptionJob>& jobs) override;
    void flush() override;

private:
    void moveAside(const QString& reason) const;
    // On the worker.
    void writeNewest();
    void write(const QList<TranscriptionJob>& jobs);

    StoreFile file_; // touched on the worker once a save was handed over
    std::mutex lock_;
    std::optional<QList<TranscriptionJob>> newest_; // under lock_
    // Declared last: it finishes the writing before the rest goes.
    SerialWorker worker_;
};
} // namespace mivato
