/*
 * Places a model by joining its `directoryName` to the models folder: "/m" and "x" give "/m/x".
 */
#include "speech/models/ModelFolderLocating.h"

#include <QDir>

namespace mivato {
ModelFolderLayout::ModelFolderLayout(QString modelsDirectory)
    : modelsDirectory_(std::move(modelsDirectory))
{
}

QString ModelFolderLayout::modelFolder(const ModelDescriptor& descriptor) const
{
    return QDir(modelsDirectory_).filePath(descriptor.directoryName);
}
} // namespace mivato
