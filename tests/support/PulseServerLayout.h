#pragma once
// What a private PulseAudio server of a test is, apart from how its process
// starts: a temporary folder with its socket, its start-up script (a 48 kHz
// stereo speaker "spk" as the default sink, a 16 kHz mono "micfeed" sink and
// the microphone "vmic" over its monitor, marked as a sound card as a real
// microphone is), the server's command line and environment, the tools'
// arguments to reach it, and the wait until it answers. PulseTestServer starts
// it with QProcess, the ThreadSanitizer programs with posix_spawn.
//
//     PulseServerLayout layout;
//     start(PulseServerLayout::serverProgram, layout.serverArguments(), layout.environmentChanges());
//     PulseServerLayout::waitUntilAnswering([&] { return run("pactl", layout.pactlArguments({ "info" })) == 0; });
//
// Thread rule: one thread. Hidden state: the folder, removed with the object.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace mivato::test {
class PulseServerLayout {
public:
    static constexpr const char* serverProgram = "pulseaudio";

    PulseServerLayout()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("xdg"));
        QFile script(dir_.filePath(QStringLiteral("pa.pa")));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                    "load-module module-null-sink sink_name=spk rate=48000 channels=2\n"
                                    "load-module module-null-sink sink_name=micfeed rate=16000 channels=1\n"
                                    "load-module module-virtual-source source_name=vmic master=micfeed.monitor "
                                    "source_properties=device.class=sound\n"
                                    "set-default-sink spk\n"
                                    "set-default-source vmic\n")
                         .arg(socketPath())
                         .toUtf8());
        script.close();
    }

    QString socketPath() const { return dir_.filePath(QStringLiteral("pulse.sock")); }
    QByteArray address() const { return "unix:" + socketPath().toUtf8(); }
    QString folder() const { return dir_.path(); }

    QStringList serverArguments() const
    {
        return { QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--system=false"), QStringLiteral("-n"), QStringLiteral("-F"),
            dir_.filePath(QStringLiteral("pa.pa")), QStringLiteral("--disable-shm=yes"),
            QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--log-target=file:") + dir_.filePath(QStringLiteral("pa.log")) };
    }

    // The variables the server's environment sets; an empty value removes one.
    std::map<QString, QString> environmentChanges() const
    {
        // The desktop's own server holds the one D-Bus name a server takes, and
        // a daemon finds the bus through X11 too: this one is kept off it.
        return { { QStringLiteral("HOME"), dir_.path() },
            { QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("xdg")) },
            { QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus") },
            { QStringLiteral("DISPLAY"), QString() } };
    }

    // pactl's arguments to run `arguments` against this server.
    QStringList pactlArguments(const QStringList& arguments) const
    {
        return QStringList { QStringLiteral("-s"), QString::fromUtf8(address()) } + arguments;
    }
    // paplay's arguments to play `file` into `sink` of this server.
    QStringList paplayArguments(const QString& sink, const QString& file) const
    {
        return { QStringLiteral("-s"), QString::fromUtf8(address()), QStringLiteral("-d"), sink, file };
    }

    // Asks `answers` (whether "pactl info" succeeds) until it holds, for up to
    // 10 s; a test failure when it never does.
    static void waitUntilAnswering(const std::function<bool()>& answers)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (answers())
                return;
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the private PulseAudio server did not come up";
    }

private:
    QTemporaryDir dir_;
};
} // namespace mivato::test
