/*
 * Picks a model from a list by identifier, and gives the same score of 0 and an empty caption for
 * each model.
 */
#include "speech/ModelDescriptor.h"

namespace mivato {
std::optional<ModelDescriptor> ModelDescriptor::resolve(const std::optional<QString>& identifier,
                                                        const QList<ModelDescriptor>& descriptors)
{
    // An unset identifier and one not in the list end alike: the first descriptor is taken, so the
    // list's order decides the fallback.
    if (identifier) {
        for (const ModelDescriptor& descriptor : descriptors) {
            if (descriptor.identifier == *identifier)
                return descriptor;
        }
    }
    if (descriptors.isEmpty())
        return std::nullopt;
    return descriptors.first();
}

int ModelDescriptor::qualityScore(const ModelDescriptor&)
{
    return 0;
}

int ModelDescriptor::speedScore(const ModelDescriptor&)
{
    return 0;
}

QString ModelDescriptor::qualityCaption(const ModelDescriptor&)
{
    return {};
}

QString ModelDescriptor::speedCaption(const ModelDescriptor&)
{
    return {};
}
} // namespace mivato
