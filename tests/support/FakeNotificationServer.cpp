/*
 * Stands in for the desktop's notification service on the session bus and records the
 * notifications it receives. A test calls publish first, and the destructor gives up the name and
 * the connection. runOnAPrivateBus reruns a single test of the same program on a bus of its own.
 */
#include "support/FakeNotificationServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace mivato::test {
namespace {
// A connection apart from the shared session one, so it can be closed without affecting that. The
// fixed name allows one published server per process at a time.
const QString connectionName = QStringLiteral("fake-notifications");
}

FakeNotificationServer::~FakeNotificationServer()
{
    if (!published_)
        return;
    QDBusConnection bus = QDBusConnection(connectionName);
    bus.unregisterService("org.freedesktop.Notifications");
    bus.unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus(connectionName);
}

bool FakeNotificationServer::publish()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return false;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    // Set before the steps that can fail, so the destructor also cleans up after a half-finished
    // publish.
    published_ = true;
    // The object goes up before the name is claimed, so a client that sees the name finds the
    // object behind it.
    if (!bus.registerObject("/org/freedesktop/Notifications", this,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        return false;
    // Test programs run in parallel on one bus; wait for another to let go of the name.
    return QTest::qWaitFor([&] { return bus.registerService("org.freedesktop.Notifications"); }, 30000);
}

uint FakeNotificationServer::Notify(const QString& app, uint replacesId, const QString&, const QString& summary,
    const QString& body, const QStringList& actions, const QVariantMap& hints, int)
{
    // Recorded before the signal, so a slot already finds the entry. The id is the new count: the
    // first notification gets 1, and a replacement gets a new id too.
    received.append({ app, summary, body, replacesId, actions, hints });
    Q_EMIT notified();
    return uint(received.size());
}

QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& spec)
{
    vendor = "test";
    version = "1";
    spec = "1.2";
    return QStringLiteral("fake");
}

void runOnAPrivateBus(const QString& testName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath("bus.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(folder.path())
                   .toUtf8());
    // Closing flushes the text to disk before the bus daemon reads it.
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(privateBusVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("dbus-run-session",
        { "--config-file=" + config, "--", QCoreApplication::applicationFilePath(), "--gtest_filter=" + testName });
    ASSERT_TRUE(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 is not enough, as a skipped test or a filter that matches nothing also gives it.
    // The name must therefore select exactly one test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test") && !output.contains("[  SKIPPED ]")) << output.toStdString();
}
} // namespace mivato::test
