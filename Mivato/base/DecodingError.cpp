#include "base/DecodingError.h"

namespace mivato {
DecodingError::DecodingError(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

QString DecodingError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
