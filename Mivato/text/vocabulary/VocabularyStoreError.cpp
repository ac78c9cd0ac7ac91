#include "text/vocabulary/VocabularyStoreError.h"

namespace mivato {
namespace {
QString describe(VocabularyStoreError::Kind kind)
{
    // The generic wording the platform gives an error without a text of its own.
    return QStringLiteral("The operation couldn’t be completed. (Mivato.VocabularyStoreError error %1.)")
        .arg(static_cast<int>(kind));
}
} // namespace

VocabularyStoreError::VocabularyStoreError(Kind kind)
    : std::runtime_error(describe(kind).toStdString())
    , kind_(kind)
{
}

QString VocabularyStoreError::localizedDescription() const
{
    return describe(kind_);
}

} // namespace mivato
