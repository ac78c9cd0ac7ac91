#pragma once
// What every family's installer does the same way on this platform: make
// room, fetch the model's files from its hub repository into the model's
// folder inside the network gate, then verify. Files come from the model's
// commit, or from the main branch when every file is pinned by content, and a
// pinned file takes its final name only with exactly its pinned bytes; a
// model pinned neither way is refused before any request. The families differ in which
// descriptors they accept and how they check a finished folder.
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelInstalling.h"
#include "speech/models/ModelStorage.h"

#include <memory>

namespace mivato {
class HubModelInstaller : public ModelInstalling {
public:
    HubModelInstaller(ModelStorage storage, std::shared_ptr<ModelHubClient> hub);

    QCoro::Task<void> install(
        ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel = {}) override;
    void verify(const ModelDescriptor& descriptor) const override;
    // Deletes the model's own folder; nothing is shared between models.
    void remove(const ModelDescriptor& descriptor) const override;

    QString modelFolder(const ModelDescriptor& descriptor) const;

protected:
    virtual bool accepts(const ModelDescriptor& descriptor) const = 0;
    // Checks beyond "every component present and no partial download".
    virtual bool isUsable(const QString& folder, const ModelDescriptor& descriptor) const;

    void requireFamily(const ModelDescriptor& descriptor) const;

    ModelStorage storage_;
    std::shared_ptr<ModelHubClient> hub_;
};
} // namespace mivato
