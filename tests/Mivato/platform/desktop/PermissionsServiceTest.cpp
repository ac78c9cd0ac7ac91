/*
 * Checks permission statuses against three kinds of surroundings: the display and audio server of
 * the test environment, variables that lead to no server, and probe functions the test supplies.
 * The service is first brought up to date by running refresh() or a request to its end, and then
 * its statuses are read. The tests that need real servers skip themselves when the environment
 * marker is not set.
 */
#include "platform/desktop/PermissionsService.h"
#include "platform/desktop/CapabilityProbe.h"
#include "support/AwaitTask.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
bool inTestEnvironment()
{
    return qEnvironmentVariableIsSet("MIVATO_TEST_ENV");
}

using ScopedEnv = test::ScopedEnvironmentVariable;

// A private PulseAudio server with one output and nothing else, so its only
// source is that output's monitor.
class MonitorOnlyServer {
public:
    // The -n option skips the default start-up script, so only the two modules named here are
    // loaded: a Unix socket for clients and a null sink, whose monitor is then the only source.
    MonitorOnlyServer()
    {
        const QString config = dir_.path() + "/pa.pa";
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1/pulse.sock\n"
                                  "load-module module-null-sink sink_name=onlyspk\n")
                       .arg(dir_.path())
                       .toUtf8());
        file.close();
        process_.start(QStringLiteral("pulseaudio"),
            { "--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n", "-F", config, "--disable-shm=yes",
                "--log-target=file:" + dir_.path() + "/pa.log" });
        address_ = "unix:" + dir_.path().toUtf8() + "/pulse.sock";
        // Waits up to 5 seconds, 100 times 50 ms, for the socket file. The socket module is loaded
        // before the sink, so the extra 200 ms give the sink time to appear.
        for (int i = 0; i < 100 && !QFile::exists(dir_.path() + "/pulse.sock"); ++i)
            QThread::msleep(50);
        QThread::msleep(200);
    }
    ~MonitorOnlyServer()
    {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    QByteArray address() const { return address_; }

private:
    // Declared first and so destroyed last: the daemon's script, socket and log lie in this
    // folder, and process_ has to go before it.
    QTemporaryDir dir_;
    QProcess process_;
    QByteArray address_;
};
} // namespace

TEST(PermissionsService, AuthorisedInsideTheTestDesktop)
{
    if (!inTestEnvironment())
        GTEST_SKIP() << "needs scripts/test-env.sh (Xvfb and PulseAudio)";
    PermissionsService service;
    test::run(service.refresh());
    EXPECT_EQ(service.snapshot(),
        (PermissionsSnapshot {
            PermissionStatus::authorized, PermissionStatus::authorized, PermissionStatus::authorized }));
}

TEST(PermissionsService, DeniedWithoutDisplayOrAudioServer)
{
    ScopedEnv noDisplay("DISPLAY", QByteArray());
    QTemporaryDir nowhere;
    // The folder is new and empty, so no server can be listening at this path.
    ScopedEnv noServer("PULSE_SERVER", "unix:" + nowhere.path().toUtf8() + "/none.sock");
    PermissionsService service;
    test::run(service.refresh());
    EXPECT_EQ(service.snapshot(),
        (PermissionsSnapshot {
            PermissionStatus::denied, PermissionStatus::denied, PermissionStatus::denied, KeyAccessGap::noDisplay }));
}

TEST(PermissionsService, MonitorSourceIsNoMicrophone)
{
    if (!inTestEnvironment())
        GTEST_SKIP() << "needs pulseaudio from scripts/test-env.sh";
    // Declared before the variable, so the old PULSE_SERVER value is back before this server
    // stops.
    MonitorOnlyServer server;
    ScopedEnv onlyMonitor("PULSE_SERVER", server.address());
    EXPECT_FALSE(CapabilityProbe::hasMicrophoneSource());
}

TEST(PermissionsService, RequestChecksAgainAndPublishes)
{
    bool microphone = false;
    int openedPanels = 0;
    // The probes answer for microphone, accessibility and event posting, in that order. The first
    // reads a local variable by reference, so the test can change its answer later.
    PermissionsService service({ [&] { return microphone; }, [] { return true; }, [] { return false; },
        [&](SettingsPanel) { ++openedPanels; } });
    test::run(service.refresh());
    EXPECT_EQ(service.microphoneStatus(), PermissionStatus::denied);
    EXPECT_EQ(service.accessibilityStatus(), PermissionStatus::authorized);
    EXPECT_EQ(service.postEventStatus(), PermissionStatus::denied);

    microphone = true;
    int changes = 0;
    // Connected after the first refresh, so only the request is counted: the microphone going from
    // denied to authorised gives one signal.
    QObject::connect(&service, &PermissionsService::statusesChanged, [&] { ++changes; });
    test::run(service.requestMicrophoneAccess());
    EXPECT_EQ(service.microphoneStatus(), PermissionStatus::authorized);
    EXPECT_EQ(changes, 1);
    service.openSettings(SettingsPanel::microphone);
    EXPECT_EQ(openedPanels, 1);
}
