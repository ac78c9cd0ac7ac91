/*
 * Supplies an empty model list and a default-constructed descriptor, both shared through
 * references that stay valid.
 */
#include "speech/ModelDescriptor.h"

namespace mivato {
const QList<ModelDescriptor>& ModelDescriptor::catalogue()
{
    static const QList<ModelDescriptor> entries;
    return entries;
}

const ModelDescriptor& ModelDescriptor::defaultDescriptor()
{
    static const ModelDescriptor descriptor;
    return descriptor;
}
} // namespace mivato
