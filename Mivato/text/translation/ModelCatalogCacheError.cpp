#include "text/translation/ModelCatalogCacheError.h"

namespace mivato {
const char* ModelCatalogCacheError::what() const noexcept
{
    return "the data folder cannot be created";
}

QString ModelCatalogCacheError::localizedDescription() const
{
    const QString text = QString::fromUtf8(what());
    return detail_.isEmpty() ? text : text + QStringLiteral(" (") + detail_ + QLatin1Char(')');
}
} // namespace mivato
