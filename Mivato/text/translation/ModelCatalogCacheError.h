#pragma once
// Why the model-catalogue cache has no place on disk.
#include "base/Error.h"

#include <QString>
#include <utility>

namespace mivato {
enum class ModelCatalogCacheErrorKind { baseDirectoryUnavailable };

class ModelCatalogCacheError : public KindedError<ModelCatalogCacheErrorKind> {
public:
    explicit ModelCatalogCacheError(Kind kind, QString detail = {})
        : KindedError(kind)
        , detail(std::move(detail))
    {
        describe();
    }

    // The folder that could not be made, when known.
    QString detail;

    QString localizedDescription() const override;

    friend bool operator==(const ModelCatalogCacheError& a, const ModelCatalogCacheError& b)
    {
        return a.kind() == b.kind();
    }
};
} // namespace mivato
