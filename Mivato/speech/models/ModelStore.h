#pragma once
// The catalogue-wide view of installed models; routes each model to the
// installer of its family.
#include "speech/models/ModelInstalling.h"
#include "speech/models/ModelStorage.h"

#include <QList>
#include <memory>

namespace mivato {
class ModelHubClient;

class ModelStore {
public:
    virtual ~ModelStore() = default;
    virtual QList<ModelDescriptor> installedModels() const = 0;
    virtual QCoro::Task<void> install(
        ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel = {})
        = 0;
    virtual void verify(const ModelDescriptor& descriptor) const = 0;
    virtual void remove(const ModelDescriptor& descriptor) const = 0;
};

class CompositeModelStore : public ModelStore {
public:
    CompositeModelStore(ModelStorage storage, std::shared_ptr<ModelHubClient> hub,
        QList<ModelDescriptor> knownModels = ModelDescriptor::catalogue());

    QList<ModelDescriptor> installedModels() const override;
    QCoro::Task<void> install(
        ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel = {}) override;
    void verify(const ModelDescriptor& descriptor) const override;
    void remove(const ModelDescriptor& descriptor) const override;
    bool isInstalled(const ModelDescriptor& descriptor) const;

    ModelInstalling& installer(const ModelDescriptor& descriptor) const;

private:
    QList<ModelDescriptor> knownModels_;
    std::unique_ptr<ModelInstalling> parakeet_;
    std::unique_ptr<ModelInstalling> senseVoice_;
    std::unique_ptr<ModelInstalling> whisper_;
};
} // namespace mivato
