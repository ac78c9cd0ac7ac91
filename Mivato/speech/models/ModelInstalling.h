#pragma once
// The installer of one model family: download, check, delete.
#include "speech/models/DownloadPhase.h"
#include "speech/models/ModelDescriptor.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <stdexcept>

namespace mivato {
using DownloadProgress = std::function<void(DownloadPhase phase, double fraction)>;

// An installer was handed a model of a family it does not install.
struct ModelInstallingError : std::runtime_error {
    explicit ModelInstallingError(QString identifier)
        : std::runtime_error("unsupported model family: " + identifier.toStdString())
        , modelIdentifier(std::move(identifier))
    {
    }
    QString modelIdentifier;
};

class ModelInstalling {
public:
    virtual ~ModelInstalling() = default;
    virtual QCoro::Task<void> install(ModelDescriptor descriptor, DownloadProgress progress) = 0;
    // Returns normally when the model is completely installed; throws otherwise.
    virtual void verify(const ModelDescriptor& descriptor) const = 0;
    virtual void remove(const ModelDescriptor& descriptor) const = 0;
};
} // namespace mivato
