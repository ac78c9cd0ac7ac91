#include "settings/JsonFilePreferenceStore.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace mivato {
namespace {
constexpr const char* dataMember = "$data";

nlohmann::json toFile(const nlohmann::json& value)
{
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return { { dataMember, raw.toBase64().toStdString() } };
    }
    if (value.is_structured()) {
        nlohmann::json copy = value.is_array() ? nlohmann::json::array() : nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (value.is_array())
                copy.push_back(toFile(*it));
            else
                copy[it.key()] = toFile(*it);
        }
        return copy;
    }
    return value;
}

nlohmann::json fromFile(const nlohmann::json& value)
{
    if (value.is_object() && value.size() == 1 && value.contains(dataMember) && value[dataMember].is_string()) {
        const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(value[dataMember].get<std::string>()));
        return nlohmann::json::binary(nlohmann::json::binary_t::container_type(raw.begin(), raw.end()));
    }
    if (value.is_structured()) {
        nlohmann::json copy = value.is_array() ? nlohmann::json::array() : nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (value.is_array())
                copy.push_back(fromFile(*it));
            else
                copy[it.key()] = fromFile(*it);
        }
        return copy;
    }
    return value;
}
} // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(const QString& path, QObject* parent)
    : MemoryPreferenceStore(parent)
    , path_(path)
{
    QFile file(path_);
    if (!file.exists())
        return;
    std::optional<Values> values;
    if (file.open(QIODevice::ReadOnly))
        values = decode(file.readAll());
    if (values) {
        replaceAll(std::move(*values));
        return;
    }
    // Keep the user's settings for inspection rather than overwrite them.
    const QString aside = path_ + QStringLiteral(".unreadable");
    QFile::remove(aside);
    QFile::rename(path_, aside);
    qCCritical(log::storage).noquote()
        << QStringLiteral("preferences unreadable, starting with defaults; the file was moved to %1").arg(aside);
}

QString JsonFilePreferenceStore::defaultPath()
{
    return AppPaths::configFolderPath() + QStringLiteral("/preferences.json");
}

QByteArray JsonFilePreferenceStore::encode(const std::map<QString, Value>& values)
{
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values)
        object[JsonFields::toUtf8(key)] = toFile(value);
    return QByteArray::fromStdString(object.dump(2)) + '\n';
}

std::optional<std::map<QString, PreferenceStore::Value>> JsonFilePreferenceStore::decode(const QByteArray& text)
{
    const nlohmann::json json = nlohmann::json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_null())
            values[QString::fromStdString(key)] = fromFile(value);
    }
    return values;
}

void JsonFilePreferenceStore::didChange(const Values& values)
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder)) {
        qCCritical(log::storage).noquote() << QStringLiteral("cannot save preferences: cannot create %1").arg(folder);
        return;
    }
    const AtomicFile::Result result = AtomicFile::write(path_, encode(values), AtomicFile::Sync::yes);
    if (!result.ok)
        qCCritical(log::storage).noquote() << QStringLiteral("cannot save preferences: %1").arg(result.error);
}
} // namespace mivato
