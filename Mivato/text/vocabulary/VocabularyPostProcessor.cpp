#include "text/vocabulary/VocabularyPostProcessor.h"

namespace mivato {

QString VocabularyPostProcessor::process(const QString& text) const
{
    const Vocabulary snapshot = vocabulary();
    if (!snapshot)
        return text;
    return VocabularyLogic::apply(*snapshot, text);
}

void VocabularyPostProcessor::setVocabulary(Vocabulary vocabulary)
{
    {
        const std::lock_guard guard(lock_);
        vocabulary_.swap(vocabulary);
    }
    // `vocabulary` now holds the previous rules and lets go of them here.
}

VocabularyPostProcessor::Vocabulary VocabularyPostProcessor::vocabulary() const
{
    const std::lock_guard guard(lock_);
    return vocabulary_;
}

} // namespace mivato
