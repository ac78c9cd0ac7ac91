#pragma once
// The installer of one model family: download, check, delete.
#include "speech/models/DownloadPhase.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelInstallingError.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <stop_token>

namespace mivato {
using DownloadProgress = std::function<void(DownloadPhase phase, double fraction)>;

class ModelInstalling {
public:
    virtual ~ModelInstalling() = default;
    // A requested stop ends the transfer; the installation then fails with
    // ModelStoreError::cancelled.
    virtual QCoro::Task<void> install(
        ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel = {})
        = 0;
    // Returns normally when the model is completely installed; throws otherwise.
    virtual void verify(const ModelDescriptor& descriptor) const = 0;
    virtual void remove(const ModelDescriptor& descriptor) const = 0;
};
} // namespace mivato
