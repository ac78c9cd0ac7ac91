#pragma once
// Stored JSON that does not have the shape a value needs: a missing key, a
// value of the wrong type, a malformed identifier or value.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class DecodingErrorKind {
    keyNotFound, // a required member is missing or null
    typeMismatch, // a member of another JSON type
    dataCorrupted, // the right type but a value that does not fit
};

class DecodingError : public KindedError<DecodingErrorKind> {
public:
    DecodingError(Kind kind, QString description);

    QString localizedDescription() const override { return description; }

    QString description;
};
} // namespace mivato
