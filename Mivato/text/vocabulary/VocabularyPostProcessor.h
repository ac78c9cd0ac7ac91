#pragma once
#include "text/TextPostProcessing.h"
#include "text/vocabulary/VocabularyRules.h"

#include <memory>
#include <mutex>

namespace mivato {

// The vocabulary step, one per process and shared by every chain, so new rules
// reach dictation and files at the same moment.
class VocabularyPostProcessor final : public TextPostProcessing {
public:
    using Vocabulary = std::shared_ptr<const VocabularyLogic::CompiledVocabulary>;

    // Without a vocabulary the text comes back exactly as given.
    QString process(const QString& text) const override;

    // Swaps in new rules (none clears them). A call that has already taken the
    // old rules finishes with them; the old value is released outside the lock.
    void setVocabulary(Vocabulary vocabulary);
    Vocabulary vocabulary() const;

private:
    // Guards `vocabulary_` only, and only for a copy or a swap: compiling and
    // applying rules never happen under it.
    mutable std::mutex lock_;
    Vocabulary vocabulary_;
};

} // namespace mivato
