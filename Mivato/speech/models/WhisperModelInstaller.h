#pragma once
// Installs Whisper variants: one ggml file each, which carries its own
// vocabulary, so no tokenizer is fetched; a finished file must start with
// the ggml magic.
#include "speech/models/HubModelInstaller.h"
#include "speech/models/WhisperModelInstallerError.h"

#include <optional>

namespace mivato {
class WhisperModelInstaller : public HubModelInstaller {
public:
    using HubModelInstaller::HubModelInstaller;

    QCoro::Task<void> install(
        ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel = {}) override;

    // The longest Whisper base-model name the variant begins with.
    static std::optional<QString> baseModelName(const QString& variant);

protected:
    bool accepts(const ModelDescriptor& descriptor) const override
    {
        return descriptor.family.kind() == ModelFamily::Kind::whisper;
    }
    bool isUsable(const QString& folder, const ModelDescriptor& descriptor) const override;
};
} // namespace mivato
