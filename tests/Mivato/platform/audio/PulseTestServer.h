#pragma once
// A PulseAudio server of the test's own, on a socket in a temporary folder:
// a 48 kHz stereo speaker "spk", a 16 kHz mono "micfeed" sink and the
// microphone "vmic" over its monitor (marked as a sound card, as a real
// microphone is). Tests that load, unload, feed or restart use one of these,
// so they never disturb each other or the shared desktop under `ctest -j`.
//
//     PulseTestServer server;
//     auto client = std::make_shared<PulseClient>(server.address());
//     server.pactl({ "load-module", "module-null-sink", "sink_name=extra" });
//     server.restart();
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace mivato::test {
class PulseTestServer {
public:
    PulseTestServer()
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
        start();
    }
    ~PulseTestServer() { kill(); }

    QString socketPath() const { return dir_.filePath(QStringLiteral("pulse.sock")); }
    QByteArray address() const { return "unix:" + socketPath().toUtf8(); }
    QString folder() const { return dir_.path(); }

    // Runs pactl against this server; its standard output.
    QString pactl(const QStringList& arguments) const
    {
        return run(
            QStringLiteral("pactl"), QStringList { QStringLiteral("-s"), QString::fromUtf8(address()) } + arguments);
    }
    // Plays a file into a sink and waits until it has been played.
    void play(const QString& sink, const QString& file) const
    {
        run(QStringLiteral("paplay"),
            { QStringLiteral("-s"), QString::fromUtf8(address()), QStringLiteral("-d"), sink, file });
    }

    void restart()
    {
        kill();
        start();
    }
    // The server dies, as when the sound system crashes.
    void kill()
    {
        if (!process_)
            return;
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
        process_.reset();
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private:
    void start()
    {
        QFile::remove(socketPath());
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("xdg")));
        // The desktop's own server holds the one D-Bus name a server takes, and
        // a daemon finds the bus through X11 too: this one is kept off it.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        environment.remove(QStringLiteral("DISPLAY"));
        process_->setProcessEnvironment(environment);
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->setStandardOutputFile(QProcess::nullDevice());
        process_->start(QStringLiteral("pulseaudio"),
            { QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--system=false"),
                QStringLiteral("-n"), QStringLiteral("-F"), dir_.filePath(QStringLiteral("pa.pa")),
                QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                QStringLiteral("--log-target=file:") + dir_.filePath(QStringLiteral("pa.log")) });
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QProcess probe;
            probe.start(QStringLiteral("pactl"),
                { QStringLiteral("-s"), QString::fromUtf8(address()), QStringLiteral("info") });
            if (probe.waitForFinished(5000) && probe.exitCode() == 0)
                return;
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the private PulseAudio server did not come up";
    }

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
};
} // namespace mivato::test
