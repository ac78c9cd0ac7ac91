#pragma once
// One catalogue model as the models library lists it: the entry, whether its
// files are installed and pass the store's check, and whether it is the
// model dictation uses as the library resolves it. The actions a card offers
// follow from the two flags.
//
//     const ModelRow row = ModelRow::make(entry, store.installedModels(), active);
//     for (ModelRowAction action : row.actions()) ...
#include "speech/models/ModelDescriptor.h"

#include <QList>
#include <optional>
#include <vector>

namespace mivato {
enum class ModelRowAction { download, makeActive, remove };

struct ModelRow {
    ModelDescriptor descriptor;
    bool isInstalled = false;
    bool isActive = false;

    static ModelRow make(const ModelDescriptor& descriptor, const QList<ModelDescriptor>& installed,
        const std::optional<ModelDescriptor>& activeModel);

    // Not installed: download; installed: make active (unless active) and remove.
    std::vector<ModelRowAction> actions() const;

    friend bool operator==(const ModelRow&, const ModelRow&) = default;
};
} // namespace mivato
