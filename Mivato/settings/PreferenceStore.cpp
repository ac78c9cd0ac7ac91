/*
 * Builds the typed reads and writes on two virtual calls, value() and setValue(), which a concrete
 * store supplies. A read fetches the value once, checks its JSON kind and converts it; a write
 * builds a JSON value and hands it over. Nothing is kept here, so locking, storage and the change
 * signal are left to the store.
 */
#include "settings/PreferenceStore.h"

#include "base/JsonFields.h"

namespace mivato {
PreferenceStore::PreferenceStore(QObject* parent)
    : QObject(parent)
{
}

bool PreferenceStore::boolean(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    // A stored number such as 1 is not a Boolean and reads as false, the same as an absent key.
    return stored && stored->is_boolean() && stored->get<bool>();
}

std::optional<double> PreferenceStore::number(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    // Integers count as numbers too: a stored 3 reads as 3.0.
    if (!stored || !stored->is_number())
        return std::nullopt;
    return stored->get<double>();
}

std::optional<QString> PreferenceStore::string(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    if (!stored || !stored->is_string())
        return std::nullopt;
    return JsonFields::toQString(*stored);
}

std::optional<QByteArray> PreferenceStore::data(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    if (!stored || !stored->is_binary())
        return std::nullopt;
    const Value::binary_t& bytes = stored->get_binary();
    // Copies the bytes, since the stored value is a local that ends with this call.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::optional<QStringList> PreferenceStore::stringArray(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    if (!stored || !stored->is_array())
        return std::nullopt;
    QStringList list;
    for (const Value& element : *stored) {
        // One element of another kind rejects the whole list, so a caller never gets a shortened
        // one: ["a", 1] reads as nothing, while [] reads as an empty list.
        if (!element.is_string())
            return std::nullopt;
        list.append(JsonFields::toQString(element));
    }
    return list;
}

std::optional<std::map<QString, QString>> PreferenceStore::stringDictionary(const QString& key) const
{
    const std::optional<Value> stored = value(key);
    if (!stored || !stored->is_object())
        return std::nullopt;
    std::map<QString, QString> dictionary;
    for (const auto& [name, element] : stored->items()) {
        if (!element.is_string())
            return std::nullopt;
        dictionary[QString::fromStdString(name)] = JsonFields::toQString(element);
    }
    return dictionary;
}

void PreferenceStore::setBoolean(const QString& key, bool value)
{
    setValue(key, Value(value));
}

void PreferenceStore::setNumber(const QString& key, double value)
{
    // NaN and infinity are not stored: by the rule of setValue they remove the key.
    setValue(key, Value(value));
}

void PreferenceStore::setString(const QString& key, const QString& value)
{
    setValue(key, JsonFields::toUtf8(value));
}

void PreferenceStore::setData(const QString& key, const QByteArray& value)
{
    setValue(key, Value::binary(Value::binary_t::container_type(value.begin(), value.end())));
}

void PreferenceStore::setStringArray(const QString& key, const QStringList& value)
{
    // Starts as an array, not as a default value, which would be null: an empty list is then
    // stored as [] instead of removing the key.
    Value array = Value::array();
    for (const QString& element : value)
        array.push_back(JsonFields::toUtf8(element));
    setValue(key, std::move(array));
}

void PreferenceStore::setStringDictionary(const QString& key, const std::map<QString, QString>& value)
{
    // An explicit object for the same reason: an empty dictionary is stored as {}.
    Value object = Value::object();
    for (const auto& [name, element] : value)
        object[JsonFields::toUtf8(name)] = JsonFields::toUtf8(element);
    setValue(key, std::move(object));
}
} // namespace mivato
