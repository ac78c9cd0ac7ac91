#include "text/vocabulary/VocabularyStore.h"

#include "base/CanonicalUuid.h"
#include "base/DecodingError.h"
#include "base/EncodingError.h"
#include "base/FileSystemError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/JsonLinesFile.h"
#include "platform/files/RegularFile.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <QFileInfo>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

namespace mivato {
namespace {
const char* const fileName = "vocabulary.json";

nlohmann::json encoded(const VocabularyEntry& entry)
{
    const double createdAt = entry.createdAt.time_since_epoch().count();
    if (!std::isfinite(createdAt))
        throw EncodingError(EncodingError::Kind::invalidValue,
            QStringLiteral("Unable to encode a non-finite creation time of a vocabulary entry."));
    nlohmann::json object = {
        { "id", JsonFields::toUtf8(canonicalUuidString(entry.id)) },
        { "word", JsonFields::toUtf8(entry.word) },
        { "replacement", JsonFields::toUtf8(entry.replacement) },
        { "createdAt", createdAt },
    };
    if (entry.source)
        object["source"] = JsonFields::toUtf8(rawValue(*entry.source));
    return object;
}

// Throws DecodingError for anything that is not a whole entry.
VocabularyEntry decoded(const nlohmann::json& element)
{
    VocabularyEntry entry;
    entry.id = JsonFields::uuid(element, "id");
    entry.word = JsonFields::string(element, "word");
    entry.replacement = JsonFields::string(element, "replacement");
    entry.createdAt
        = VocabularyEntry::Timestamp(std::chrono::duration<double>(JsonFields::number(element, "createdAt")));
    if (const std::optional<QString> source = JsonFields::optionalString(element, "source")) {
        entry.source = vocabularyEntrySource(*source);
        if (!entry.source)
            throw DecodingError(DecodingError::Kind::dataCorrupted,
                QStringLiteral("Cannot initialize Source from invalid String value %1").arg(*source));
    }
    return entry;
}

std::optional<VocabularyEntry> decodedIfWhole(std::string_view element)
{
    // An element nested beyond what is ever built is damage like any other:
    // skipped when loading, carried through a save byte for byte.
    return JsonText::decode(element, decoded);
}

// The file's bytes and the raw text of each element of its array; none when
// there is no file or it is empty. A file that cannot be read (no permission,
// not a regular file, too large) or is not an array is reported and left alone.
struct StoredElements {
    QByteArray bytes;
    std::vector<std::string_view> elements; // views into `bytes`
};

std::optional<StoredElements> storedElements(const QString& path)
{
    std::variant<QByteArray, RegularFile::Failure> read = RegularFile::read(path, VocabularyStore::maxFileBytes);
    if (const auto* failure = std::get_if<RegularFile::Failure>(&read)) {
        if (failure->kind == RegularFile::Failure::Kind::missing)
            return std::nullopt;
        qCCritical(log::vocabulary).noquote() << QStringLiteral("Файл словаря существует, но не читается");
        throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
    }
    StoredElements stored { std::move(std::get<QByteArray>(read)), {} };
    if (stored.bytes.isEmpty())
        return std::nullopt;
    std::optional<std::vector<std::string_view>> elements = JsonText::arrayElements(JsonText::view(stored.bytes));
    if (!elements) {
        qCCritical(log::vocabulary).noquote() << QStringLiteral("Файл словаря повреждён и не разобран целиком");
        throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
    }
    stored.elements = std::move(*elements);
    return stored;
}
} // namespace

VocabularyStore::VocabularyStore()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable);
    fileURL_ = *folder + u'/' + QLatin1String(fileName);
    synchronize_ = synchronizeFile;
}

VocabularyStore::VocabularyStore(QString fileURL, Synchronize synchronize)
    : fileURL_(std::move(fileURL))
    , synchronize_(std::move(synchronize))
{
}

VocabularyLoad VocabularyStore::load() const
{
    const std::optional<StoredElements> stored = storedElements(fileURL_);
    if (!stored)
        return VocabularyLoad::empty();
    VocabularyLoad result;
    for (const std::string_view element : stored->elements) {
        if (std::optional<VocabularyEntry> entry = decodedIfWhole(element))
            result.entries.append(std::move(*entry));
    }
    result.skippedCount = static_cast<long long>(stored->elements.size()) - result.entries.size();
    if (result.skippedCount > 0)
        qCCritical(log::vocabulary).noquote()
            << QStringLiteral("Пропущено записей словаря при чтении: %1").arg(result.skippedCount);
    return result;
}

void VocabularyStore::save(const QList<VocabularyEntry>& entries, Undecodable undecodable)
{
    // Written as text, element by element: the entries encoded with "/"
    // escaped as "\/", then the elements this build cannot decode exactly as
    // they were (damaged, nested too deep, or a newer version's).
    QByteArray bytes = "[";
    const auto add = [&bytes](std::string_view element) {
        if (bytes.size() > 1)
            bytes.append(',');
        bytes.append(element.data(), qsizetype(element.size()));
    };
    for (const VocabularyEntry& entry : entries)
        add(JsonText::view(JsonLinesFile::encode(encoded(entry))));
    std::optional<StoredElements> stored;
    if (undecodable == Undecodable::keep) {
        // The caller worked on the decodable part only; the rest of the
        // user's rules go back as they were.
        stored = storedElements(fileURL_);
        if (stored) {
            for (const std::string_view element : stored->elements) {
                if (!decodedIfWhole(element))
                    add(element);
            }
        }
    }
    bytes.append(']');

    const QString folder = QFileInfo(fileURL_).absolutePath();
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(
            FileSystemError::Kind::createFailed, folder, QStringLiteral("cannot create the folder %1").arg(folder));
    // A file past the read limit would turn every later load into
    // `fileCorrupted`: the rules on disk stay as they were instead.
    AtomicFile::Options options;
    options.sync = AtomicFile::Sync::no;
    options.maxBytes = maxFileBytes;
    AtomicFile::writeOrThrow(fileURL_, bytes, options);

    // The caller does not wait for the disk; a later save may replace the
    // file first, and then that file is flushed, which is just as good.
    syncs_.post([path = fileURL_, synchronize = synchronize_] {
        try {
            synchronize(path);
        } catch (const FileSystemError& error) {
            qCCritical(log::vocabulary).noquote()
                << QStringLiteral("Не удалось сбросить словарь на диск (fsync): ") + error.localizedDescription();
        } catch (const std::exception& error) {
            qCCritical(log::vocabulary).noquote()
                << QStringLiteral("Не удалось сбросить словарь на диск (fsync): ") + QString::fromUtf8(error.what());
        }
    });
}

void VocabularyStore::flush()
{
    syncs_.runAndWait([] {});
}

void VocabularyStore::synchronizeFile(const QString& path)
{
    const AtomicFile::Result synced = AtomicFile::syncFile(path);
    if (!synced.ok)
        throw FileSystemError(FileSystemError::Kind::writeFailed, path, synced.error);
}

} // namespace mivato
