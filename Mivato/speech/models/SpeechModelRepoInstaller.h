/*
 * Narrows the shared hub installer to a single model family; construction and everything else come
 * from the base class unchanged.
 */
#pragma once
// Installs the SenseVoice model repository.
#include "speech/models/HubModelInstaller.h"

namespace mivato {
class SpeechModelRepoInstaller : public HubModelInstaller {
public:
    using HubModelInstaller::HubModelInstaller;

protected:
    bool accepts(const ModelDescriptor& descriptor) const override
    {
        return descriptor.family.kind() == ModelFamily::Kind::senseVoice;
    }
};
} // namespace mivato
