#include "speech/models/ModelDescriptor.h"

#include "base/Localized.h"

namespace mivato {
namespace {
// Always with a point and at most two decimals, whatever the locale:
// 2.5 -> "2.5", 122.30 -> "122.3", 3.0 -> "3", 0.50 -> "0.5".
QString metricValueText(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}
} // namespace

std::optional<ModelDescriptor> ModelDescriptor::resolve(
    const std::optional<QString>& identifier, const QList<ModelDescriptor>& descriptors)
{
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

int ModelDescriptor::qualityScore(const ModelDescriptor& descriptor)
{
    if (!descriptor.quality)
        return 0;
    const double wordErrorRate = descriptor.quality->value;
    if (wordErrorRate < 2)
        return 5;
    if (wordErrorRate < 3)
        return 4;
    if (wordErrorRate < 4)
        return 3;
    if (wordErrorRate < 6)
        return 2;
    return 1;
}

int ModelDescriptor::speedScore(const ModelDescriptor& descriptor)
{
    if (!descriptor.speed)
        return 0;
    const double factor = descriptor.speed->value;
    if (factor >= 100)
        return 5;
    if (factor >= 40)
        return 4;
    if (factor >= 15)
        return 3;
    if (factor >= 5)
        return 2;
    return 1;
}

QString ModelDescriptor::qualityCaption(const ModelDescriptor& descriptor)
{
    if (!descriptor.quality)
        return Localized::string("not measured");
    return Localized::string(
        "WER %@% · %@", { metricValueText(descriptor.quality->value), descriptor.quality->context });
}

QString ModelDescriptor::speedCaption(const ModelDescriptor& descriptor)
{
    if (!descriptor.speed)
        return Localized::string("not measured");
    return Localized::string(
        "≈%@× faster than real time · %@", { metricValueText(descriptor.speed->value), descriptor.speed->context });
}
} // namespace mivato
