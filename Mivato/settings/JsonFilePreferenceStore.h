#pragma once
// The preference domain on disk: one JSON object in
// $XDG_CONFIG_HOME/app.mivato.Mivato/preferences.json, pretty-printed with
// sorted keys and rewritten atomically after every change.
//
// Booleans, numbers, strings, arrays and dictionaries are the JSON values of
// the same kind. Data is written as an object with the single member "$data"
// holding the bytes in base64 ({"$data": "W10="}), at any depth; any other
// object is a dictionary.
//
// A file whose content cannot be read as such an object (not JSON, nested
// beyond JsonText::maxDepth, longer than `maxFileBytes`) is moved aside to
// "preferences.json.unreadable" (or "-2", "-3", ... when taken; none is ever
// replaced or deleted) and the store starts empty. A file the system will not
// open (no permission), or that is or links to no regular file, stays where it
// is, and the store runs from memory for this session without writing it
// (StoreFile). A settings file that is a link to a regular file is written
// through to its target. A change whose file would pass `maxFileBytes` is kept
// in memory only.
//
// Reads answer from memory, so a value just set reads back at once; the file
// is written on the store's own worker, the latest values each time, and
// `flush` (or the destructor) waits until they are on disk.
#include "base/SerialWorker.h"
#include "platform/files/StoreFile.h"
#include "settings/MemoryPreferenceStore.h"

#include <mutex>
#include <optional>

namespace mivato {
class JsonFilePreferenceStore : public MemoryPreferenceStore {
    Q_OBJECT
public:
    explicit JsonFilePreferenceStore(const QString& path = defaultPath(), QObject* parent = nullptr);
    ~JsonFilePreferenceStore() override;

    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    static QString defaultPath();
    const QString& path() const { return file_.path(); }
    // Whether changes are written to the file (false after a file that could
    // not be opened was left in place). Call after `flush` to learn what the
    // last write found.
    bool isPersistent() const { return file_.isPersistent(); }
    void flush() override;

    // The file's text for these values, and the values of a file's text
    // (nothing when it is not a JSON object).
    static QByteArray encode(const std::map<QString, Value>& values);
    static std::optional<std::map<QString, Value>> decode(const QByteArray& text);

protected:
    void didChange(const Values& values) override;

private:
    void writePending();

    StoreFile file_;
    std::mutex pendingLock_;
    // The values the next write puts on disk; none while no write is queued.
    std::optional<Values> pending_;
    // Last, so that it writes what is queued before the file goes.
    SerialWorker worker_;
};
} // namespace mivato
