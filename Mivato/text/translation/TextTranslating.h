#pragma once
// Something that translates one request. Fails only with TranslationFailure.
#include "text/translation/TranslationRequest.h"
#include "text/translation/TranslationResult.h"

#include <qcoro/qcorotask.h>
#include <stop_token>

namespace mivato {
class TextTranslating {
public:
    virtual ~TextTranslating() = default;
    virtual QCoro::Task<TranslationResult> translate(TranslationRequest request, std::stop_token stop = {}) = 0;
};
} // namespace mivato
