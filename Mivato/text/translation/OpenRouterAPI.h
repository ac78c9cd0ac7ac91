#pragma once
// The language-model service contract: key information, the model list and
// one chat completion. Every operation fails with OpenRouterRequestError for
// an unsuccessful answer, NetworkTransportError when no answer came, or
// OpenRouterCodingError when the request body cannot be written.
#include "text/translation/OpenRouterChatRequest.h"
#include "text/translation/OpenRouterChatResponse.h"
#include "text/translation/OpenRouterKeyInfo.h"
#include "text/translation/OpenRouterModel.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace mivato {
class OpenRouterAPI {
public:
    virtual ~OpenRouterAPI() = default;

    virtual QCoro::Task<OpenRouterKeyInfo> keyInfo(QString apiKey, std::stop_token stop = {}) = 0;
    // With a key (even an empty one) the list of models the key may use; without, the public list.
    virtual QCoro::Task<std::vector<OpenRouterModel>> models(std::optional<QString> apiKey, std::stop_token stop = {})
        = 0;
    virtual QCoro::Task<OpenRouterChatResponse> chat(
        OpenRouterChatRequest request, QString apiKey, std::stop_token stop = {})
        = 0;
};
} // namespace mivato
