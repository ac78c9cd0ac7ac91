/*
 * Builds the error for a model whose family an installer does not handle, with a localised text
 * that names the model's identifier.
 */
#include "speech/models/ModelInstallingError.h"

#include "base/Localized.h"

namespace mivato {
ModelInstallingError::ModelInstallingError(QString modelIdentifier)
    : KindedError(Kind::unsupportedFamily)
    , modelIdentifier(std::move(modelIdentifier))
{
    describe();
}

QString ModelInstallingError::localizedDescription() const
{
    return Localized::string("This installer does not handle the model %@.", { modelIdentifier });
}
} // namespace mivato
