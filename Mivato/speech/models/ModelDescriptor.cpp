/*
 * Answers questions about a model descriptor from its fields alone: whether its files are pinned
 * by content, which descriptor an identifier stands for, and how its measurements become scores
 * and captions. A missing measurement scores 0, below the 1 of the worst measured value, and is
 * captioned as not measured.
 */
#include "speech/models/ModelDescriptor.h"

#include "base/Localized.h"

#include <QRegularExpression>
#include <algorithm>

namespace mivato {
namespace {
// Always with a point and at most two decimals, whatever the locale:
// 2.5 -> "2.5", 122.30 -> "122.3", 3.0 -> "3", 0.50 -> "0.5".
QString metricValueText(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Only zeros after a point may go; without this check a text such as "100" would shrink to
    // "1".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}
} // namespace

bool ModelComponent::isContentPinned() const
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    // The presence checks come first because each value is dereferenced right after. Upper-case
    // hex does not match.
    return bytes && *bytes >= 0 && sha256 && digest.match(QString::fromLatin1(*sha256)).hasMatch();
}

QStringList ModelDescriptor::componentPaths() const
{
    QStringList paths;
    for (const ModelComponent& component : components)
        paths.append(component.path);
    return paths;
}

bool ModelDescriptor::isContentPinned() const
{
    // all_of is true for an empty list, so a model without components has to be ruled out
    // separately.
    return !components.isEmpty() && std::all_of(components.begin(), components.end(), [](const ModelComponent& c) {
        return c.isContentPinned();
    });
}

std::optional<ModelDescriptor> ModelDescriptor::resolve(
    const std::optional<QString>& identifier, const QList<ModelDescriptor>& descriptors)
{
    if (identifier) {
        for (const ModelDescriptor& descriptor : descriptors) {
            if (descriptor.identifier == *identifier)
                return descriptor;
        }
    }
    // Reached without an identifier and also with one no descriptor has, such as that of a model
    // since dropped from the list; both get the first descriptor.
    if (descriptors.isEmpty())
        return std::nullopt;
    return descriptors.first();
}

int ModelDescriptor::qualityScore(const ModelDescriptor& descriptor)
{
    if (!descriptor.quality)
        return 0;
    const double wordErrorRate = descriptor.quality->value;
    // Each limit belongs to the worse score: 1.96 gives 5, while exactly 2 gives 4.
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
    // Here a limit belongs to the better score: exactly 100 gives 5, and 20.1 gives 3.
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
    // The arguments fill the placeholders in order, value before context, so a translation must
    // keep both.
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
