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
    QList<QUrl> launch;
    launch.swap(launchURLs_);
    if (!launch.isEmpty())
        openURLs(launch);
}

void AppDelegate::openURLs(const QList<QUrl>& urls)
{
    if (environment_)
        environment_->handleOpenedURLs(urls);
}
} // namespace mivato
