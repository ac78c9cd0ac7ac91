#pragma once
#include "text/vocabulary/VocabularyEntry.h"

#include <QList>

namespace mivato {

// The whole vocabulary list, loaded and saved as one.
class VocabularyStoring {
public:
    // What happens to elements of the file that this version cannot decode.
    enum class Undecodable {
        // Written back unchanged after the list, so that no rule is lost
        // without the user's consent. A file that is damaged as a whole is
        // then never overwritten: the save fails with `fileCorrupted`.
        keep,
        // Left out: only after the user agreed to lose them.
        drop,
    };

    virtual ~VocabularyStoring() = default;

    // Throws VocabularyStoreError.
    virtual VocabularyLoad load() const = 0;
    // Throws VocabularyStoreError, FileSystemError or EncodingError; the old
    // file stays as it was when the save fails.
    virtual void save(const QList<VocabularyEntry>& entries, Undecodable undecodable) = 0;

    void save(const QList<VocabularyEntry>& entries) { save(entries, Undecodable::keep); }
    // Returns once what was saved so far is on disk; a store that writes
    // nothing in the background has nothing to wait for.
    virtual void flush() { }
};

} // namespace mivato
