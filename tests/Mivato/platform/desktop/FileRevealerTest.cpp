// Showing a folder in the file manager: the FileManager1 call as a file
// manager on the session bus receives it. Runs where scripts/test-env.sh
// provides a session bus.
#include "platform/desktop/FileRevealer.h"

#include <QDBusConnection>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Registers the fake's connection under a name of its own, so publish() and the destructor find
// the same one and the process's shared session bus connection stays untouched.
const QString connectionName = QStringLiteral("fake-file-manager");

// Stands in for the desktop's file manager on a connection of its own.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
    QStringList startupIds;

    // Gives up the name before the object and the connection, so no caller finds the name with
    // nothing behind it.
    ~FakeFileManager() override
    {
        QDBusConnection bus(connectionName);
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(connectionName);
    }

    // Exports the object before claiming the name, so whoever sees the name can already call
    // ShowItems. registerService fails while another owner holds the name, hence the retries for
    // up to 30 seconds. A failure at one step makes the result false.
    bool publish()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        return bus.isConnected()
            && bus.registerObject(
                QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportAllSlots)
            && QTest::qWaitFor(
                [&] { return bus.registerService(QStringLiteral("org.freedesktop.FileManager1")); }, 30000);
    }

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        shown.append(uris);
        startupIds.append(startupId);
    }
};
} // namespace

TEST(FileRevealerTest, TheFileManagerIsAskedToShowTheFolder)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus; runs inside scripts/test-env.sh";
    FakeFileManager manager;
    ASSERT_TRUE(manager.publish());
    QTemporaryDir folder;
    const QString recording = folder.filePath(QStringLiteral("A1B2 with space"));
    FileRevealer::reveal(recording);
    // The call is delivered by this thread's event loop. qWaitFor processes events while it waits;
    // a plain sleep would keep ShowItems from running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.shown.isEmpty(); }, 10000));
    // The folder is only named, not created. The last check spells out the encoded space as %20
    // and so does not depend on QUrl.
    EXPECT_EQ(manager.shown.first(), QStringList { QUrl::fromLocalFile(recording).toString(QUrl::FullyEncoded) });
    EXPECT_TRUE(manager.shown.first().first().endsWith(QStringLiteral("A1B2%20with%20space")));
}

#include "FileRevealerTest.moc"
