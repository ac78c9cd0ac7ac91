#pragma once
// Strict reading and writing of the language-model service's JSON bodies.
// Members are read with the readers every store uses (JsonFields): there is no
// leniency between JSON kinds, so a field of the wrong kind makes the whole
// body unreadable, a missing or null optional field reads as absent, and keys
// we do not know are ignored. Here only the body level: parsing, writing and
// turning a reader's DecodingError into the body's own error.
#include "base/DecodingError.h"
#include "base/Error.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <utility>

namespace mivato {
// A body that does not read, or a value that cannot be written.
class OpenRouterCodingError : public Error {
public:
    explicit OpenRouterCodingError(QString description)
        : description(std::move(description))
    {
        describe();
    }
    // What did not read, in English (the service's field names).
    QString description;
    QString localizedDescription() const override { return description; }
};

namespace OpenRouterCoding {
// Parses bytes as JSON; throws OpenRouterCodingError.
nlohmann::json parse(const QByteArray& bytes);
// Compact JSON text.
QByteArray serialize(const nlohmann::json& json);

// Parses `body` and reads it with `read` (a fromJson); anything that does not
// read throws OpenRouterCodingError.
template <typename Read> auto decode(const QByteArray& body, Read&& read)
{
    const nlohmann::json json = parse(body);
    try {
        return read(json);
    } catch (const DecodingError& error) {
        throw OpenRouterCodingError(error.localizedDescription());
    }
}
} // namespace OpenRouterCoding
} // namespace mivato
