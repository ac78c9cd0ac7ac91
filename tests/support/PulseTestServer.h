#pragma once
// A PulseAudio server of the test's own, on a socket in a temporary folder,
// laid out as PulseServerLayout says: a 48 kHz stereo speaker "spk", a 16 kHz
// mono "micfeed" sink and the microphone "vmic" over its monitor. Tests that
// load, unload, feed or restart use one of these, so they never disturb each
// other or the shared desktop under `ctest -j`.
//
//     PulseTestServer server;
//     auto client = std::make_shared<PulseClient>(server.address());
//     server.pactl({ "load-module", "module-null-sink", "sink_name=extra" });
//     server.restart();
#include "support/PulseServerLayout.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace mivato::test {
class PulseTestServer {
public:
    PulseTestServer() { start(); }
    ~PulseTestServer() { kill(); }

    QString socketPath() const { return layout_.socketPath(); }
    QByteArray address() const { return layout_.address(); }
    QString folder() const { return layout_.folder(); }

    // Runs pactl against this server; its standard output.
    QString pactl(const QStringList& arguments) const
    {
        return run(QStringLiteral("pactl"), layout_.pactlArguments(arguments));
    }
    // Plays a file into a sink and waits until it has been played.
    void play(const QString& sink, const QString& file) const
    {
        run(QStringLiteral("paplay"), layout_.paplayArguments(sink, file));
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
        for (const auto& [name, value] : layout_.environmentChanges()) {
            if (value.isEmpty())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        process_->setProcessEnvironment(environment);
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->setStandardOutputFile(QProcess::nullDevice());
        process_->start(QString::fromLatin1(PulseServerLayout::serverProgram), layout_.serverArguments());
        PulseServerLayout::waitUntilAnswering([this] {
            QProcess probe;
            probe.start(QStringLiteral("pactl"), layout_.pactlArguments({ QStringLiteral("info") }));
            return probe.waitForFinished(5000) && probe.exitCode() == 0;
        });
    }

    PulseServerLayout layout_;
    std::unique_ptr<QProcess> process_;
};
} // namespace mivato::test
