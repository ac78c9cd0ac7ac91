#include "speech/models/ModelStore.h"

#include "speech/models/ParakeetInstaller.h"
#include "speech/models/SpeechModelRepoInstaller.h"
#include "speech/models/WhisperModelInstaller.h"

namespace mivato {
CompositeModelStore::CompositeModelStore(
    ModelStorage storage, std::shared_ptr<ModelHubClient> hub, QList<ModelDescriptor> knownModels)
    : knownModels_(std::move(knownModels))
    , parakeet_(std::make_unique<ParakeetInstaller>(storage, hub))
    , senseVoice_(std::make_unique<SpeechModelRepoInstaller>(storage, hub))
    , whisper_(std::make_unique<WhisperModelInstaller>(storage, hub))
{
}

ModelInstalling& CompositeModelStore::installer(const ModelDescriptor& descriptor) const
{
    switch (descriptor.family.kind()) {
    case ModelFamily::Kind::parakeet:
        return *parakeet_;
    case ModelFamily::Kind::whisper:
        return *whisper_;
    case ModelFamily::Kind::senseVoice:
        break;
    }
    return *senseVoice_;
}

bool CompositeModelStore::isInstalled(const ModelDescriptor& descriptor) const
{
    try {
        installer(descriptor).verify(descriptor);
        return true;
    } catch (...) {
        return false;
    }
}

QList<ModelDescriptor> CompositeModelStore::installedModels() const
{
    QList<ModelDescriptor> installed;
    for (const ModelDescriptor& descriptor : knownModels_) {
        if (isInstalled(descriptor))
            installed.append(descriptor);
    }
    return installed;
}

QCoro::Task<void> CompositeModelStore::install(
    ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel)
{
    ModelInstalling& routed = installer(descriptor);
    auto installing = routed.install(std::move(descriptor), std::move(progress), std::move(cancel));
    co_await installing;
}

void CompositeModelStore::verify(const ModelDescriptor& descriptor) const
{
    installer(descriptor).verify(descriptor);
}

void CompositeModelStore::remove(const ModelDescriptor& descriptor) const
{
    installer(descriptor).remove(descriptor);
}
} // namespace mivato
