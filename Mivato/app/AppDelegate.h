#pragma once
// Passes the files the application is asked to open, through its
// TranscribeService, to the composition root: the files named on its own
// command line, once the root exists, and the files a later copy handed over
// through the single-instance guard.
//
//     AppDelegate delegate(LaunchArguments::openedURLs(arguments, QDir::currentPath()));
//     guard.setReceiver([&delegate](const QList<QUrl>& files) { return delegate.openURLs(files); });
//     AppEnvironment environment(...);
//     delegate.setEnvironment(&environment);   // the launch files go now
//
// The root is held weakly: files that arrive while there is none are dropped
// without a message, and so are unsupported files (the copy that was given
// them has said so). There is no Services menu here; the desktop entry
// (Exec=Mivato %F) takes its place.
//
// GUI thread.
#include "app/TranscribeService.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace mivato {
class AppEnvironment;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QList<QUrl> launchURLs = {}, QObject* parent = nullptr);

    // Set once, right after the root is built; hands it the launch files.
    void setEnvironment(AppEnvironment* environment);
    AppEnvironment* environment() const { return environment_; }
    TranscribeService& service() { return service_; }

    // Answers how many of `urls` the pending files took.
    qsizetype openURLs(const QList<QUrl>& urls);

private:
    QPointer<AppEnvironment> environment_;
    QList<QUrl> launchURLs_;
    TranscribeService service_;
};
} // namespace mivato
