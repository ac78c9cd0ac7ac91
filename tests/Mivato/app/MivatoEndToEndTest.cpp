// The real program on a desktop of its own: a private Xvfb with a tray, a
// private PulseAudio whose microphone is fed by paplay, a temporary home, and
// a Qt text field holding the focus. Runs only inside scripts/test-env.sh,
// which provides the session bus and keyring.
#include "history/FileTranscriptStore.h"
#include "history/RecordingStore.h"
#include "queue/TranscriptionQueueStore.h"
#include "support/FakeModelHub.h"
#include "support/HistoryRecords.h"
#include "support/MivatoDesktop.h"
#include "support/SpeechTestModels.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/main/RecordingsViewLogic.h"
#include "ui/main/TranscriptExportLogic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
using test::Child;
using test::lookEvery;
using test::pasteTarget;
using test::program;

class MivatoEndToEndTest : public test::MivatoDesktopTest {
protected:
    // The tray's panel holds a window of ours.
    bool trayHoldsIcon()
    {
        const QStringList lines = tree().split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QStringLiteral("(\"panel\" \"trayer\")")))
                for (qsizetype j = i + 1; j < lines.size() && j < i + 8; ++j)
                    if (lines[j].contains(QStringLiteral("(\"Mivato\" \"Mivato\")")))
                        return true;
        return false;
    }
    // What the child printed so far, read without an event loop.
    static int count(Child& child, const QByteArray& needle)
    {
        child.process->waitForReadyRead(0);
        child.output += child.process->readAll();
        return int(child.output.count(needle));
    }
    bool waitForCount(Child& child, const QByteArray& needle, int n, std::chrono::milliseconds timeout = 20s)
    {
        return test::pollUntil([&] { return count(child, needle) >= n; }, timeout, 20ms);
    }
    // Presses the dictation shortcut and returns once the program's capture
    // has started, so speech played next is heard from its first word.
    bool startDictation(Child& app, const std::function<void()>& press)
    {
        const int before = count(app, "capture started");
        press();
        // Only a hang guard: with every core busy the start can take long.
        return waitForCount(app, "capture started", before + 1, 45s);
    }
};
} // namespace

TEST_F(MivatoEndToEndTest, AFirstRunOpensOnlyTheOnboardingWindow)
{
    auto app = start(program);
    ASSERT_TRUE(
        test::pollUntil([&] { return tree().contains(QStringLiteral("\"Welcome to Mivato\"")); }, 20s, lookEvery))
        << app->output.constData();
    QThread::msleep(500);
    EXPECT_FALSE(tree().contains(QStringLiteral("\"Mivato\": (\"Mivato\" \"Mivato\")  900x")));
    EXPECT_TRUE(test::pollUntil([&] { return trayHoldsIcon(); }, 20s, lookEvery)) << tree().toStdString();
    EXPECT_EQ(stop(*app), 0);
}

TEST_F(MivatoEndToEndTest, ADictationLandsInTheFocusedFieldAndInTheHistory)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": false})");
    installEmitModel();
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world, this is a dictation test." });
    ASSERT_TRUE(QFile::exists(speech));

    auto app = start(program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    EXPECT_TRUE(tree().contains(QStringLiteral("\"Mivato\": (\"Mivato\" \"Mivato\")  900x"))) << tree().toStdString();
    EXPECT_TRUE(test::pollUntil([&] { return trayHoldsIcon(); }, 20s, lookEvery)) << tree().toStdString();

    // The text field takes the focus from the main window.
    auto target = start(pasteTarget);
    ASSERT_TRUE(target->waitFor("ready"));

    ASSERT_TRUE(startDictation(*app, [&] {
        run(QStringLiteral("xdotool"), { "key", "Super_R" });
    })) << app->output.constData();
    pulse.play(QStringLiteral("micfeed"), speech);
    run(QStringLiteral("xdotool"), { "key", "Super_R" });

    ASSERT_TRUE(target->waitFor("hello", 30s)) << target->output.constData() << "\n" << app->output.constData();

    // The record is written before the paste and its outcome after it.
    QFile history(dataFolder() + QStringLiteral("/history.jsonl"));
    test::pollUntil(
        [&] {
            if (!history.open(QIODevice::ReadOnly))
                return false;
            const bool settled = !history.readAll().contains("\"pending\"");
            history.close();
            return settled;
        },
        20s, lookEvery);
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = history.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << history.fileName().toStdString();
    const auto record = nlohmann::json::parse(lines[0].toStdString());
    EXPECT_TRUE(record.at("outcome").contains("delivered")) << record.dump();
    EXPECT_NE(QString::fromStdString(record.value("targetApplication", "")).toLower().indexOf("paste"), -1)
        << record.dump();
    EXPECT_GT(record.value("duration", 0.0), 1.5) << record.dump();
    EXPECT_EQ(stop(*app), 0);
}

TEST_F(MivatoEndToEndTest, AShortcutSetOnTheConfigurationPageTakesOverFromTheOldOne)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": "off"})");
    installEmitModel();
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world, this is a dictation test." });
    ASSERT_TRUE(QFile::exists(speech));

    auto app = start(program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    const QString window = run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--name", "^Mivato$" })
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                               .value(0);
    ASSERT_FALSE(window.isEmpty()) << tree().toStdString();
    run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });
    QThread::msleep(1000);

    // The sidebar holds the focus: down to Configuration, then through the
    // microphone picker and the seven tiles to the Toggle Recording row.
    auto key = [&](const char* name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            run(QStringLiteral("xdotool"), { "key", name });
            QThread::msleep(120);
        }
    };
    key("Down", 7);
    key("Tab", 9);
    // While the row records, the global shortcuts rest: right Super only
    // becomes the row's shortcut again and starts no dictation.
    key("space");
    key("Super_R");
    QThread::msleep(500);
    key("space");
    key("F8");

    const QString preferences = home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json"));
    // The bindings are stored as data, {"$data": base64}, of a list of
    // {"action", "trigger"} entries.
    auto toggleBinding = [&]() -> nlohmann::json {
        QFile file(preferences);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        if (!json.is_object() || !json.contains("shortcutBindings") || !json["shortcutBindings"].contains("$data"))
            return {};
        const QByteArray data
            = QByteArray::fromBase64(QByteArray::fromStdString(json["shortcutBindings"]["$data"].get<std::string>()));
        const auto bindings = nlohmann::json::parse(data.toStdString(), nullptr, false);
        for (const auto& entry : bindings.is_array() ? bindings : nlohmann::json::array()) {
            if (entry.is_object() && entry.value("action", "") == "toggleRecording")
                return entry.value("trigger", nlohmann::json());
        }
        return {};
    };
    const nlohmann::json f8 = { { "combination", { { "keyCode", 100 }, { "modifiers", 0 } } } };
    ASSERT_TRUE(test::pollUntil([&] { return toggleBinding() == f8; }, 20s, lookEvery))
        << toggleBinding().dump() << "\n"
        << app->output.constData();

    // The old shortcut is let go: right Super starts nothing.
    key("Super_R");
    QThread::msleep(800);
    key("Super_R");
    QThread::msleep(1500);
    QFile history(dataFolder() + QStringLiteral("/history.jsonl"));
    EXPECT_FALSE(history.exists() && history.size() > 0) << app->output.constData();

    auto target = start(pasteTarget);
    ASSERT_TRUE(target->waitFor("ready"));
    ASSERT_TRUE(startDictation(*app, [&] { key("F8"); })) << app->output.constData();
    pulse.play(QStringLiteral("micfeed"), speech);
    key("F8");
    ASSERT_TRUE(target->waitFor("hello", 30s)) << target->output.constData() << "\n" << app->output.constData();
    ASSERT_TRUE(test::pollUntil(
        [&] {
            if (!history.open(QIODevice::ReadOnly))
                return false;
            const QByteArray content = history.readAll();
            history.close();
            return content.contains("ello") && !content.contains("\"pending\"");
        },
        20s, lookEvery));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll().trimmed().split('\n').size(), 1);
    EXPECT_EQ(stop(*app), 0);
}

TEST_F(MivatoEndToEndTest, FilesOpenedWithASecondCopyReachTheRunningOne)
{
    auto app = start(program);
    ASSERT_TRUE(
        test::pollUntil([&] { return tree().contains(QStringLiteral("\"Welcome to Mivato\"")); }, 20s, lookEvery))
        << app->output.constData();
    for (const char* name : { "a.wav", "b.mp3" }) {
        QFile file(home.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto second = std::make_unique<QProcess>();
    second->setProcessEnvironment(environment());
    second->setWorkingDirectory(home.path());
    second->setProcessChannelMode(QProcess::MergedChannels);
    second->start(program, { "a.wav", "b.mp3" });
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().constData();
    EXPECT_TRUE(test::pollUntil(
        [&] { return tree().contains(QStringLiteral("\"Mivato\": (\"Mivato\" \"Mivato\")  900x")); }, 20s, lookEvery))
        << tree().toStdString() << app->output.constData();
    EXPECT_EQ(stop(*app), 0);
}

TEST_F(MivatoEndToEndTest, SIGTERMDuringARecordingEndsTheProgramPromptlyWithStatusZero)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": false})");
    installEmitModel();
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "This recording is cut short by the end of the program." });

    auto app = start(program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    ASSERT_TRUE(startDictation(*app, [&] {
        run(QStringLiteral("xdotool"), { "key", "Super_R" });
    })) << app->output.constData();
    QProcess feed;
    feed.start(QStringLiteral("paplay"),
        { QStringLiteral("-s"), QString::fromUtf8(pulse.address()), QStringLiteral("-d"), QStringLiteral("micfeed"),
            speech });
    QThread::msleep(700);
    std::chrono::milliseconds took {};
    EXPECT_EQ(stop(*app, &took), 0) << app->output.constData();
    EXPECT_LT(took, 5s);
    EXPECT_TRUE(app->output.contains("quitting on signal 15")) << app->output.constData();
    feed.waitForFinished(10000);
}

namespace {
// A shortcut as a person works it: how it is bound, and what their hand does.
struct PersonBinding {
    const char* name;
    const char* bindings; // the stored shortcut list
    enum class Way { toggleKeys, holdKeys, mouseButton } way;
    QStringList keys; // xdotool key names, pressed in order and released in reverse
};

void PrintTo(const PersonBinding& binding, std::ostream* out)
{
    *out << binding.name;
}

class PersonPressEndToEndTest : public MivatoEndToEndTest, public ::testing::WithParamInterface<PersonBinding> {
protected:
    void down()
    {
        const PersonBinding& binding = GetParam();
        if (binding.way == PersonBinding::Way::mouseButton)
            run(QStringLiteral("xdotool"), { "mousedown", binding.keys.first() });
        else
            run(QStringLiteral("xdotool"), QStringList { "keydown" } + binding.keys);
    }
    void up()
    {
        const PersonBinding& binding = GetParam();
        if (binding.way == PersonBinding::Way::mouseButton) {
            run(QStringLiteral("xdotool"), { "mouseup", binding.keys.first() });
            return;
        }
        QStringList reversed(binding.keys.rbegin(), binding.keys.rend());
        run(QStringLiteral("xdotool"), QStringList { "keyup" } + reversed);
    }
    void hold(std::chrono::milliseconds held)
    {
        down();
        QThread::msleep(std::uint32_t(held.count()));
        up();
    }
    std::vector<nlohmann::json> records()
    {
        return test::historyRecords(dataFolder() + QStringLiteral("/history.jsonl"));
    }
};
} // namespace

// Key down, a hold, key up, for every way of binding a dictation: the paste
// must reach the focused field with only its own modifiers, however long the
// shortcut is held, and the history record says delivered. The last hold
// outlasts the transcription, so the paste waits for the release.
TEST_P(PersonPressEndToEndTest, EveryHoldOfTheShortcutPastesIntoTheFocusedField)
{
    const PersonBinding& binding = GetParam();
    const QByteArray stored = QByteArray(binding.bindings).toBase64();
    writePreferences(
        R"({"onboardingCompleted": true, "soundEffects": false, "shortcutBindings": {"$data": ")" + stored + R"("}})");
    installEmitModel();
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world." });

    auto app = start(program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    auto target = start(pasteTarget);
    ASSERT_TRUE(target->waitFor("ready"));

    // An instant press, a person's short and long holds, and one held until
    // the text is ready.
    const std::chrono::milliseconds holds[] = { 0ms, 50ms, 150ms, 400ms, 1200ms };
    int dictations = 0;
    for (const std::chrono::milliseconds held : holds) {
        SCOPED_TRACE(testing::Message() << "hold " << held.count() << " ms");
        const bool pastTranscription = held > 1s;
        ++dictations;
        const int pasteKeysBefore = count(*target, "key press 0x76");
        switch (binding.way) {
        case PersonBinding::Way::toggleKeys:
            hold(held);
            ASSERT_TRUE(waitForCount(*app, "capture started", dictations)) << app->output.constData();
            pulse.play(QStringLiteral("micfeed"), speech);
            if (pastTranscription) {
                // Still held when the text is ready: it may go out only after the release.
                down();
                ASSERT_TRUE(test::pollUntil([&] { return int(records().size()) == dictations; }, 30s, 20ms))
                    << app->output.constData();
                QThread::msleep(300);
                EXPECT_EQ(count(*target, "key press 0x76"), pasteKeysBefore) << target->output.constData();
                up();
            } else {
                hold(held);
            }
            break;
        case PersonBinding::Way::holdKeys:
        case PersonBinding::Way::mouseButton:
            // Held while speaking; the hold is how long it stays down after.
            down();
            ASSERT_TRUE(waitForCount(*app, "capture started", dictations)) << app->output.constData();
            pulse.play(QStringLiteral("micfeed"), speech);
            QThread::msleep(std::uint32_t(held.count()));
            up();
            break;
        }
        ASSERT_TRUE(test::pollUntil(
            [&] {
                const auto all = records();
                return int(all.size()) == dictations && all.back().dump().find("pending") == std::string::npos;
            },
            30s, lookEvery))
            << app->output.constData();
        const nlohmann::json record = records().back();
        EXPECT_TRUE(record.at("outcome").contains("delivered")) << record.dump() << "\n" << app->output.constData();
        const QString text = QString::fromStdString(record.value("text", ""));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(test::pollUntil(
            [&] {
                count(*target, {});
                const QList<QByteArray> lines = target->output.split('\n');
                for (auto line = lines.rbegin(); line != lines.rend(); ++line)
                    if (line->startsWith("text "))
                        return QString::fromUtf8(*line).section(QLatin1Char(' '), 2).endsWith(text);
                return false;
            },
            10s, lookEvery))
            << target->output.constData();
        // The paste arrived as Ctrl+V alone: no held Super, Alt or Shift rode along.
        EXPECT_EQ(count(*target, "key press 0x76 ctrl\n"), pasteKeysBefore + 1) << target->output.constData();
    }
    // No release started or ended a dictation of its own.
    QThread::msleep(500);
    EXPECT_EQ(int(records().size()), dictations);
    EXPECT_EQ(count(*app, "capture started"), dictations);
    EXPECT_EQ(stop(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Bindings, PersonPressEndToEndTest,
    ::testing::Values(
        PersonBinding { "RightSuperToggle", R"([{"action":"toggleRecording","trigger":{"modifier":{"keyCode":54}}}])",
            PersonBinding::Way::toggleKeys, { "Super_R" } },
        PersonBinding { "CtrlAltKToggle",
            R"([{"action":"toggleRecording","trigger":{"combination":{"keyCode":40,"modifiers":786432}}}])",
            PersonBinding::Way::toggleKeys, { "Control_L", "Alt_L", "k" } },
        PersonBinding { "RightCtrlPushToTalk", R"([{"action":"pushToTalk","trigger":{"modifier":{"keyCode":62}}}])",
            PersonBinding::Way::holdKeys, { "Control_R" } },
        PersonBinding { "MouseButtonHold", R"([{"action":"mouse","trigger":{"mouseButton":{"number":3}}}])",
            PersonBinding::Way::mouseButton, { "8" } }),
    [](const ::testing::TestParamInfo<PersonBinding>& info) { return std::string(info.param.name); });

namespace {
// A first run against a model hub of the test's own: the program is pointed
// at it and at a catalogue that pins the default model to the generated
// files it serves.
class MivatoOnboardingEndToEndTest : public MivatoEndToEndTest {
protected:
    void SetUp() override
    {
        MivatoEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString generated = home.filePath(QStringLiteral("generated"));
        ASSERT_TRUE(test::runModelGenerator("make_nemo_transducer.py", { generated, "--variant", "emit" }));
        const ModelDescriptor& base = ModelDescriptor::defaultDescriptor();
        model = hub.publish(
            base, base.repoRevision, [&](const QString& path) { return test::readFile(generated + u'/' + path); });
        nlohmann::json components = nlohmann::json::array();
        for (const ModelComponent& component : model.components)
            components.push_back({ { "path", component.path.toStdString() }, { "bytes", *component.bytes },
                { "sha256", component.sha256->toStdString() } });
        const nlohmann::json catalogue = nlohmann::json::array({ { { "identifier", model.identifier.toStdString() },
            { "repoRemotePath", model.repoRemotePath.toStdString() },
            { "repoRevision", model.repoRevision.toStdString() }, { "components", components } } });
        test::writeFile(catalogueFile(), QByteArray::fromStdString(catalogue.dump()));
    }
    QString catalogueFile() const { return home.filePath(QStringLiteral("catalogue.json")); }
    std::unique_ptr<Child> startPointedAtTheHub()
    {
        auto child = std::make_unique<Child>();
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("MIVATO_MODEL_HUB_URL"), hub.url().toString());
        env.insert(QStringLiteral("MIVATO_MODEL_CATALOGUE"), catalogueFile());
        child->process->setProcessEnvironment(env);
        child->process->setProcessChannelMode(QProcess::MergedChannels);
        child->process->start(program);
        EXPECT_TRUE(child->process->waitForStarted());
        return child;
    }
    // Waits with the hub serving: it lives on this thread.
    bool waitServing(const std::function<bool()>& done, std::chrono::milliseconds timeout)
    {
        return test::spinUntil(done, timeout, { .slice = 50ms });
    }
    nlohmann::json preferences()
    {
        QFile file(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
        if (!file.open(QIODevice::ReadOnly))
            return nlohmann::json::object();
        return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    }
    std::string savedStage()
    {
        const nlohmann::json stored = preferences();
        return stored.is_object() ? stored.value("onboardingStage", std::string()) : std::string();
    }
    // Return in the onboarding window, which takes the keyboard first.
    void pressReturn()
    {
        const QString window
            = run(QStringLiteral("xdotool"), { "search", "--name", "^Welcome to Mivato$" }).section(u'\n', 0, 0);
        ASSERT_FALSE(window.isEmpty()) << tree().toStdString();
        run(QStringLiteral("xdotool"), { "windowactivate", "--sync", window });
        run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });
        run(QStringLiteral("xdotool"), { "key", "Return" });
    }
    bool modelFilesInstalled() const
    {
        for (const QString& path : model.componentPaths())
            if (!QFile::exists(dataFolder() + QStringLiteral("/Models.noindex/") + model.directoryName + u'/' + path))
                return false;
        return true;
    }

    test::FakeModelHub hub;
    ModelDescriptor model;
};
} // namespace

TEST_F(MivatoOnboardingEndToEndTest, AFirstRunWalksToTheModelResumesThereAfterARestartAndFinishes)
{
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world, this is a dictation test." });
    ASSERT_TRUE(QFile::exists(speech));

    auto app = startPointedAtTheHub();
    ASSERT_TRUE(waitServing([&] { return tree().contains(QStringLiteral("\"Welcome to Mivato\"")); }, 20s))
        << app->output.constData();

    // Welcome, permissions (once the desktop has answered) and microphone
    // each go on with Return (pressed again should the window not have taken
    // the keyboard yet); the microphone check hears a voice meanwhile.
    for (const char* next : { "permissions", "microphone", "model" }) {
        if (std::string(next) == "model")
            pulse.play(QStringLiteral("micfeed"), speech);
        ASSERT_TRUE(waitServing(
            [&] {
                pressReturn();
                return test::spinUntil([&] { return savedStage() == next; }, 3s);
            },
            30s))
            << next;
    }
    ASSERT_TRUE(waitServing([&] { return modelFilesInstalled(); }, 60s)) << app->output.constData();
    EXPECT_FALSE(hub.requests().isEmpty());
    const int status = stop(*app);
    EXPECT_EQ(status, 0) << app->output.constData();
    EXPECT_EQ(savedStage(), "model");

    // The next start resumes on the model stage: the model is there, so one
    // Return leads to the last stage (from the welcome stage it would not).
    const qsizetype served = hub.requests().size();
    auto again = startPointedAtTheHub();
    ASSERT_TRUE(waitServing([&] { return tree().contains(QStringLiteral("\"Welcome to Mivato\"")); }, 20s))
        << again->output.constData();
    ASSERT_TRUE(waitServing(
        [&] {
            pressReturn(); // does nothing until the model step has checked the files
            return test::spinUntil([&] { return savedStage() == "shortcut"; }, 3s);
        },
        30s))
        << again->output.constData();
    EXPECT_EQ(hub.requests().size(), served); // nothing downloaded twice

    // The try-out starts dictation; its words come back to the page, not
    // into the focused field, and nothing is saved.
    ASSERT_TRUE(again->waitFor("event tap installed", 60s)) << again->output.constData();
    auto target = start(pasteTarget);
    ASSERT_TRUE(target->waitFor("ready"));
    pressReturn(); // not ready yet: nothing happens
    waitServing([] { return false; }, 500ms);
    EXPECT_FALSE(preferences().value("onboardingCompleted", false));
    ASSERT_TRUE(startDictation(*again, [&] {
        run(QStringLiteral("xdotool"), { "key", "Super_R" });
    })) << again->output.constData();
    pulse.play(QStringLiteral("micfeed"), speech);
    run(QStringLiteral("xdotool"), { "key", "Super_R" });
    // "Start using Mivato" works once the words are in the box.
    ASSERT_TRUE(waitServing(
        [&] {
            pressReturn();
            return test::spinUntil([&] { return preferences().value("onboardingCompleted", false); }, 2s);
        },
        40s))
        << again->output.constData();
    EXPECT_EQ(savedStage(), "shortcut");
    EXPECT_FALSE(target->output.contains("text ")) << target->output.constData();
    QFile history(dataFolder() + QStringLiteral("/history.jsonl"));
    EXPECT_TRUE(!history.exists() || (history.open(QIODevice::ReadOnly) && history.readAll().trimmed().isEmpty()));
    history.close();
    EXPECT_TRUE(
        waitServing([&] { return tree().contains(QStringLiteral("\"Mivato\": (\"Mivato\" \"Mivato\")  900x")); }, 20s))
        << tree().toStdString();
    EXPECT_TRUE(run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--name", "^Welcome to Mivato$" })
                    .trimmed()
                    .isEmpty());

    // The next dictation is an ordinary one: pasted into the field and saved.
    const QString field = run(QStringLiteral("xdotool"), { "search", "--name", "^paste target$" }).section(u'\n', 0, 0);
    ASSERT_FALSE(field.isEmpty());
    run(QStringLiteral("xdotool"), { "windowactivate", "--sync", field });
    run(QStringLiteral("xdotool"), { "windowfocus", "--sync", field });
    QThread::msleep(300);
    ASSERT_TRUE(startDictation(*again, [&] {
        run(QStringLiteral("xdotool"), { "key", "Super_R" });
    })) << again->output.constData();
    pulse.play(QStringLiteral("micfeed"), speech);
    run(QStringLiteral("xdotool"), { "key", "Super_R" });
    ASSERT_TRUE(target->waitFor("hello", 30s)) << target->output.constData() << "\n" << again->output.constData();
    ASSERT_TRUE(waitServing(
        [&] {
            if (!history.open(QIODevice::ReadOnly))
                return false;
            const QByteArray content = history.readAll();
            history.close();
            return content.contains("delivered");
        },
        20s));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = history.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(nlohmann::json::parse(lines[0].toStdString()).at("outcome").contains("delivered"))
        << lines[0].constData();
    const int last = stop(*again);
    EXPECT_EQ(last, 0) << again->output.constData();
}

namespace {
// The Transcribe section driven by keyboard: the catalogue pins the generated
// model, so the program counts it as installed and the screen offers files.
class TranscribeEndToEndTest : public MivatoOnboardingEndToEndTest {
protected:
    void SetUp() override
    {
        MivatoOnboardingEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        writePreferences(R"({"onboardingCompleted": true, "soundEffects": false})");
        const QString generated = home.filePath(QStringLiteral("generated"));
        const QString installed = dataFolder() + QStringLiteral("/Models.noindex/") + model.directoryName;
        for (const QString& path : model.componentPaths()) {
            QDir().mkpath(QFileInfo(installed + u'/' + path).path());
            ASSERT_TRUE(QFile::copy(generated + u'/' + path, installed + u'/' + path)) << path.toStdString();
        }
        speech = home.filePath(QStringLiteral("talk.wav"));
        run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world, this is a file test." });
        ASSERT_TRUE(QFile::exists(speech));
    }
    void key(const QString& names)
    {
        for (const QString& name : names.split(u' ')) {
            run(QStringLiteral("xdotool"), { "key", name });
            QThread::msleep(150);
        }
    }
    QString visibleWindow(const QString& title)
    {
        return run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--name", u'^' + title + u'$' })
            .section(u'\n', 0, 0);
    }
    void focusMainWindow()
    {
        QString window;
        ASSERT_TRUE(waitServing([&] { return !(window = visibleWindow(QStringLiteral("Mivato"))).isEmpty(); }, 20s))
            << tree().toStdString();
        run(QStringLiteral("xdotool"), { "windowactivate", "--sync", window });
        run(QStringLiteral("xdotool"), { "windowfocus", "--sync", window });
    }
    // Qt's own file dialog takes a whole path in its file-name field.
    void answerDialog(const QString& title, const QString& path)
    {
        QString dialog;
        ASSERT_TRUE(waitServing([&] { return !(dialog = visibleWindow(title)).isEmpty(); }, 20s))
            << tree().toStdString();
        run(QStringLiteral("xdotool"), { "windowfocus", "--sync", dialog });
        QThread::msleep(300);
        key(QStringLiteral("ctrl+a"));
        run(QStringLiteral("xdotool"), { "type", "--delay", "20", path });
        key(QStringLiteral("Return"));
        ASSERT_TRUE(waitServing([&] { return visibleWindow(title).isEmpty(); }, 20s)) << title.toStdString();
    }
    // Presses `keys` and waits for a menu of ours to pop up: each is a
    // top-level window of its own while it shows.
    void openMenu(const QString& keys)
    {
        const auto ownWindows = [&] { return tree().count(QStringLiteral("(\"Mivato\" \"Mivato\")")); };
        const qsizetype before = ownWindows();
        key(keys);
        ASSERT_TRUE(waitServing([&] { return ownWindows() > before; }, 10s)) << tree().toStdString();
    }
    std::vector<FileTranscriptRecord> transcripts()
    {
        const QString file = dataFolder() + QStringLiteral("/file-transcripts.jsonl");
        if (!QFile::exists(file))
            return {};
        return FileTranscriptStore(file).load();
    }
    bool transcribed(const QString& path)
    {
        for (const FileTranscriptRecord& record : transcripts())
            if (record.source == FileTranscriptSource::file(path))
                return true;
        return false;
    }
    QString readText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString speech;
};
} // namespace

// A file chosen on the Transcribe section ends done with its record, and its
// transcript leaves through the row's export menu and the window's Transcribe
// menu; Ctrl+O opens the same chooser from anywhere in the window.
TEST_F(TranscribeEndToEndTest, AChosenFileIsTranscribedAndExportedByKeyboard)
{
    auto app = startPointedAtTheHub();
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    focusMainWindow();
    QThread::msleep(500);
    // Down to Transcribe; the first Tab reaches "Choose Files…".
    key(QStringLiteral("Down Tab space"));
    answerDialog(QStringLiteral("Choose Files…"), speech);
    ASSERT_TRUE(waitServing([&] { return transcribed(speech); }, 60s)) << app->output.constData();
    const std::vector<FileTranscriptRecord> records = transcripts();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].text.trimmed().isEmpty());
    // The record is stored before the job is marked done.
    const QString queueFile = dataFolder() + QStringLiteral("/transcription-queue.json");
    ASSERT_TRUE(waitServing([&] { return readText(queueFile).contains(QStringLiteral("{\"done\":{}}")); }, 20s))
        << readText(queueFile).toStdString();

    // The done row's export menu, four Tabs on from "Choose Files…" (past the
    // link field, "Choose Folder…" and "Clear finished"): plain text.
    focusMainWindow();
    const QString txt = home.filePath(QStringLiteral("row.txt"));
    openMenu(QStringLiteral("Tab Tab Tab Tab space"));
    key(QStringLiteral("Down Return"));
    answerDialog(QStringLiteral("Save As"), txt);
    ASSERT_TRUE(waitServing([&] { return QFile::exists(txt); }, 20s)) << app->output.constData();
    EXPECT_EQ(readText(txt), TranscriptExportLogic::fileText(records[0], TranscriptExportLogic::Format::txt));

    // The window's Transcribe menu: Alt reaches the menu bar, the second menu
    // holds the exports after "Transcribe File…" and "Paste Link…".
    focusMainWindow();
    const QString vtt = home.filePath(QStringLiteral("last.vtt"));
    openMenu(QStringLiteral("alt Right Down"));
    key(QStringLiteral("End Up Return"));
    answerDialog(QStringLiteral("Save As"), vtt);
    ASSERT_TRUE(waitServing([&] { return QFile::exists(vtt); }, 20s)) << app->output.constData();
    EXPECT_EQ(readText(vtt), TranscriptExportLogic::fileText(records[0], TranscriptExportLogic::Format::vtt));

    // Ctrl+O, then the later of the two done jobs is the one exported.
    const QString second = home.filePath(QStringLiteral("second.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", second, "A second file, a little longer than the first one." });
    focusMainWindow();
    key(QStringLiteral("ctrl+o"));
    answerDialog(QStringLiteral("Transcribe"), second);
    ASSERT_TRUE(waitServing([&] { return transcribed(second); }, 60s))
        << app->output.constData() << readText(queueFile).toStdString();
    ASSERT_TRUE(waitServing([&] { return readText(queueFile).count(QStringLiteral("{\"done\":{}}")) == 2; }, 20s))
        << readText(queueFile).toStdString();
    const QString srt = home.filePath(QStringLiteral("last.srt"));
    focusMainWindow();
    openMenu(QStringLiteral("alt Right Down"));
    key(QStringLiteral("End Up Up Return"));
    answerDialog(QStringLiteral("Save As"), srt);
    ASSERT_TRUE(waitServing([&] { return QFile::exists(srt); }, 20s)) << app->output.constData();
    EXPECT_EQ(readText(srt), TranscriptExportLogic::fileText(transcripts().back(), TranscriptExportLogic::Format::srt));
    EXPECT_EQ(stop(*app), 0);
}

// Files named to a second copy while the running one shows the Transcribe
// section: the supported one is queued and transcribed, the rest dropped
// without a word; a copy given nothing it supports says so and hands nothing
// over.
TEST_F(TranscribeEndToEndTest, ASecondCopyHandsOverOnlyTheSupportedFiles)
{
    auto app = startPointedAtTheHub();
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    focusMainWindow();
    QThread::msleep(500);
    key(QStringLiteral("Down"));
    const QString queueFile = dataFolder() + QStringLiteral("/transcription-queue.json");
    ASSERT_TRUE(waitServing([&] { return QFile::exists(queueFile); }, 20s));
    const QString notes = home.filePath(QStringLiteral("notes.pdf"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    const auto runCopy = [&](const QStringList& arguments) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment());
        copy->setWorkingDirectory(home.path());
        copy->start(program, arguments);
        EXPECT_TRUE(copy->waitForFinished(20000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        return copy;
    };
    const auto queuedJobs = [&] { return TranscriptionQueueStore(queueFile).load(); };

    const auto taken = runCopy({ "talk.wav", "notes.pdf" });
    EXPECT_EQ(taken->exitCode(), 0) << taken->readAllStandardError().constData();
    EXPECT_FALSE(taken->readAllStandardError().contains("support"));
    ASSERT_TRUE(waitServing([&] { return transcribed(speech); }, 60s)) << app->output.constData();
    ASSERT_TRUE(waitServing([&] { return readText(queueFile).contains(QStringLiteral("{\"done\":{}}")); }, 20s))
        << readText(queueFile).toStdString();
    const QList<TranscriptionJob> jobs = queuedJobs();
    ASSERT_EQ(jobs.size(), 1) << readText(queueFile).toStdString();
    EXPECT_EQ(jobs[0].source, JobSource::file(speech)) << readText(queueFile).toStdString();

    const QString before = readText(queueFile);
    const auto refused = runCopy({ "notes.pdf" });
    EXPECT_EQ(refused->exitCode(), 1);
    EXPECT_TRUE(refused->readAllStandardError().contains("Mivato doesn't support any of the selected files.\n"));
    EXPECT_EQ(readText(queueFile), before);
    EXPECT_EQ(stop(*app), 0);
}

// A finished call recording on the Recordings section, reached by keyboard:
// its actions menu saves the transcript as SubRip through the save dialog,
// and its delete button removes the recording's folder.
TEST_F(TranscribeEndToEndTest, ACallRecordingIsSavedAsSubRipAndDeletedByKeyboard)
{
    CallRecording recording;
    recording.startedAt = QDateTime(QDate(2026, 12, 17), QTime(14, 30), QTimeZone::utc());
    recording.duration = 9.5;
    recording.state = CallRecordingState::ready();
    recording.lines = { { RecordingTrack::microphone, QStringLiteral("Hello, can you hear me?"), 0.4, 2.1 },
        { RecordingTrack::system,
            QStringLiteral("Yes, loud and clear. Shall we start with the budget for next "
                           "year, or with the hiring plan?"),
            2.5, 7.8 },
        { RecordingTrack::microphone, QStringLiteral("The budget first."), 8.0, 9.2 } };
    RecordingStore store(dataFolder() + u'/' + QString::fromLatin1(RecordingStore::folderName));
    const QString folder = store.makeDirectory(recording.id);
    store.save(recording);
    ASSERT_TRUE(QFile::exists(folder + u'/' + QString::fromLatin1(RecordingStore::recordFileName)));

    auto app = startPointedAtTheHub();
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    focusMainWindow();
    QThread::msleep(500);
    // Down twice to Recordings; past the row, the second Tab reaches the
    // row's actions menu.
    const QString srt = home.filePath(QStringLiteral("call.srt"));
    key(QStringLiteral("Down Down Tab Tab"));
    openMenu(QStringLiteral("space"));
    key(QStringLiteral("Down Down Return"));
    answerDialog(QStringLiteral("Save As"), srt);
    ASSERT_TRUE(waitServing([&] { return QFile::exists(srt); }, 20s)) << app->output.constData();
    EXPECT_EQ(readText(srt), RecordingsViewLogic::fileText(recording, TranscriptExportLogic::Format::srt));
    EXPECT_TRUE(readText(srt).startsWith(QStringLiteral("1\n00:00:00,400 --> "))) << readText(srt).toStdString();
    EXPECT_TRUE(readText(srt).contains(QStringLiteral("The budget first."))) << readText(srt).toStdString();
    ASSERT_TRUE(QDir(folder).exists());

    // Focus comes back to the menu button; the delete button is next.
    focusMainWindow();
    key(QStringLiteral("Tab space"));
    EXPECT_TRUE(waitServing([&] { return !QDir(folder).exists(); }, 20s)) << app->output.constData();
    EXPECT_EQ(stop(*app), 0);
}
