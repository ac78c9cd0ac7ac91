#pragma once
// Stored JSON that does not have the shape a value needs: a missing key, a
// value of the wrong type, a malformed identifier.
#include <QString>
#include <stdexcept>

namespace mivato {
class DecodingError : public std::runtime_error {
public:
    explicit DecodingError(const QString& description);
    QString localizedDescription() const;
};
} // namespace mivato
