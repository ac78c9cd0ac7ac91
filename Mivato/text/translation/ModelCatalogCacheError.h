#pragma once
// Why the model-catalogue cache has no place on disk.
#include <QString>
#include <exception>

namespace mivato {
class ModelCatalogCacheError : public std::exception {
public:
    enum class Case { baseDirectoryUnavailable };

    explicit ModelCatalogCacheError(Case which, QString detail = {})
        : case_(which)
        , detail_(std::move(detail))
    {
    }

    Case which() const { return case_; }
    const char* what() const noexcept override;
    QString localizedDescription() const;

    friend bool operator==(const ModelCatalogCacheError& a, const ModelCatalogCacheError& b)
    {
        return a.case_ == b.case_;
    }

private:
    Case case_;
    QString detail_;
};
} // namespace mivato
