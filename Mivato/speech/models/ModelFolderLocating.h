#pragma once
// Where the files of an installed catalogue model lie. The engine factories
// and the active-model file transcriber only need this one answer of the
// model storage; the storage that installs the models provides it.
#include "speech/models/ModelDescriptor.h"

#include <QString>

namespace mivato {
class ModelFolderLocating {
public:
    virtual ~ModelFolderLocating() = default;
    // The folder that holds (or will hold) the descriptor's files. Touches no disk.
    virtual QString modelFolder(const ModelDescriptor& descriptor) const = 0;
};

// The plain layout: every model in its `directoryName` folder directly inside
// the models folder.
class ModelFolderLayout : public ModelFolderLocating {
public:
    explicit ModelFolderLayout(QString modelsDirectory);
    const QString& modelsDirectory() const { return modelsDirectory_; }
    QString modelFolder(const ModelDescriptor& descriptor) const override;

private:
    QString modelsDirectory_;
};
} // namespace mivato
