/*
 * Adds the detail in parentheses when there is one: "/data" gives "the data folder cannot be
 * created (/data)".
 */
#include "text/translation/ModelCatalogCacheError.h"

namespace mivato {
QString ModelCatalogCacheError::localizedDescription() const
{
    const QString text = QStringLiteral("the data folder cannot be created");
    return detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
}
} // namespace mivato
