#include "text/vocabulary/VocabularyReloader.h"

#include "text/vocabulary/VocabularyReload.h"

namespace mivato {
VocabularyReloader::VocabularyReloader(
    std::shared_ptr<VocabularyStoring> store, std::shared_ptr<VocabularyPostProcessor> step)
    : store_(std::move(store))
    , step_(std::move(step))
{
}

VocabularyReloader::~VocabularyReloader() = default;

void VocabularyReloader::request()
{
    // A reload that has not read the store yet will see this change too.
    if (waiting_.exchange(true))
        return;
    worker_.post([this] {
        waiting_ = false;
        reloadVocabulary(store_.get(), *step_);
    });
}

void VocabularyReloader::flush()
{
    worker_.runAndWait([] {});
}
} // namespace mivato
