#pragma once
// The user's vocabulary rules in one JSON file, "vocabulary.json" in the data
// folder: a compact array of entry objects in list order, "/" written as
// "\/" (both forms are read).
#include "base/SerialWorker.h"
#include "text/vocabulary/VocabularyStoring.h"

#include <QString>
#include <functional>

namespace mivato {

class VocabularyStore final : public VocabularyStoring {
public:
    // Flushes the file at the path to disk; throws FileSystemError.
    using Synchronize = std::function<void(const QString& path)>;

    // The store in the data folder; throws VocabularyStoreError
    // (`baseDirectoryUnavailable`) when that folder cannot be made.
    VocabularyStore();
    // A store of the file at `fileURL`.
    explicit VocabularyStore(QString fileURL, Synchronize synchronize = synchronizeFile);

    const QString& fileURL() const { return fileURL_; }

    // A longer file, or one that is not a regular file, is `fileCorrupted`.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    // No file, or an empty one, is an empty vocabulary. Elements that do not
    // decode are skipped and counted; the file is never changed.
    VocabularyLoad load() const override;
    // Writes atomically, then flushes the file to disk on the store's worker.
    // Throws FileSystemError with nothing written when the file would pass
    // `maxFileBytes` (`tooLarge`) or the path is, or links to, no regular file
    // (`notRegularFile`).
    void save(const QList<VocabularyEntry>& entries, Undecodable undecodable) override;
    using VocabularyStoring::save;

    // Returns once the flushes of the saves so far are done.
    void flush() override;

    static void synchronizeFile(const QString& path);

private:
    QString fileURL_;
    Synchronize synchronize_;
    // Last, so that the flushes still queued run before the rest goes.
    SerialWorker syncs_;
};

} // namespace mivato
