#pragma once
// The user's preference domain: typed values under plain keys. Value kinds
// stay apart (Boolean, number, string, data, array, dictionary), so a value of
// another kind than the reader expects reads as absent. Values are JSON
// values; data is a JSON binary value. Usable from any thread; `changed` is
// emitted after every write, on the writing thread.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
class PreferenceStore : public QObject {
    Q_OBJECT
public:
    using Value = nlohmann::json;

    explicit PreferenceStore(QObject* parent = nullptr);

    // Nothing when the key is not stored.
    virtual std::optional<Value> value(const QString& key) const = 0;
    // A null value, or one holding a number that is not finite, removes the key.
    virtual void setValue(const QString& key, Value value) = 0;
    virtual void remove(const QString& key) = 0;
    // Returns once every change made so far is where the store keeps it (on
    // disk, for a store with a file); a store that writes nothing has nothing to wait for.
    virtual void flush() { }

    // Typed reads: nothing when absent or of another kind. An absent Boolean is false.
    bool boolean(const QString& key) const;
    std::optional<double> number(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    // Nothing unless every element is a string.
    std::optional<QStringList> stringArray(const QString& key) const;
    // Nothing unless every value is a string.
    std::optional<std::map<QString, QString>> stringDictionary(const QString& key) const;

    void setBoolean(const QString& key, bool value);
    void setNumber(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setData(const QString& key, const QByteArray& value);
    void setStringArray(const QString& key, const QStringList& value);
    void setStringDictionary(const QString& key, const std::map<QString, QString>& value);

signals:
    void changed(const QString& key);
};
} // namespace mivato
