#pragma once
// Installs the Parakeet models (NeMo transducer and CTC exports).
#include "speech/models/HubModelInstaller.h"

namespace mivato {
class ParakeetInstaller : public HubModelInstaller {
public:
    using HubModelInstaller::HubModelInstaller;

protected:
    bool accepts(const ModelDescriptor& descriptor) const override
    {
        return descriptor.family.kind() == ModelFamily::Kind::parakeet;
    }
};
} // namespace mivato
