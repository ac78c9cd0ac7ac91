#pragma once
// The real program on a desktop of its own: a private Xvfb with a tray, a
// private PulseAudio whose microphone is fed by paplay, and a temporary home.
// Runs only inside scripts/test-env.sh, which provides the session bus and
// keyring. The including test target defines MIVATO_BINARY_DIR and
// MIVATO_SOURCE_DIR.
#include "support/PrivateXvfb.h"
#include "support/PulseTestServer.h"
#include "support/SpinUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace mivato::test {
using namespace std::chrono_literals;

inline const QString program = QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");
inline const QString pasteTarget = QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target");
// Everything these tests wait for happens in other programs, and each look runs
// xwininfo or reads the application's files: ten looks a second are plenty.
inline constexpr std::chrono::milliseconds lookEvery = 100ms;

// Reads a child's merged output as it arrives.
struct Child {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray output;

    bool waitFor(const QByteArray& needle, std::chrono::milliseconds timeout = 20s)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeout.count()) {
            output += process->readAll();
            if (output.contains(needle))
                return true;
            if (process->state() == QProcess::NotRunning)
                return false;
            process->waitForReadyRead(100);
        }
        output += process->readAll();
        return output.contains(needle);
    }
    ~Child()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
};

class MivatoDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
            GTEST_SKIP() << "runs inside scripts/test-env.sh";
        ASSERT_TRUE(xvfb.started());
        for (const char* folder : { "data", "config", "cache", "runtime" })
            QDir(home.path()).mkpath(QString::fromLatin1(folder));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!withTray())
            return;
        // Without the accessibility bridge: several trays starting at once under
        // ctest -j can each wait out the accessibility bus's time-out.
        QProcessEnvironment trayEnvironment = environment();
        trayEnvironment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        tray.process->setProcessEnvironment(trayEnvironment);
        tray.process->setProcessChannelMode(QProcess::MergedChannels);
        tray.process->start(QStringLiteral("trayer"),
            { "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24" });
        ASSERT_TRUE(tray.process->waitForStarted());
        ASSERT_TRUE(pollUntil([&] { return tree().contains(QStringLiteral("\"panel\"")); }, 60s, lookEvery))
            << "trayer " << (tray.process->state() == QProcess::Running ? "running" : "ended") << ", exit code "
            << tray.process->exitCode() << ": " << tray.process->readAll().constData();
    }

    // Tests that do not look at the tray icon run without a tray, which needs
    // waiting for and can be slow to appear on a busy machine.
    virtual bool withTray() const { return true; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = xvfb.environment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromUtf8(pulse.address()));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.mivato.Mivato.*.debug=true"));
        env.remove(QStringLiteral("MIVATO_TEST_HOST"));
        env.remove(QStringLiteral("MIVATO_ALLOW_MULTIPLE_INSTANCES"));
        return env;
    }
    QString dataFolder() const { return home.filePath(QStringLiteral("data/app.mivato.Mivato")); }
    void writePreferences(const QByteArray& json)
    {
        QDir().mkpath(home.filePath(QStringLiteral("config/app.mivato.Mivato")));
        QFile file(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    void installEmitModel()
    {
        const QString folder = dataFolder() + QStringLiteral("/Models.noindex/parakeet-tdt-0.6b-v3");
        QDir().mkpath(folder);
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models/make_nemo_transducer.py"), folder, "--variant",
                "emit" });
        ASSERT_TRUE(generator.waitForFinished(120000));
        ASSERT_EQ(generator.exitCode(), 0);
    }
    std::unique_ptr<Child> start(const QString& path, const QStringList& arguments = {})
    {
        auto child = std::make_unique<Child>();
        child->process->setProcessEnvironment(environment());
        child->process->setProcessChannelMode(QProcess::MergedChannels);
        child->process->start(path, arguments);
        EXPECT_TRUE(child->process->waitForStarted());
        return child;
    }
    QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString tree() { return run(QStringLiteral("xwininfo"), { "-root", "-tree" }); }
    QString xdotool(const QStringList& arguments) { return run(QStringLiteral("xdotool"), arguments); }
    // One key at a time, at a person's pace: each one is handled before the next.
    void key(const char* name, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            xdotool({ "key", name });
            QThread::msleep(120);
        }
    }
    // The first shown window titled exactly `title`; empty when there is none.
    QString visibleWindow(const QString& title)
    {
        return xdotool({ "search", "--onlyvisible", "--name", u'^' + title + u'$' }).section(u'\n', 0, 0).trimmed();
    }
    static int stop(Child& app, std::chrono::milliseconds* took = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        app.process->terminate();
        EXPECT_TRUE(app.process->waitForFinished(10000)) << app.output.constData();
        if (took)
            *took = std::chrono::milliseconds(clock.elapsed());
        app.output += app.process->readAll();
        EXPECT_EQ(app.process->exitStatus(), QProcess::NormalExit) << app.output.constData();
        return app.process->exitCode();
    }

    PrivateXvfb xvfb;
    PulseTestServer pulse;
    QTemporaryDir home;
    Child tray;
};
} // namespace mivato::test
