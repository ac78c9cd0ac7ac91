/*
 * Passes each translation to the wrapped translator and, when it fails with keyRejected, sets a
 * mark before throwing the failure on. Clearing the mark also records the time, which translate()
 * compares with its own start.
 */
#include "text/translation/KeyRejectionObservingTranslator.h"

#include "text/translation/TranslationFailure.h"

namespace mivato {
KeyRejectionObservingTranslator::KeyRejectionObservingTranslator(std::shared_ptr<TextTranslating> wrapped, Now now)
    : wrapped_(std::move(wrapped))
    , now_(std::move(now))
{
}

QCoro::Task<TranslationResult> KeyRejectionObservingTranslator::translate(
    TranslationRequest request, std::stop_token stop)
{
    const auto start = now_();
    std::optional<TranslationResult> result;
    // The failure is copied out and handled after the try block; exceptions of other types pass
    // straight through and leave the mark alone.
    std::optional<TranslationFailure> failure;
    try {
        QCoro::Task<TranslationResult> translating = wrapped_->translate(std::move(request), std::move(stop));
        result = co_await std::move(translating);
    } catch (const TranslationFailure& error) {
        failure = error;
    }
    if (result)
        co_return std::move(*result);
    if (failure->kind() == TranslationFailure::Kind::keyRejected) {
        const std::lock_guard guard(lock_);
        // A call begun at 10:00:00 that is rejected after a clear at 10:00:05 sets no mark,
        // because the rejection may concern the earlier key. Equal times set none either.
        if (start > clearedAt_)
            storedKeyRejectedAt_ = now_();
    }
    throw *failure;
}

bool KeyRejectionObservingTranslator::isStoredKeyRejected() const
{
    const std::lock_guard guard(lock_);
    return storedKeyRejectedAt_.has_value();
}

void KeyRejectionObservingTranslator::clearStoredKeyRejection()
{
    const std::lock_guard guard(lock_);
    storedKeyRejectedAt_.reset();
    clearedAt_ = now_();
}
} // namespace mivato
