#pragma once
// Forwards translations and remembers that the service rejected the stored
// key, until the key changes. The integration screen reads and clears the mark.
#include "text/translation/TextTranslating.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace mivato {
class KeyRejectionObservingTranslator : public TextTranslating {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;

    explicit KeyRejectionObservingTranslator(
        std::shared_ptr<TextTranslating> wrapped, Now now = [] { return std::chrono::system_clock::now(); });

    QCoro::Task<TranslationResult> translate(TranslationRequest request, std::stop_token stop = {}) override;

    bool isStoredKeyRejected() const;
    // Called whenever the stored key changes; a translation already running
    // then cannot set the mark again.
    void clearStoredKeyRejection();

private:
    std::shared_ptr<TextTranslating> wrapped_;
    Now now_;
    mutable std::mutex lock_; // guards the two times
    std::optional<std::chrono::system_clock::time_point> storedKeyRejectedAt_;
    std::chrono::system_clock::time_point clearedAt_ = std::chrono::system_clock::time_point::min();
};
} // namespace mivato
