/*
 * Redirects model downloads to a local hub when the process environment asks for it, by filling
 * two fields of the options handed in. The work runs in two gates: the hub address has to pass
 * first, and only then is the catalogue file read and merged into the built-in catalogue. Either
 * gate answers with an empty optional on refusal, and the caller turns that into a warning,
 * leaving the matching option as it was.
 */
#include "app/ModelHubTestSeam.h"

#include "base/Log.h"

#include <QFile>
#include <QHostAddress>
#include <nlohmann/json.hpp>

namespace mivato::ModelHubTestSeam {
namespace {
// Throws on a missing or non-string key; the caller's catch turns that into a refusal of the whole
// file.
QString text(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        throw std::runtime_error(std::string("missing text ") + key);
    return QString::fromStdString(found->get<std::string>());
}
} // namespace

std::optional<QUrl> loopbackHub(const QString& value)
{
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        return std::nullopt;
    const QHostAddress host(url.host());
    // The host must be a literal address: "localhost" does not parse and gives a null host. The
    // exact comparison also refuses the rest of the loopback range, such as 127.0.0.2.
    if (host.isNull() || !host.isLoopback() || (host != QHostAddress::LocalHost && host != QHostAddress::LocalHostIPv6))
        return std::nullopt;
    return url;
}

// Edits its own copy of the list, so a bad third entry also discards the first two. Models the
// file does not name keep their built-in values.
std::optional<QList<ModelDescriptor>> pinnedCatalogue(const QString& path, QList<ModelDescriptor> catalogue)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        const nlohmann::json entries = nlohmann::json::parse(file.readAll().toStdString());
        if (!entries.is_array())
            return std::nullopt;
        for (const nlohmann::json& entry : entries) {
            const QString identifier = text(entry, "identifier");
            const auto known = std::find_if(catalogue.begin(), catalogue.end(),
                [&](const ModelDescriptor& model) { return model.identifier == identifier; });
            if (known == catalogue.end())
                return std::nullopt;
            QList<ModelComponent> components;
            std::int64_t total = 0;
            for (const nlohmann::json& component : entry.at("components")) {
                ModelComponent pinned { text(component, "path"), component.at("bytes").get<std::int64_t>(),
                    text(component, "sha256").toLatin1() };
                if (!pinned.isContentPinned())
                    return std::nullopt;
                // The size is summed from the pinned files: 12 and 30 bytes give 42.
                total += *pinned.bytes;
                components.append(pinned);
            }
            if (components.isEmpty())
                return std::nullopt;
            known->repoRemotePath = text(entry, "repoRemotePath");
            known->repoRevision = text(entry, "repoRevision");
            known->components = components;
            known->approximateTotalSizeBytes = total;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return catalogue;
}

void apply(const QProcessEnvironment& environment, AppEnvironmentOptions& options)
{
    const QString hub = environment.value(QStringLiteral("MIVATO_MODEL_HUB_URL"));
    if (hub.isEmpty())
        return;
    const std::optional<QUrl> loopback = loopbackHub(hub);
    if (!loopback) {
        qCWarning(log::models).noquote() << "ignoring MIVATO_MODEL_HUB_URL: only http on 127.0.0.1 or ::1 is accepted";
        return;
    }
    qCInfo(log::models).noquote() << "model hub:" << loopback->toString();
    options.modelHub.baseUrl = *loopback;
    const QString catalogue = environment.value(QStringLiteral("MIVATO_MODEL_CATALOGUE"));
    if (catalogue.isEmpty())
        return;
    if (auto pinned = pinnedCatalogue(catalogue, ModelDescriptor::catalogue())) {
        options.modelCatalogue = std::move(*pinned);
        return;
    }
    // The hub address set above stays in force here, with the catalogue option untouched.
    qCWarning(log::models).noquote() << "ignoring MIVATO_MODEL_CATALOGUE: not a list of pinned catalogue entries";
}
} // namespace mivato::ModelHubTestSeam
