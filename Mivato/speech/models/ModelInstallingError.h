#pragma once
// An installer was handed a model of a family it does not install.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class ModelInstallingErrorKind { unsupportedFamily };

class ModelInstallingError : public KindedError<ModelInstallingErrorKind> {
public:
    explicit ModelInstallingError(QString modelIdentifier);
    QString modelIdentifier;
    QString localizedDescription() const override;
};
} // namespace mivato
