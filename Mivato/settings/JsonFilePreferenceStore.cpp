/*
 * Adds a file to the in-memory store. The constructor loads the file once; after that each change
 * hands a full copy of the values to didChange, which parks it in `pending_` and queues a job, and
 * the worker encodes and writes the newest copy. Values pass through toFile and fromFile on the
 * way, since JSON has no type for raw bytes. `pending_` is shared between the changing threads and
 * the worker, and `pendingLock_` guards it.
 */
#include "settings/JsonFilePreferenceStore.h"

#include "base/JsonFields.h"
#include "base/JsonText.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AsideFile.h"
#include "platform/files/StoreFile.h"

#include <variant>

namespace mivato {
namespace {
constexpr const char* dataMember = "$data";

// Recurses so that bytes inside arrays and dictionaries are wrapped as well. The two bytes "[]"
// become {"$data": "W10="}.
nlohmann::json toFile(const nlohmann::json& value)
{
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        return { { dataMember, raw.toBase64().toStdString() } };
    }
    if (value.is_structured()) {
        // Starts from an explicit empty array or object, because a default json value is null and
        // an empty container would lose its kind.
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
    // The size test keeps a dictionary that merely has a "$data" member among others a dictionary.
    // The `contains` test must precede the lookup, as a const json object may not be indexed with
    // a missing key.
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
    , file_(path, maxFileBytes, QStringLiteral("preferences"))
{
    std::variant<QByteArray, RegularFile::Failure> read = file_.read();
    if (const auto* failure = std::get_if<RegularFile::Failure>(&read)) {
        // A file that is too large goes on to be moved aside, like one that does not decode; other
        // failures leave it where it is.
        if (failure->kind != RegularFile::Failure::Kind::tooLarge)
            return; // missing, or the file turned the store to memory
    } else if (std::optional<Values> values = decode(std::get<QByteArray>(read))) {
        // Loading bypasses didChange, so opening the store does not rewrite the file.
        replaceAll(std::move(*values));
        return;
    }
    // Keep the user's settings for inspection rather than overwrite them.
    if (const std::optional<QString> aside = AsideFile::moveAside(file_.path(), QStringLiteral(".unreadable"))) {
        qCCritical(log::storage).noquote()
            << QStringLiteral("preferences unreadable, starting with defaults; the file was moved to %1").arg(*aside);
    } else {
        // With the old file still in place, a later save would overwrite it, so writing is given
        // up for this session.
        file_.runFromMemory(QStringLiteral("unreadable and cannot be moved aside"));
    }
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
    // Nesting is bounded before anything is built, since building and
    // converting a document recurse once per level.
    const std::optional<nlohmann::json> json = JsonText::parse(text);
    if (!json || !json->is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, value] : json->items()) {
        // Null stands for "no value" in the store, so such a member is dropped and its key reads
        // as absent.
        if (!value.is_null())
            values[QString::fromStdString(key)] = fromFile(value);
    }
    return values;
}

JsonFilePreferenceStore::~JsonFilePreferenceStore()
{
    // Runs while all members still exist, so the last queued values reach the file object before
    // it is destroyed.
    flush();
}

// A filled `pending_` means a job is queued that has not yet taken its values. Three quick changes
// before the worker gets there thus cause one write, holding the third state.
void JsonFilePreferenceStore::didChange(const Values& values)
{
    const std::lock_guard guard(pendingLock_);
    const bool queued = pending_.has_value();
    pending_ = values;
    // A write already queued takes these values along.
    if (!queued)
        worker_.post([this] { writePending(); });
}

void JsonFilePreferenceStore::writePending()
{
    Values values;
    {
        const std::lock_guard guard(pendingLock_);
        if (!pending_)
            return;
        values = std::move(*pending_);
        pending_.reset();
    }
    if (const std::optional<QString> error = file_.write(encode(values)))
        qCCritical(log::storage).noquote() << QStringLiteral("cannot save preferences: %1").arg(*error);
}

void JsonFilePreferenceStore::flush()
{
    // The empty job runs after those queued before it, so waiting for it waits for the writes too.
    worker_.runAndWait([] {});
}
} // namespace mivato
