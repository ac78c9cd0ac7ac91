#include "text/vocabulary/VocabularyStore.h"

#include "base/CanonicalUuid.h"
#include "base/DecodingError.h"
#include "base/EncodingError.h"
#include "base/FileSystemError.h"
#include "base/JsonFields.h"
#include "base/Log.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <cmath>
#include <nlohmann/json.hpp>

namespace mivato {
namespace {
const char* const fileName = "vocabulary.json";

nlohmann::json encoded(const VocabularyEntry& entry)
{
    const double createdAt = entry.createdAt.time_since_epoch().count();
    if (!std::isfinite(createdAt))
        throw EncodingError(QStringLiteral("Unable to encode a non-finite creation time of a vocabulary entry."));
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
            throw DecodingError(QStringLiteral("Cannot initialize Source from invalid String value %1").arg(*source));
    }
    return entry;
}

std::optional<VocabularyEntry> decodedIfWhole(const nlohmann::json& element)
{
    try {
        return decoded(element);
    } catch (const DecodingError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The file's array; none when there is no file or it is empty. A file that
// cannot be read or is not an array is reported and left alone.
std::optional<nlohmann::json> storedElements(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(log::vocabulary, "Файл словаря существует, но не читается");
        throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCCritical(log::vocabulary, "Файл словаря существует, но не читается");
        throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
    }
    if (bytes.isEmpty())
        return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        qCCritical(log::vocabulary, "Файл словаря повреждён и не разобран целиком");
        throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
    }
    return parsed;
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
    const std::optional<nlohmann::json> elements = storedElements(fileURL_);
    if (!elements)
        return VocabularyLoad::empty();
    VocabularyLoad result;
    for (const nlohmann::json& element : *elements) {
        if (std::optional<VocabularyEntry> entry = decodedIfWhole(element))
            result.entries.append(std::move(*entry));
    }
    result.skippedCount = static_cast<long long>(elements->size()) - result.entries.size();
    if (result.skippedCount > 0)
        qCCritical(log::vocabulary, "Пропущено записей словаря при чтении: %lld", result.skippedCount);
    return result;
}

void VocabularyStore::save(const QList<VocabularyEntry>& entries, Undecodable undecodable)
{
    nlohmann::json array = nlohmann::json::array();
    for (const VocabularyEntry& entry : entries)
        array.push_back(encoded(entry));
    if (undecodable == Undecodable::keep) {
        // The caller worked on the decodable part only; the rest of the
        // user's rules go back as they were.
        if (const std::optional<nlohmann::json> stored = storedElements(fileURL_)) {
            for (const nlohmann::json& element : *stored) {
                if (!decodedIfWhole(element))
                    array.push_back(element);
            }
        }
    }

    const QString folder = QFileInfo(fileURL_).absolutePath();
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(QStringLiteral("cannot create the folder %1").arg(folder));
    const std::string bytes = array.dump();
    const AtomicFile::Result written
        = AtomicFile::write(fileURL_, QByteArray::fromStdString(bytes), AtomicFile::Sync::no);
    if (!written.ok)
        throw FileSystemError(written.error);

    // The caller does not wait for the disk; a later save may replace the
    // file first, and then that file is flushed, which is just as good.
    QThreadPool::globalInstance()->start([path = fileURL_, synchronize = synchronize_] {
        try {
            synchronize(path);
        } catch (const FileSystemError& error) {
            qCCritical(log::vocabulary, "Не удалось сбросить словарь на диск (fsync): %s",
                qUtf8Printable(error.localizedDescription()));
        } catch (const std::exception& error) {
            qCCritical(log::vocabulary, "Не удалось сбросить словарь на диск (fsync): %s", error.what());
        }
    });
}

void VocabularyStore::synchronizeFile(const QString& path)
{
    const AtomicFile::Result synced = AtomicFile::syncFile(path);
    if (!synced.ok)
        throw FileSystemError(synced.error);
}

} // namespace mivato
