#pragma once
// Rebuilds the compiled vocabulary rules on a thread of its own, so that a
// large vocabulary never stalls the caller: each change asks for one reload,
// and requests that arrive while one is still waiting to start join it.
//
//     VocabularyReloader reloader(store, postProcessor);
//     reloader.request();   // returns at once, from any thread
//     reloader.flush();     // returns once the rules in force are the stored ones
//
// Thread rule: any thread. The destructor finishes a reload already asked for.
#include "base/SerialWorker.h"
#include "text/vocabulary/VocabularyPostProcessor.h"
#include "text/vocabulary/VocabularyStoring.h"

#include <atomic>
#include <memory>

namespace mivato {
class VocabularyReloader {
public:
    // `store` may be null: then the rules are cleared.
    VocabularyReloader(std::shared_ptr<VocabularyStoring> store, std::shared_ptr<VocabularyPostProcessor> step);
    ~VocabularyReloader();

    void request();
    void flush();

private:
    std::shared_ptr<VocabularyStoring> store_;
    std::shared_ptr<VocabularyPostProcessor> step_;
    // A reload is queued that has not yet read the store.
    std::atomic<bool> waiting_ = false;
    // Last, so that it finishes its work before the rest goes.
    SerialWorker worker_;
};
} // namespace mivato
