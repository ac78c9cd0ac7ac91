#pragma once
// A key refused for its form (see APIKeyFormat) before it was stored or sent.
// It never carries the key: the text is the rule the key broke.
#include "base/Error.h"

namespace mivato {
class APIKeyFormatError : public Error {
public:
    APIKeyFormatError() { describe(); }
    QString localizedDescription() const override;
};
} // namespace mivato
