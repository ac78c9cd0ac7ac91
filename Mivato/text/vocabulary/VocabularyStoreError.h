#pragma once
#include <QString>
#include <stdexcept>

namespace mivato {

// Why the vocabulary file cannot be used. The screens word these themselves.
class VocabularyStoreError : public std::runtime_error {
public:
    enum class Kind {
        // The user's data folder cannot be resolved or created.
        baseDirectoryUnavailable,
        // "vocabulary.json" exists but cannot be read, or is not a JSON array.
        fileCorrupted,
    };

    explicit VocabularyStoreError(Kind kind);
    Kind kind() const { return kind_; }
    QString localizedDescription() const;

    bool operator==(const VocabularyStoreError& other) const { return kind_ == other.kind_; }

private:
    Kind kind_;
};

} // namespace mivato
