// The real program in the Wayland test desktop of scripts/test-env-wayland.sh:
// a headless KWin with the desktop portal, that desktop's sound server, a
// temporary home, and a Qt 6 Wayland text field holding the focus. Mivato
// registers its shortcut with the desktop; the test presses it on a keyboard
// of its own, from a RemoteDesktop session that KWin treats as a real
// keyboard, so the press reaches Mivato only the way a user's would: through
// the desktop's shortcut handling and the portal. The recording panel shows
// meanwhile; it must leave the focus with the field, or the paste goes
// nowhere. Anywhere else it skips.
//
// The desktop binds key combinations only: a lone modifier and a mouse button
// are offered as the nearest combination (the portal has no mouse buttons at
// all), and a person on this desktop presses what it offers.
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
// Stored key codes of the keys the test's keyboard presses.
constexpr std::int64_t keyD = 2, keyK = 40, leftShift = 56, leftControl = 59, leftOption = 58, leftCommand = 55;

// A shortcut as a person on this desktop works it: how it is bound, what the
// desktop is offered in its place when it cannot be bound as it is, and the
// keys their hand presses.
struct DesktopBinding {
    const char* name;
    const char* bindings; // the stored shortcut list
    const char* offered; // the combination offered in its place; null when bound as it is
    enum class Way { toggle, hold } way;
    std::vector<std::int64_t> keys; // pressed in order, released in reverse
};

void PrintTo(const DesktopBinding& binding, std::ostream* out)
{
    *out << binding.name;
}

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
    int count(const QByteArray& needle)
    {
        output += process.readAll();
        return int(output.count(needle));
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

class WaylandMivatoEndToEndTest : public ::testing::TestWithParam<DesktopBinding> {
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
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 120000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    void start(Child& child, const QString& path)
    {
        child.process.setProcessEnvironment(environment());
        child.process.setProcessChannelMode(QProcess::MergedChannels);
        child.process.start(path, {});
        ASSERT_TRUE(child.process.waitForStarted());
    }
    void down()
    {
        std::vector<HotkeyEventSource::KeyStroke> strokes;
        for (const std::int64_t key : GetParam().keys)
            strokes.push_back({ key, true });
        keyboard.postKeys(strokes);
    }
    void up()
    {
        std::vector<HotkeyEventSource::KeyStroke> strokes;
        for (auto key = GetParam().keys.rbegin(); key != GetParam().keys.rend(); ++key)
            strokes.push_back({ *key, false });
        keyboard.postKeys(strokes);
    }
    void hold(std::chrono::milliseconds held)
    {
        down();
        if (held.count() > 0)
            QTest::qWait(int(held.count()));
        up();
    }
    bool waitForCaptureStarts(Child& app, int n)
    {
        return QTest::qWaitFor([&] { return app.count("capture started") >= n; }, 10000);
    }
    void play(const QString& speech)
    {
        ASSERT_EQ(run(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("micfeed"), speech }), 0);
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

// Key down, a hold, key up, for every way of binding a dictation, pressed on
// what the desktop binds: the paste reaches the focused field with Ctrl alone,
// after the shortcut's keys are up, however long they were held, and the
// history record says delivered. The last hold outlasts the transcription.
TEST_P(WaylandMivatoEndToEndTest, EveryHoldOfTheDesktopsShortcutPastesIntoTheFocusedWaylandField)
{
    using namespace std::chrono_literals;
    const DesktopBinding& binding = GetParam();
    QDir().mkpath(home.filePath(QStringLiteral("config/app.mivato.Mivato")));
    QFile preferences(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"onboardingCompleted": true, "soundEffects": false, "shortcutBindings": {"$data": ")"
        + QByteArray(binding.bindings).toBase64() + R"("}})");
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
    if (binding.offered)
        EXPECT_TRUE(app.output.contains(QByteArray("offering ") + binding.offered + " instead"))
            << app.output.constData();
    else
        EXPECT_FALSE(app.output.contains("cannot be a desktop shortcut")) << app.output.constData();

    // The test's keyboard: a RemoteDesktop session only, no shortcuts.
    ASSERT_FALSE(keyboard.open());
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard.canPostKeys(); }, 10000));
    Child target;
    start(target, pasteTarget);
    ASSERT_TRUE(target.waitFor("ready", 10000)) << target.output.constData();
    // KWin adds the keyboard and hands the new window the focus a moment later.
    QTest::qWait(500);

    // An instant press, a person's short and long holds, and one held until
    // the text is ready.
    int dictations = 0;
    for (const std::chrono::milliseconds held : { 0ms, 50ms, 150ms, 400ms, 1200ms }) {
        SCOPED_TRACE(testing::Message() << "hold " << held.count() << " ms");
        ++dictations;
        fieldText(target);
        const int pastesBefore = int(target.output.count("key press 0x76 "));
        switch (binding.way) {
        case DesktopBinding::Way::toggle:
            hold(held);
            ASSERT_TRUE(waitForCaptureStarts(app, dictations)) << app.output.constData();
            play(speech);
            if (held > 1s) {
                // Still held when the text is ready: it may go out only after the release.
                down();
                ASSERT_TRUE(QTest::qWaitFor([&] { return int(records().size()) == dictations; }, 30000))
                    << app.output.constData();
                QTest::qWait(300);
                fieldText(target);
                EXPECT_EQ(int(target.output.count("key press 0x76 ")), pastesBefore) << target.output.constData();
                up();
            } else {
                hold(held);
            }
            break;
        case DesktopBinding::Way::hold:
            // Held while speaking; the hold is how long it stays down after.
            down();
            ASSERT_TRUE(waitForCaptureStarts(app, dictations)) << app.output.constData();
            play(speech);
            QTest::qWait(int(held.count()));
            up();
            break;
        }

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
        // One paste, as Ctrl+V alone: none of the shortcut's keys rode along.
        EXPECT_EQ(int(target.output.count("key press 0x76 ")), pastesBefore + 1) << target.output.constData();
        EXPECT_EQ(int(target.output.count("key press 0x76 ctrl\n")), pastesBefore + 1) << target.output.constData();
    }
    // No release started or ended a dictation of its own.
    QTest::qWait(500);
    EXPECT_EQ(int(records().size()), dictations);
    EXPECT_EQ(app.count("capture started"), dictations);

    app.process.terminate();
    ASSERT_TRUE(app.process.waitForFinished(10000));
    EXPECT_EQ(app.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process.exitCode(), 0) << app.output.constData();
}

INSTANTIATE_TEST_SUITE_P(Bindings, WaylandMivatoEndToEndTest,
    ::testing::Values(
        DesktopBinding { "RightSuperToggle", R"([{"action":"toggleRecording","trigger":{"modifier":{"keyCode":54}}}])",
            "CTRL+ALT+LOGO+D", DesktopBinding::Way::toggle, { leftControl, leftOption, leftCommand, keyD } },
        DesktopBinding { "CtrlAltKToggle",
            R"([{"action":"toggleRecording","trigger":{"combination":{"keyCode":40,"modifiers":786432}}}])", nullptr,
            DesktopBinding::Way::toggle, { leftControl, leftOption, keyK } },
        DesktopBinding { "RightCtrlPushToTalk", R"([{"action":"pushToTalk","trigger":{"modifier":{"keyCode":62}}}])",
            "CTRL+ALT+SHIFT+D", DesktopBinding::Way::hold, { leftControl, leftOption, leftShift, keyD } },
        DesktopBinding { "MouseButtonHold", R"([{"action":"mouse","trigger":{"mouseButton":{"number":3}}}])",
            "CTRL+ALT+D", DesktopBinding::Way::hold, { leftControl, leftOption, keyD } }),
    [](const ::testing::TestParamInfo<DesktopBinding>& info) { return std::string(info.param.name); });
