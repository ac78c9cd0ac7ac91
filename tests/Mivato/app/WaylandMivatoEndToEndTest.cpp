// The real program in the Wayland test desktop of scripts/test-env-wayland.sh:
// a headless KWin with the desktop portal, that desktop's sound server, a
// temporary home, and a Qt 6 Wayland text field holding the focus. Mivato
// registers its shortcut with the desktop; the test presses it on a keyboard
// of its own, from a RemoteDesktop session that KWin treats as a real
// keyboard, so the press reaches Mivato only the way a user's would: through
// the desktop's shortcut handling and the portal. The recording panel shows
// meanwhile; it must leave the focus with the field, or the paste goes
// nowhere. Anywhere else it skips.
#include "platform/wayland/KdePortalQuirks.h"
#include "platform/wayland/PortalHotkeySource.h"
#include "support/HistoryRecords.h"
#include "support/WaylandTestDesktop.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

using namespace mivato;

namespace {
const QString program = QStringLiteral(MIVATO_BINARY_DIR "/bin/Mivato");
const QString pasteTarget = QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target");
// The default dictation key, right Super, cannot be a desktop shortcut; the
// desktop is offered Ctrl+Alt+Super+D in its place.
constexpr std::int64_t keyD = 2, leftControl = 59, leftOption = 58, leftCommand = 55;

// A child whose merged output is collected as it arrives.
struct Child {
    QProcess process;
    QByteArray output;
    bool waitFor(const QByteArray& needle, int milliseconds)
    {
        return QTest::qWaitFor(
                   [&] {
                       output += process.readAll();
                       return output.contains(needle) || process.state() == QProcess::NotRunning;
                   },
                   milliseconds)
            && output.contains(needle);
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

class WaylandMivatoEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = test::waylandDesktopMissing(); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        for (const char* folder : { "data", "config", "cache" })
            QDir(home.path()).mkpath(QString::fromLatin1(folder));
        // The desktop keeps an action's old keys over the ones a program
        // prefers, so what other tests on this desktop bound is forgotten
        // first, and what this one binds afterwards.
        forgetDesktopShortcuts();
    }
    void TearDown() override { forgetDesktopShortcuts(); }

    static void forgetDesktopShortcuts()
    {
        KdePortalQuirks kde;
        auto forgetting = kde.forgetShortcutsOtherThan(QString::fromLatin1(PortalHotkeySource::sessionToken), {});
        QCoro::waitFor(forgetting);
    }

    // The desktop's own folders stay (its Wayland socket is in the runtime
    // folder); everything Mivato keeps goes into the temporary home.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.mivato.Mivato.*.debug=true"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("MIVATO_TEST_HOST"));
        env.remove(QStringLiteral("MIVATO_ALLOW_MULTIPLE_INSTANCES"));
        return env;
    }
    QString dataFolder() const { return home.filePath(QStringLiteral("data/app.mivato.Mivato")); }
    int run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    void start(Child& child, const QString& path)
    {
        child.process.setProcessEnvironment(environment());
        child.process.setProcessChannelMode(QProcess::MergedChannels);
        child.process.start(path, {});
        ASSERT_TRUE(child.process.waitForStarted());
    }
    // The offered combination as a hand presses it: down, held, up.
    void press(int heldMilliseconds)
    {
        keyboard.postKeys({ { leftControl, true }, { leftOption, true }, { leftCommand, true }, { keyD, true } });
        if (heldMilliseconds > 0)
            QTest::qWait(heldMilliseconds);
        keyboard.postKeys({ { keyD, false }, { leftCommand, false }, { leftOption, false }, { leftControl, false } });
    }
    std::vector<nlohmann::json> records()
    {
        return test::historyRecords(dataFolder() + QStringLiteral("/history.jsonl"));
    }
    QString fieldText(Child& target)
    {
        target.output += target.process.readAll();
        const QList<QByteArray> lines = target.output.split('\n');
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->startsWith("text "))
                return QString::fromUtf8(*line).section(QLatin1Char(' '), 2);
        return {};
    }

    QTemporaryDir home;
    PortalHotkeySource keyboard;
};
} // namespace

TEST_F(WaylandMivatoEndToEndTest, EveryHoldOfTheDesktopsShortcutPastesIntoTheFocusedWaylandField)
{
    QDir().mkpath(home.filePath(QStringLiteral("config/app.mivato.Mivato")));
    QFile preferences(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"onboardingCompleted": true, "soundEffects": false})");
    preferences.close();
    ASSERT_EQ(run(QStringLiteral("/usr/bin/python3"),
                  { QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models/make_nemo_transducer.py"),
                      dataFolder() + QStringLiteral("/Models.noindex/parakeet-tdt-0.6b-v3"),
                      QStringLiteral("--variant"), QStringLiteral("emit") }),
        0);
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    ASSERT_EQ(
        run(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), speech, QStringLiteral("Hello from Wayland.") }), 0);

    Child app;
    start(app, program);
    ASSERT_TRUE(app.waitFor("desktop shortcuts registered", 60000)) << app.output.constData();
    ASSERT_TRUE(app.waitFor("desktop keyboard session started", 10000)) << app.output.constData();
    EXPECT_TRUE(app.output.contains("offering CTRL+ALT+LOGO+D instead")) << app.output.constData();

    // The test's keyboard: a RemoteDesktop session only, no shortcuts.
    ASSERT_FALSE(keyboard.open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard.canPostKeys(); }, 10000));
    Child target;
    start(target, pasteTarget);
    ASSERT_TRUE(target.waitFor("ready", 10000)) << target.output.constData();
    // KWin adds the keyboard and hands the new window the focus a moment later.
    QTest::qWait(500);

    // An instant press and a person's short and long holds; the paste goes out
    // with Ctrl alone, after the shortcut's keys are up.
    int dictations = 0;
    for (const int held : { 0, 50, 150, 400 }) {
        SCOPED_TRACE(testing::Message() << "hold " << held << " ms");
        ++dictations;
        press(held);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                app.output += app.process.readAll();
                return int(app.output.count("capture started")) == dictations;
            },
            10000))
            << app.output.constData();
        QTest::qWait(500);
        ASSERT_EQ(run(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("micfeed"), speech }), 0);
        press(held);

        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                app.output += app.process.readAll();
                const auto all = records();
                return int(all.size()) == dictations && all.back().contains("outcome")
                    && all.back().dump().find("pending") == std::string::npos;
            },
            30000))
            << app.output.constData();
        const nlohmann::json line = records().back();
        const QString text = QString::fromStdString(line.at("text").get<std::string>());
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(line.at("outcome").contains("delivered")) << line.dump();
        // Nobody can see on Wayland which program read the clipboard.
        EXPECT_FALSE(line.contains("targetApplication") && !line.at("targetApplication").is_null()) << line.dump();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fieldText(target).endsWith(text); }, 5000))
            << "field reads " << fieldText(target).toStdString() << ", history " << line.dump() << "\n"
            << app.output.constData();
        const int pastes = int(target.output.count("key press 0x76 "));
        EXPECT_EQ(int(target.output.count("key press 0x76 ctrl\n")), pastes) << target.output.constData();
    }

    app.process.terminate();
    ASSERT_TRUE(app.process.waitForFinished(10000));
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process.exitCode(), 0) << app.output.constData();
}
