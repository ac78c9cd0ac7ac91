/*
 * Keeps each call recording in its own folder under one root and finds recordings again by
 * scanning that root, with no separate index. Saving makes the folder and then replaces its
 * record; listing reads the record of each UUID-named folder, drops what does not fit and sorts
 * the rest; pruning filters that same listing and removes the folders it came from. Save, remove
 * and prune hold the file lock for their whole run, while listing takes no lock and relies on
 * records being replaced atomically.
 */
#include "history/RecordingStore.h"

#include "base/CanonicalUuid.h"
#include "base/DecodingError.h"
#include "base/FileSystemError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"
#include "history/RecordingStoreError.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <mutex>
#include <variant>

namespace mivato {
namespace {
// Runs before the store's members are built, so an unavailable data folder leaves no half-made
// store.
QString defaultRootURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw RecordingStoreError(RecordingStoreError::Kind::baseDirectoryUnavailable);
    return *folder + QLatin1Char('/') + QLatin1String(RecordingStore::folderName);
}

// A record that cannot be read or decoded gives nullopt, so one damaged folder is skipped and the
// others are still listed.
std::optional<CallRecording> readRecord(const QString& folder)
{
    // Only a regular file of bounded size is read: a pipe in its place would
    // block the listing, a device would never end.
    const std::variant<QByteArray, RegularFile::Failure> bytes = RegularFile::read(
        folder + QLatin1Char('/') + QLatin1String(RecordingStore::recordFileName), RecordingStore::maxRecordBytes);
    if (!std::holds_alternative<QByteArray>(bytes))
        return std::nullopt;
    return JsonText::decode(std::get<QByteArray>(bytes), callRecordingFromJson);
}

void removeFolder(const QString& folder)
{
    std::error_code error;
    // This overload reports failure through `error`, which lets the exception below name the
    // folder. A path that is already gone counts as success, and a symlink is removed without
    // touching its target.
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        throw FileSystemError(FileSystemError::Kind::removeFailed, folder,
            QStringLiteral("cannot remove %1: %2").arg(folder, QString::fromLocal8Bit(error.message().c_str())));
}

// Any other state keeps a recording out of prune, however old it is.
bool isFinished(const CallRecordingState& state)
{
    return state.kind == CallRecordingState::Kind::ready || state.kind == CallRecordingState::Kind::failed;
}
} // namespace

RecordingStore::RecordingStore()
    : RecordingStore(defaultRootURL())
{
}

RecordingStore::RecordingStore(const QString& rootURL)
    : rootURL_(rootURL)
    , lock_(rootURL)
{
}

QString RecordingStore::makeDirectory(const QUuid& id)
{
    const QString folder = rootURL_ + QLatin1Char('/') + canonicalUuidString(id);
    // The root comes first because the recording's folder is made inside it; if that fails, the
    // second is not tried.
    if (!AppPaths::makePrivateFolder(rootURL_) || !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(
            FileSystemError::Kind::createFailed, folder, QStringLiteral("cannot create the folder %1").arg(folder));
    return folder;
}

QString RecordingStore::trackURL(const QUuid& id, RecordingTrack track) const
{
    return rootURL_ + QLatin1Char('/') + canonicalUuidString(id) + QLatin1Char('/') + rawValue(track)
        + QStringLiteral(".m4a");
}

void RecordingStore::save(const CallRecording& recording)
{
    // Held over both the folder's creation and the write, so a prune or remove under the same lock
    // cannot delete the folder in between.
    std::lock_guard guard(lock_);
    const QString folder = makeDirectory(recording.id);
    // Encoding ends before the write begins, so a recording that cannot be encoded throws with the
    // old record untouched.
    const QByteArray bytes = encode(recording);
    // A record longer than the listing reads would drop the recording from
    // every list, so the previous record stays instead.
    AtomicFile::Options options;
    options.maxBytes = maxRecordBytes;
    AtomicFile::writeOrThrow(folder + QLatin1Char('/') + QLatin1String(recordFileName), bytes, options);
}

std::vector<CallRecording> RecordingStore::list()
{
    std::vector<CallRecording> recordings;
    for (Listed& listed : listWithFolders())
        recordings.push_back(std::move(listed.recording));
    return recordings;
}

void RecordingStore::remove(const QUuid& id)
{
    std::lock_guard guard(lock_);
    // An empty string means that neither spelling of the folder's name exists.
    const QString folder = existingFolder(id);
    if (!folder.isEmpty())
        removeFolder(folder);
}

qsizetype RecordingStore::prune(const QDateTime& cutOff)
{
    std::lock_guard guard(lock_);
    qsizetype selected = 0;
    std::vector<QString> folders;
    for (const Listed& listed : listWithFolders()) {
        // The comparison is strict: with a cut-off of 12:00, a ready recording started at 11:59
        // goes and one started at 12:00 stays.
        if (listed.recording.startedAt < cutOff && isFinished(listed.recording.state)) {
            ++selected;
            folders.push_back(listed.folder);
        }
    }
    for (const QString& folder : folders) {
        // A folder that vanished after the listing is passed over but stays counted in `selected`.
        // exists() follows symlinks, so the second test catches a link whose target is gone.
        if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
            removeFolder(folder);
    }
    return selected;
}

QByteArray RecordingStore::encode(const CallRecording& recording)
{
    const nlohmann::json json = toJson(recording);
    // JSON has no NaN or infinity and dump() would silently write null for them, so they are
    // turned away first.
    JsonFields::requireFinite(json);
    // nlohmann::json keeps object members sorted by key.
    return QByteArray::fromStdString(json.dump(2));
}

std::vector<RecordingStore::Listed> RecordingStore::listWithFolders() const
{
    const QDir root(rootURL_);
    if (!root.exists())
        return {};
    // entryList() gives an empty list for a folder it cannot read, which would look like having no
    // recordings.
    if (!QFileInfo(rootURL_).isReadable())
        throw FileSystemError(
            FileSystemError::Kind::readFailed, rootURL_, QStringLiteral("cannot list %1").arg(rootURL_));
    std::vector<Listed> listed;
    // Unsorted keeps the listing's own order, which equal start times keep.
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const std::optional<QUuid> folderID = parseCanonicalUuid(name);
        if (!folderID)
            continue;
        const QString folder = rootURL_ + QLatin1Char('/') + name;
        std::optional<CallRecording> recording = readRecord(folder);
        // A record copied into another recording's folder would make delete and
        // prune act on the wrong folder; such an entry is left alone.
        if (!recording || recording->id != *folderID)
            continue;
        listed.push_back({ std::move(*recording), folder });
    }
    // Starts found as 10:00, 12:00, 12:00 come out as the first 12:00, the second 12:00, then
    // 10:00.
    std::stable_sort(listed.begin(), listed.end(),
        [](const Listed& a, const Listed& b) { return a.recording.startedAt > b.recording.startedAt; });
    return listed;
}

QString RecordingStore::existingFolder(const QUuid& id) const
{
    const QString canonical = rootURL_ + QLatin1Char('/') + canonicalUuidString(id);
    // The upper-case name wins when both exist, as it is the one `makeDirectory` and `trackURL`
    // use.
    if (QFileInfo::exists(canonical))
        return canonical;
    // Folders made elsewhere may use lower-case digits.
    const QString lower = rootURL_ + QLatin1Char('/') + id.toString(QUuid::WithoutBraces);
    return QFileInfo::exists(lower) ? lower : QString();
}
} // namespace mivato
