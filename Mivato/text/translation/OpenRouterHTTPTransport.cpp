/*
 * Finds a response header by scanning the list in order, so the first of several equal names wins.
 */
#include "text/translation/OpenRouterHTTPTransport.h"

namespace mivato {
std::optional<QByteArray> OpenRouterHTTPResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}
} // namespace mivato
