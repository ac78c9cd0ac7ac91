#pragma once
// A store whose folder cannot be made is left out rather than failing the
// start: the composition root and its assemblies make each optional store
// through this and treat null as "not available".
//
//     std::shared_ptr<TranscriptHistory> history = tryToMake<TranscriptHistory>();
#include <exception>
#include <memory>

namespace mivato {
template <typename Store> std::shared_ptr<Store> tryToMake()
{
    try {
        return std::make_shared<Store>();
    } catch (const std::exception&) {
        // The store's own error is not logged here; the features that need
        // the store report its absence when they are used.
        return nullptr;
    }
}
} // namespace mivato
