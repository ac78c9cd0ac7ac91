#include "text/VocabularyImportFile.h"

#include "platform/FileDescriptor.h"
#include "storage/Localized.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mivato::VocabularyImportFile {
namespace {
VocabularyLogic::CSVRejected notARegularFile()
{
    return { Localized::string("This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV "
                               "or text file saved on disk.") };
}

VocabularyLogic::CSVRejected unreadable(int error)
{
    return { Localized::string(
        "The file could not be read (%@). Nothing was imported.", { QString::fromLocal8Bit(std::strerror(error)) }) };
}

} // namespace

Result read(const QString& path, qint64 limitBytes)
{
    const QByteArray nativePath = QFile::encodeName(path);
    // Opening some devices already has effects, so the kind is checked first;
    // the open itself never waits (O_NONBLOCK), and the check is repeated on
    // what was opened in case the path changed in between.
    struct stat status { };
    if (::stat(nativePath.constData(), &status) != 0)
        return unreadable(errno);
    if (!S_ISREG(status.st_mode))
        return notARegularFile();
    if (status.st_size > limitBytes)
        return VocabularyLogic::CSVRejected { VocabularyLogic::fileTooLargeMessage(limitBytes) };

    FileDescriptor file(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return unreadable(errno);
    if (::fstat(file.get(), &status) != 0)
        return unreadable(errno);
    if (!S_ISREG(status.st_mode))
        return notARegularFile();

    // One byte beyond the limit tells a file that grew since its size was read.
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, limitBytes) + 1), Qt::Uninitialized);
    qsizetype total = 0;
    while (true) {
        if (total == bytes.size()) {
            if (total > limitBytes)
                return VocabularyLogic::CSVRejected { VocabularyLogic::fileTooLargeMessage(limitBytes) };
            bytes.resize(std::min<qint64>(limitBytes + 1, qint64(bytes.size()) * 2));
        }
        const ssize_t count = ::read(file.get(), bytes.data() + total, size_t(bytes.size() - total));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return unreadable(errno);
        }
        if (count == 0)
            break;
        total += count;
    }
    bytes.truncate(total);
    return bytes;
}
} // namespace mivato::VocabularyImportFile
