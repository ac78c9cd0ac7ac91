/*
 * Lets a link reach `open_` only after `isOpenable` has accepted it; `https:page`, for example,
 * has the right scheme but no host and is refused.
 */
#include "ui/kit/LinkOpener.h"

#include <QDesktopServices>

namespace mivato {
LinkOpener::LinkOpener(Open open)
    : open_(open ? std::move(open) : Open([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
{
}

bool LinkOpener::isOpenable(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool LinkOpener::open(const QUrl& url) const
{
    return isOpenable(url) && open_(url);
}
} // namespace mivato
