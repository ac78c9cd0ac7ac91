#include "base/EncodingError.h"

namespace mivato {
EncodingError::EncodingError(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

QString EncodingError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
