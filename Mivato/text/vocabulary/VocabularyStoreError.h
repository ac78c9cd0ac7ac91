#pragma once
#include "base/Error.h"

#include <QString>

namespace mivato {

enum class VocabularyStoreErrorKind {
    // The user's data folder cannot be resolved or created.
    baseDirectoryUnavailable,
    // "vocabulary.json" exists but cannot be read (no permission, not a
    // regular file, too large), or is not a JSON array.
    fileCorrupted,
};

// Why the vocabulary file cannot be used. The screens word these themselves.
class VocabularyStoreError : public KindedError<VocabularyStoreErrorKind> {
public:
    explicit VocabularyStoreError(Kind kind);

    QString localizedDescription() const override;

    bool operator==(const VocabularyStoreError& other) const { return kind() == other.kind(); }
};

} // namespace mivato
