#pragma once
// A value that cannot be written as JSON, such as a non-finite number.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class EncodingErrorKind {
    invalidValue,
};

class EncodingError : public KindedError<EncodingErrorKind> {
public:
    EncodingError(Kind kind, QString description);

    QString localizedDescription() const override { return description; }

    QString description;
};
} // namespace mivato
