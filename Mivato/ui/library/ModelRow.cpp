/*
 * Derives a model's two flags by matching identifiers, and from the flags the actions offered, in
 * display order.
 */
#include "ui/library/ModelRow.h"

namespace mivato {
ModelRow ModelRow::make(const ModelDescriptor& descriptor, const QList<ModelDescriptor>& installed,
    const std::optional<ModelDescriptor>& activeModel)
{
    ModelRow row { descriptor, false, false };
    for (const ModelDescriptor& model : installed)
        if (model.identifier == descriptor.identifier)
            row.isInstalled = true;
    row.isActive = activeModel && activeModel->identifier == descriptor.identifier;
    return row;
}

std::vector<ModelRowAction> ModelRow::actions() const
{
    // Tested before isActive, which make sets independently: an active model that is not installed
    // offers just the download.
    if (!isInstalled)
        return { ModelRowAction::download };
    if (isActive)
        return { ModelRowAction::remove };
    return { ModelRowAction::makeActive, ModelRowAction::remove };
}
} // namespace mivato
