#pragma once
// The catalogue-wide view of installed models; routes each model to the
// installer of its family.
#include "speech/models/ModelInstalling.h"
#include "speech/models/ModelStorage.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>

namespace mivato {
class ModelHubClient;
class SharedModelInstall;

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

// Runs one installation per model identifier: a second caller for a model
// that is downloading joins it (its progress and outcome) instead of fetching
// the same files again, and the transfer stops only once every waiting
// caller's token asked. A caller whose own token asks while others wait
// stops waiting at once with ModelStoreError::cancelled; the last one to ask
// gets the stopped transfer's own outcome. `install` is called on one thread.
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
    QCoro::Task<void> runShared(std::shared_ptr<SharedModelInstall> shared, ModelDescriptor descriptor);

    QList<ModelDescriptor> knownModels_;
    std::map<QString, std::shared_ptr<SharedModelInstall>> running_;
    std::unique_ptr<ModelInstalling> parakeet_;
    std::unique_ptr<ModelInstalling> senseVoice_;
    std::unique_ptr<ModelInstalling> whisper_;
};
} // namespace mivato
