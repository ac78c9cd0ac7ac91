/*
 * Holds the launch files until setEnvironment, then sends them through openURLs, the same path
 * into service_ that later files take.
 */
#include "app/AppDelegate.h"

#include "app/AppEnvironment.h"

namespace mivato {
AppDelegate::AppDelegate(QList<QUrl> launchURLs, QObject* parent)
    : QObject(parent)
    , launchURLs_(std::move(launchURLs))
{
}

void AppDelegate::setEnvironment(AppEnvironment* environment)
{
    environment_ = environment;
    service_.setDelegate(this);
    // Swapped out first, so a second call hands over nothing twice.
    QList<QUrl> launch;
    launch.swap(launchURLs_);
    if (!launch.isEmpty())
        openURLs(launch);
}

qsizetype AppDelegate::openURLs(const QList<QUrl>& urls)
{
    return urls.isEmpty() ? 0 : service_.takeFiles(urls);
}
} // namespace mivato
