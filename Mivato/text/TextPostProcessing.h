#pragma once
#include <QString>

namespace mivato {

// One step of the chain every recognised text passes through. A step never
// fails; one with nothing to do returns its input.
class TextPostProcessing {
public:
    virtual ~TextPostProcessing() = default;
    virtual QString process(const QString& text) const = 0;
};

} // namespace mivato
