/*
 * Asks the file manager over the session bus to show the item, and opens a folder through Qt when
 * there is no bus or the call fails. The second case is handled later, from the event loop, so the
 * callback keeps its own copy of the path.
 */
#include "platform/desktop/FileRevealer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace mivato::FileRevealer {
namespace {
// A folder opens itself, a file the folder it lies in.
void openContainingFolder(const QString& path)
{
    const QFileInfo info(path);
    // For /a/b.txt this opens /a. A path that does not exist is no folder either, so its parent is
    // opened.
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
}
} // namespace

void reveal(const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openContainingFolder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) } << QString();
    // The application owns the watcher in case no answer comes before it ends; otherwise the
    // callback deletes it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [path](QDBusPendingCallWatcher* done) {
        if (done->isError())
            openContainingFolder(path);
        done->deleteLater();
    });
}
} // namespace mivato::FileRevealer
