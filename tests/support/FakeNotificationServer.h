#pragma once
// Stands in for the desktop's notification server (org.freedesktop.Notifications)
// on a session-bus connection of its own, and records every Notify call. Its
// capabilities decide whether a client escapes markup.
//
//     test::FakeNotificationServer server;
//     ASSERT_TRUE(server.publish());            // waits while another test program holds the name
//     ...
//     EXPECT_EQ(server.received[0].summary, "Mivato");
//
// `runOnAPrivateBus` runs one test of the current program again on a session
// bus that knows no services at all, for the cases without any server.
//
// Thread rule: the test's main thread, which must turn its event loop.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace mivato::test {
struct ReceivedNotification {
    QString app, summary, body;
    uint replacesId = 0;
    QStringList actions;
    QVariantMap hints;
};

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<ReceivedNotification> received;
    QStringList capabilities { QStringLiteral("body"), QStringLiteral("body-markup") };

    ~FakeNotificationServer() override;
    // Takes the server's name; false when there is no session bus or the name
    // stays taken for 30 s.
    bool publish();

public Q_SLOTS:
    uint Notify(const QString& app, uint replacesId, const QString& icon, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap& hints, int timeout);
    QStringList GetCapabilities() { return capabilities; }
    QString GetServerInformation(QString& vendor, QString& version, QString& spec);

Q_SIGNALS:
    void notified();

private:
    bool published_ = false;
};

// Set in the child that `runOnAPrivateBus` starts.
inline constexpr const char* privateBusVariable = "MIVATO_TEST_PRIVATE_BUS";
// Runs the test `testName` of this program in a child on a private session bus
// and expects it to pass (not skip).
void runOnAPrivateBus(const QString& testName);
} // namespace mivato::test
