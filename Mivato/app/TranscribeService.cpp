/*
 * Filters incoming URLs by media extension and passes the remainder through the delegate to its
 * environment. performService answers with a refusal text, takeFiles with a count, and both apply
 * the same filter.
 */
#include "app/TranscribeService.h"

#include "app/AppDelegate.h"
#include "app/AppEnvironment.h"
#include "base/Localized.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "ui/main/TranscribeViewLogic.h"

namespace mivato {
TranscribeService::TranscribeService(QObject* parent)
    : QObject(parent)
{
}

void TranscribeService::setDelegate(AppDelegate* delegate)
{
    // The QPointer turns null by itself when the delegate is destroyed, which takeFiles checks
    // for.
    delegate_ = delegate;
}

QList<QUrl> TranscribeService::supportedFiles(const QList<QUrl>& urls, const QStringList& extensions)
{
    QList<QUrl> kept;
    // Duplicates stay: with the extension "wav", b.wav, a.txt, b.wav gives b.wav twice.
    for (const QUrl& url : urls)
        if (TranscribeViewLogic::isSupportedFile(url, extensions))
            kept.append(url);
    return kept;
}

QString TranscribeService::noSupportedFilesMessage()
{
    return Localized::string("Mivato doesn't support any of the selected files.");
}

std::optional<QString> TranscribeService::performService(const QList<QUrl>& urls)
{
    const QList<QUrl> kept = supportedFiles(urls, supportedMediaFileExtensions());
    if (kept.isEmpty())
        return noSupportedFilesMessage();
    takeFiles(kept);
    // No refusal means that a supported file was found, not that the files were taken.
    return std::nullopt;
}

qsizetype TranscribeService::takeFiles(const QList<QUrl>& urls)
{
    // Filtered again because callers may come here directly.
    const QList<QUrl> kept = supportedFiles(urls, supportedMediaFileExtensions());
    if (kept.isEmpty() || !delegate_)
        return 0;
    AppEnvironment* environment = delegate_->environment();
    return environment ? environment->handleOpenedURLs(kept) : 0;
}
} // namespace mivato
