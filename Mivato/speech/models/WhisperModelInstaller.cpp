/*
 * Adds two Whisper checks to the shared hub installer: the variant must begin with a known base
 * name before an install starts, and each component must look like a ggml file to count as usable.
 */
#include "speech/models/WhisperModelInstaller.h"

#include <QFile>

namespace mivato {
std::optional<QString> WhisperModelInstaller::baseModelName(const QString& variant)
{
    static const char* const names[] = { "tiny", "tiny.en", "base", "base.en", "small", "small.en", "medium",
        "medium.en", "large", "large-v2", "large-v3" };
    std::optional<QString> best;
    for (const char* name : names) {
        const QString candidate = QString::fromLatin1(name);
        // Keeping the longest match makes the table's order irrelevant: "large-v3-turbo" matches
        // both "large" and "large-v3", and the latter wins.
        if (variant.startsWith(candidate) && (!best || candidate.size() > best->size()))
            best = candidate;
    }
    return best;
}

QCoro::Task<void> WhisperModelInstaller::install(
    ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel)
{
    requireFamily(descriptor);
    if (!baseModelName(descriptor.family.whisperVariant()))
        throw WhisperModelInstallerError(descriptor.family.whisperVariant());
    // The checks above come first because the descriptor is moved away here.
    auto installing = HubModelInstaller::install(std::move(descriptor), std::move(progress), std::move(cancel));
    co_await installing;
}

bool WhisperModelInstaller::isUsable(const QString& folder, const ModelDescriptor& descriptor) const
{
    // "ggml" magic, little-endian, then the header of eleven 32-bit numbers.
    for (const ModelComponent& component : descriptor.components) {
        QFile file(folder + u'/' + component.path);
        // The smallest possible header is 4 magic bytes plus 11 × 4, hence 48.
        if (!file.open(QIODevice::ReadOnly) || file.size() < 48)
            return false;
        const QByteArray magic = file.read(4);
        if (magic != QByteArray::fromHex("6c6d6767"))
            return false;
    }
    return true;
}
} // namespace mivato
