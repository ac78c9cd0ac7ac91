/*
 * Keeps one ordered table of media types and derives from it both the flat list of extensions and
 * the filter strings of the open dialogs. A row added to the table therefore reaches both results
 * with no other change here. The order of the rows carries through to the order of the extensions
 * and filters.
 */
#include "speech/decoding/SupportedMediaTypes.h"

#include "base/Localized.h"

namespace mivato {
const QList<MediaType>& supportedMediaTypes()
{
    static const QList<MediaType> types {
        { "public.mp3", "audio/mpeg", { "mp3" } },
        { "public.mpeg-4-audio", "audio/mp4", { "m4a", "m4b" } },
        { "com.apple.quicktime-movie", "video/quicktime", { "mov", "qt" } },
        { "public.mpeg-4", "video/mp4", { "mp4", "m4v" } },
        { "com.microsoft.waveform-audio", "audio/x-wav", { "wav", "wave" } },
        { "public.aiff-audio", "audio/x-aiff", { "aiff", "aif" } },
        { "com.apple.m4a-audio", "audio/x-m4a", { "m4a" } },
        { "org.xiph.ogg-audio", "audio/ogg", { "ogg", "oga", "opus" } },
    };
    return types;
}

QStringList supportedMediaFileExtensions()
{
    return supportedMediaFileExtensions(supportedMediaTypes());
}

QStringList supportedMediaFileExtensions(const QList<MediaType>& types)
{
    QStringList extensions;
    // m4a stands in two rows: the first adds it and the second is skipped. The comparison is
    // case-sensitive, so the table has to stay in lower case.
    for (const MediaType& type : types)
        for (const QString& extension : type.fileExtensions)
            if (!extensions.contains(extension))
                extensions.append(extension);
    return extensions;
}

QStringList mediaFileFilters()
{
    QStringList all;
    QStringList filters;
    for (const MediaType& type : supportedMediaTypes()) {
        QStringList patterns;
        for (const QString& extension : type.fileExtensions)
            patterns << QStringLiteral("*.") + extension;
        all << patterns;
        filters << type.mimeType + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Without this, *.m4a would stand twice in the combined filter; the filters of the single
    // types keep it in both.
    all.removeDuplicates();
    filters.prepend(Localized::string("Audio and video files") + QStringLiteral(" (") + all.join(QLatin1Char(' '))
        + QLatin1Char(')'));
    return filters;
}
} // namespace mivato
