#pragma once
// A value that cannot be written as JSON, such as a non-finite number.
#include <QString>
#include <stdexcept>

namespace mivato {
class EncodingError : public std::runtime_error {
public:
    explicit EncodingError(const QString& description);
    QString localizedDescription() const;
};
} // namespace mivato
