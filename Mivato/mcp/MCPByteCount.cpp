/*
 * Answers zero itself and leaves the rest to QLocale with one decimal: 1,234,567 reads "1.2 MB" in
 * English.
 */
#include "mcp/MCPByteCount.h"

#include "base/Localized.h"

namespace mivato {
QString formattedByteCount(std::int64_t bytes, AppLanguage language)
{
    if (bytes == 0)
        return Localized::string("Zero KB", language);
    return QLocale(languageCode(language)).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}
} // namespace mivato
