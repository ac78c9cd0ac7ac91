#pragma once
// The preference domain on disk: one JSON object in
// $XDG_CONFIG_HOME/app.mivato.Mivato/preferences.json, pretty-printed with
// sorted keys and rewritten atomically after every change.
//
// Booleans, numbers, strings, arrays and dictionaries are the JSON values of
// the same kind. Data is written as an object with the single member "$data"
// holding the bytes in base64 ({"$data": "W10="}), at any depth; any other
// object is a dictionary. A file that cannot be read as such an object is
// moved aside to "preferences.json.unreadable" and the store starts empty.
#include "settings/MemoryPreferenceStore.h"

namespace mivato {
class JsonFilePreferenceStore : public MemoryPreferenceStore {
    Q_OBJECT
public:
    explicit JsonFilePreferenceStore(const QString& path = defaultPath(), QObject* parent = nullptr);

    static QString defaultPath();
    const QString& path() const { return path_; }

    // The file's text for these values, and the values of a file's text
    // (nothing when it is not a JSON object).
    static QByteArray encode(const std::map<QString, Value>& values);
    static std::optional<std::map<QString, Value>> decode(const QByteArray& text);

protected:
    void didChange(const Values& values) override;

private:
    QString path_;
};
} // namespace mivato
