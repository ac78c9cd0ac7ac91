/*
 * Maps a model's version or precision to the file names its folder must hold, and checks a folder
 * against such a list. The naming functions never touch the disk; only isComplete() does, and it
 * accepts any list of relative paths.
 */
#include "speech/models/SpeechModelFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace mivato::SpeechModelFiles {
namespace {
QString suffix(ParakeetEncoderPrecision precision)
{
    return precision == ParakeetEncoderPrecision::int4 ? QStringLiteral(".int4") : QStringLiteral(".int8");
}
} // namespace

bool isParakeetCtc(ParakeetModelVersion version)
{
    return version == ParakeetModelVersion::tdtCtc110m;
}

// The precision has no effect for the CTC model: int4 and int8 both give the same two names.
QStringList parakeet(ParakeetModelVersion version, ParakeetEncoderPrecision precision)
{
    const QString s = suffix(precision);
    if (isParakeetCtc(version))
        return { QStringLiteral("model.onnx"), QStringLiteral("tokens.txt") };
    return { "encoder" + s + ".onnx", "decoder" + s + ".onnx", "joiner" + s + ".onnx", QStringLiteral("tokens.txt") };
}

QStringList senseVoice(SenseVoiceEncoderPrecision precision)
{
    switch (precision) {
    case SenseVoiceEncoderPrecision::float16:
        return { QStringLiteral("model.fp16.onnx"), QStringLiteral("tokens.txt") };
    case SenseVoiceEncoderPrecision::int8:
        return { QStringLiteral("model.int8.onnx"), QStringLiteral("tokens.txt") };
    // The float32 export carries no precision in its file name and shares the return after the
    // switch.
    case SenseVoiceEncoderPrecision::float32:
        break;
    }
    return { QStringLiteral("model.onnx"), QStringLiteral("tokens.txt") };
}

QString whisperModel(const ModelDescriptor& descriptor)
{
    for (const ModelComponent& component : descriptor.components) {
        if (component.path.endsWith(QLatin1String(".bin")))
            return component.path;
    }
    return QStringLiteral("ggml-model.bin");
}

bool isComplete(const QString& folder, const QStringList& files)
{
    if (!QFileInfo(folder).isDir())
        return false;
    const QDir dir(folder);
    for (const QString& file : files) {
        const QFileInfo info(dir.filePath(file));
        // A zero-byte file counts as missing.
        if (!info.isFile() || info.size() == 0)
            return false;
    }
    // One leftover such as "sub/model.onnx.partial" fails the folder even when all listed files
    // are present. Hidden entries and folders are searched as well.
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (it.next().endsWith(QLatin1String(".partial")))
            return false;
    }
    return true;
}
} // namespace mivato::SpeechModelFiles
