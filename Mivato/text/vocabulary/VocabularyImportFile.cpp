/*
 * Reads a chosen file up to a size limit and turns each kind of read failure into a worded
 * rejection, so a caller gets either bytes or a `CSVRejected`. The bytes come back undecoded;
 * making rows of them is left to the vocabulary parser.
 */
#include "text/vocabulary/VocabularyImportFile.h"

#include "base/Localized.h"
#include "platform/files/RegularFile.h"

namespace mivato::VocabularyImportFile {
namespace {
VocabularyLogic::CSVRejected notARegularFile()
{
    return { Localized::string("This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV "
                               "or text file saved on disk.") };
}

VocabularyLogic::CSVRejected unreadable(const QString& detail)
{
    return { Localized::string("The file could not be read (%@). Nothing was imported.", { detail }) };
}

} // namespace

Result read(const QString& path, qint64 limitBytes)
{
    auto bytes = RegularFile::read(path, limitBytes);
    if (auto* data = std::get_if<QByteArray>(&bytes))
        return std::move(*data);
    const auto& failure = std::get<RegularFile::Failure>(bytes);
    switch (failure.kind) {
    case RegularFile::Failure::Kind::notRegular:
        return notARegularFile();
    case RegularFile::Failure::Kind::tooLarge:
        return VocabularyLogic::CSVRejected { VocabularyLogic::fileTooLargeMessage(limitBytes) };
    // A missing file and an unreadable one share one message, which carries the failure's own
    // detail.
    case RegularFile::Failure::Kind::missing:
    case RegularFile::Failure::Kind::unreadable:
        break;
    }
    return unreadable(failure.detail);
}
} // namespace mivato::VocabularyImportFile
