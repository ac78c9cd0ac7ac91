#include "text/vocabulary/VocabularyStoreError.h"

namespace mivato {

VocabularyStoreError::VocabularyStoreError(Kind kind)
    : KindedError(kind)
{
    describe();
}

QString VocabularyStoreError::localizedDescription() const
{
    // The generic wording the platform gives an error without a text of its own.
    return QStringLiteral("The operation couldn’t be completed. (Mivato.VocabularyStoreError error %1.)")
        .arg(static_cast<int>(kind()));
}

} // namespace mivato
