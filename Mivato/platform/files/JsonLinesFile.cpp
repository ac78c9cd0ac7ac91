#include "platform/files/JsonLinesFile.h"

#include "base/FileSystemError.h"
#include "base/JsonFields.h"
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace mivato {
namespace {
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

JsonLinesFile::JsonLinesFile(const QString& path)
    : path_(path)
    , lock_(path)
{
}

void JsonLinesFile::append(const QByteArray& line)
{
    std::lock_guard guard(lock_);
    ensureFolder();
    const QByteArray name = QFile::encodeName(path_);
    FileDescriptor fd(::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0)
        throw FileSystemError::fromErrno(QStringLiteral("cannot open %1").arg(path_), errno);
    const off_t end = ::lseek(fd.get(), 0, SEEK_END);
    if (end < 0)
        throw FileSystemError::fromErrno(QStringLiteral("cannot seek in %1").arg(path_), errno);
    QByteArray bytes;
    bytes.reserve(line.size() + 2);
    if (end > 0) {
        char last = '\n';
        if (::pread(fd.get(), &last, 1, end - 1) != 1)
            throw FileSystemError::fromErrno(QStringLiteral("cannot read %1").arg(path_), errno);
        if (last != '\n')
            bytes.append('\n');
    }
    bytes.append(line);
    bytes.append('\n');
    if (!writeAll(fd.get(), bytes.constData(), size_t(bytes.size())))
        throw FileSystemError::fromErrno(QStringLiteral("cannot write %1").arg(path_), errno);
    if (::fsync(fd.get()) != 0)
        throw FileSystemError::fromErrno(QStringLiteral("cannot sync %1").arg(path_), errno);
}

std::vector<QByteArray> JsonLinesFile::lines()
{
    std::lock_guard guard(lock_);
    return readLinesLocked();
}

qsizetype JsonLinesFile::removeLines(const std::function<bool(const QByteArray&)>& remove,
    const std::function<void(const std::vector<QByteArray>&)>& check)
{
    qsizetype removed = 0;
    rewrite([&](std::vector<QByteArray> lines) -> std::optional<std::vector<QByteArray>> {
        if (check)
            check(lines);
        std::vector<QByteArray> kept;
        kept.reserve(lines.size());
        for (QByteArray& line : lines) {
            if (remove(line))
                ++removed;
            else
                kept.push_back(std::move(line));
        }
        if (removed == 0)
            return std::nullopt;
        return kept;
    });
    return removed;
}

bool JsonLinesFile::rewrite(const Change& change)
{
    std::lock_guard guard(lock_);
    std::optional<std::vector<QByteArray>> next = change(readLinesLocked());
    if (!next)
        return false;
    qsizetype size = 0;
    for (const QByteArray& line : *next)
        size += line.size() + 1;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray& line : *next) {
        bytes.append(line);
        bytes.append('\n');
    }
    ensureFolder();
    const AtomicFile::Result result = AtomicFile::write(path_, bytes, AtomicFile::Sync::yes);
    if (!result.ok)
        throw FileSystemError(result.error);
    return true;
}

QByteArray JsonLinesFile::encode(const nlohmann::json& record)
{
    JsonFields::requireFinite(record);
    const std::string text = record.dump();
    QByteArray line;
    line.reserve(qsizetype(text.size()) + 8);
    // A "/" can only stand inside a string in JSON text, so this escapes exactly
    // the slashes of the strings, as the files have always been written.
    for (char c : text) {
        if (c == '/')
            line.append('\\');
        line.append(c);
    }
    return line;
}

std::optional<nlohmann::json> JsonLinesFile::parse(const QByteArray& line)
{
    nlohmann::json json = nlohmann::json::parse(line.constBegin(), line.constEnd(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

bool JsonLinesFile::isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80; // no overlong forms
            high = c == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

std::vector<QByteArray> JsonLinesFile::readLinesLocked() const
{
    QFile file(path_);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw FileSystemError(QStringLiteral("cannot read %1: %2").arg(path_, file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileSystemError(QStringLiteral("cannot read %1: %2").arg(path_, file.errorString()));
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        if (end > start)
            lines.push_back(content.sliced(start, end - start));
        start = end + 1;
    }
    return lines;
}

void JsonLinesFile::ensureFolder() const
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir() && !AppPaths::makePrivateFolder(folder))
        throw FileSystemError(QStringLiteral("cannot create the folder %1").arg(folder));
}
} // namespace mivato
