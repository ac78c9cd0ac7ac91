// A translating dictation through the whole application, outside test-host
// mode: the shortcut pressed on an X display of its own, spoken audio played
// into a private PulseAudio microphone, the key in the real keyring, the
// language-model service on 127.0.0.1 and the result pasted into a text field.
#include "app/AppEnvironment.h"

#include "dictation/AppState.h"
#include "dictation/DictationCoordinator.h"
#include "history/TranscriptHistory.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/desktop/SystemKeychainBacking.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/AwaitTask.h"
#include "support/CatalogueModel.h"
#include "support/FakeNotificationServer.h"
#include "support/LanguageGuard.h"
#include "support/LocalHTTPServer.h"
#include "support/PrivateXvfb.h"
#include "support/PulseTestServer.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "text/translation/KeychainAPIKeyStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;
using mivato::test::spinUntil;
using test::LocalHTTPServer;
using namespace std::chrono_literals;
using Reply = LocalHTTPServer::Reply;

namespace {
// Goes into the shortcut binding that SetUp stores, while dictate() types ctrl+alt+k through
// xdotool. The two must name the same key, or the press starts nothing and the wait for capturing
// runs out.
constexpr std::int64_t keyK = 40;
// Waits that sleep a little between looks: the dictation's threads and the
// desktop's programs need the processor more than a busy wait does.
constexpr test::Turning unhurried { .pause = 2ms };

// Looks at the variable's presence, not its value, so even MIVATO_TEST_ENV=0 counts as set. Suite
// setup, SetUp and TearDown ask it before they build models or touch the keyring.
bool inTestEnvironment()
{
    return qEnvironmentVariableIsSet("MIVATO_TEST_ENV");
}

using ScopedVariable = test::ScopedEnvironmentVariable;

Reply translated(const QString& text)
{
    // The number of braces decides the JSON shape: nlohmann turns a list of string-led pairs into
    // an object and other lists into an array. So "choices" becomes an array holding one object,
    // and one layer fewer would make it a plain object.
    const nlohmann::json body = { { "model", "test/translator" },
        { "choices", { { { "message", { { "content", text.toStdString() } } }, { "finish_reason", "stop" } } } },
        { "usage", { { "cost", 0.25 } } } };
    return Reply::json(200, QByteArray::fromStdString(body.dump()));
}

class TranslationEndToEndTest : public ::testing::Test {
protected:
    // Runs once for the suite, as generating the speech model may take up to five minutes. Without
    // the test environment it leaves models null, and SetUp skips each test before using it.
    static void SetUpTestSuite()
    {
        if (!inTestEnvironment())
            return;
        models = new QTemporaryDir;
        QProcess generator;
        // Merges stderr into stdout, so that readAll() below prints the script's error output when
        // the assertion fails.
        generator.setProcessChannelMode(QProcess::MergedChannels);
        generator.start(QStringLiteral("/usr/bin/python3"),
            { MIVATO_SOURCE_DIR "/scripts/models/make_sense_voice.py", models->filePath("sv"), "--variant", "emit",
                "--suffix=.int8" });
        ASSERT_TRUE(generator.waitForFinished(300'000) && generator.exitCode() == 0) << generator.readAll().data();
        QProcess speech;
        speech.start(QStringLiteral("espeak-ng"),
            { "-w", models->filePath("speech.wav"), "hello world, this is a dictation test" });
        ASSERT_TRUE(speech.waitForFinished(60'000) && speech.exitCode() == 0);
    }
    // Also runs when the suite was skipped; models is then still null and the delete does nothing.
    static void TearDownTestSuite() { delete models; }

    // Prepares the whole desktop before any AppEnvironment exists: display and sound variables,
    // model files, preferences, notification server, key and paste target. The tests build the
    // application afterwards, so it finds these in place when it starts.
    void SetUp() override
    {
        if (!inTestEnvironment())
            GTEST_SKIP() << "needs scripts/test-env.sh (keyring, session bus)";
        ASSERT_TRUE(xvfb.started());
        display.emplace("DISPLAY", xvfb.display().toUtf8());
        pulseServer.emplace("PULSE_SERVER", pulse.address());
        // Under a test host the application keeps its key in memory, so this must be off for it to
        // read the item that keyStore saves below.
        setTestHost(false);

        const ModelDescriptor* model = &test::catalogueModel("sensevoice-small-int8");
        // The generated files are copied to where the catalogue model is looked up inside the
        // temporary home, so the application takes them for an installed model.
        const QString folder = home.dataFolder() + "/Models.noindex/" + model->directoryName;
        QDir().mkpath(folder);
        for (const QString& name : QDir(models->filePath("sv")).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(models->filePath("sv/" + name), folder + "/" + name));

        preferences.setActiveModelIdentifier(model->identifier);
        // The request must later ask for "German", and the history record must carry "de".
        preferences.setTranslationTargetLanguage(QStringLiteral("de"));
        preferences.setShortcutBindings({ { { ShortcutAction::translateDictation,
            ShortcutTrigger::combination(keyK, ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag) } } });

        ASSERT_TRUE(notifications.publish());
        test::run(keyStore.saveKey(QStringLiteral("sk-or-test")));

        startTarget();
    }

    // A fresh text field with the focus.
    void startTarget()
    {
        // On the first call no process has been started and both lines return at once. Later they
        // end the old field, since a QProcess cannot be started again while it runs.
        target.kill();
        target.waitForFinished();
        // Drops the old process's output; otherwise its "ready" line would end the wait below at
        // once, and its last "text" line could pass for a new paste.
        lines.clear();
        target.setProcessEnvironment(xvfb.environment());
        target.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), {});
        ASSERT_TRUE(spinUntil([&] { return targetLines().contains("ready"); }, 10s, unhurried));
    }

    // GoogleTest calls this even after SetUp has skipped, hence the check before the key is
    // deleted: outside the test environment the user's own keyring must stay untouched. The
    // application goes first, while the field, servers and key it works with still exist.
    void TearDown() override
    {
        environment.reset();
        target.kill();
        target.waitForFinished();
        if (inTestEnvironment())
            test::run(keyStore.deleteKey());
    }

    // Starts the application with its microphone on the private sound server and its translation
    // requests on the local HTTP server. Set the server's handler before dictating, since the
    // translation request is sent during dictate().
    void build()
    {
        AppEnvironment::Options options;
        options.translation.baseURL = server.url();
        environment = std::make_unique<AppEnvironment>(state,
            std::make_shared<MicrophoneCapture>(std::make_shared<PulseClient>(pulse.address())), nullptr,
            AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
        // The key is read asynchronously and readiness reports the keychain as unavailable until
        // then. A dictation started earlier would find translation not ready.
        ASSERT_TRUE(
            spinUntil([&] { return environment->translationReadiness().which == TranslationReadiness::Case::ready; },
                20s, unhurried));
        test::run(environment->startDictation());
        // A null coordinator means dictation did not start; the application's last error then
        // becomes the failure message.
        ASSERT_TRUE(environment->coordinator()) << state.lastError().value_or("").toStdString();
    }

    void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(xvfb.environment());
        process.start(QStringLiteral("xdotool"), arguments);
        // QProcess notices the exit while Qt events are being handled, so this wait also lets the
        // application in the same thread react to the key press. A blocking waitForFinished()
        // would hold it up.
        ASSERT_TRUE(spinUntil([&] { return process.state() == QProcess::NotRunning; }, 10s, unhurried));
    }

    // One translating dictation of the spoken sample, by the shortcut.
    void dictate()
    {
        xdotool({ "key", "ctrl+alt+k" });
        // Playing waits for the microphone to be open, or the start of the sentence would be lost.
        // The 300 ms pauses before and after the clip keep its first and last words away from the
        // edges of the recording.
        ASSERT_TRUE(spinUntil([&] { return environment->capture().isCapturing(); }, 20s, unhurried));
        QThread::msleep(300);
        QProcess player;
        player.start(QStringLiteral("paplay"),
            { "-s", QString::fromUtf8(pulse.address()), "-d", "micfeed", models->filePath("speech.wav") });
        ASSERT_TRUE(spinUntil([&] { return player.state() == QProcess::NotRunning; }, 20s, unhurried));
        QCoreApplication::processEvents();
        QThread::msleep(300);
        xdotool({ "key", "ctrl+alt+k" });
        // Processing shows that the second press ended the recording. Idle then marks the end of
        // recognition and translation, after which the callers read the history.
        ASSERT_TRUE(spinUntil([&] { return state.recordingState() == RecordingState::processing; }, 5s, unhurried));
        ASSERT_TRUE(spinUntil([&] { return state.recordingState() == RecordingState::idle; }, 30s, unhurried));
    }

    // Collects what the field has printed so far and returns the lines since its last start. It
    // waits at most 1 ms for new output, so it can be polled from spinUntil.
    QStringList targetLines()
    {
        while (target.canReadLine() || target.waitForReadyRead(1))
            if (target.canReadLine())
                lines.append(QString::fromUtf8(target.readLine()).trimmed());
            else
                break;
        return lines;
    }
    // Searches from the newest line backwards, so the latest state of the field wins, and returns
    // an empty string if no "text" line has come yet.
    QString pastedText()
    {
        const QStringList all = targetLines();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->startsWith(QStringLiteral("text ")))
                return it->section(QLatin1Char(' '), 2);
        return {};
    }
    TranscriptRecord lastRecord()
    {
        const std::vector<TranscriptRecord> records = environment->history()->load();
        EXPECT_FALSE(records.empty());
        // An empty history has already failed the test above; the default record avoids calling
        // back() on an empty vector.
        return records.empty() ? TranscriptRecord {} : records.back();
    }

    // Members are destroyed in reverse order, so environment, declared last, goes before the
    // state, preferences and servers it was built with. Likewise store must stay ahead of
    // preferences, which is constructed from it.
    static QTemporaryDir* models;
    test::LanguageGuard languageGuard;
    test::TempHome home;
    test::PrivateXvfb xvfb;
    test::PulseTestServer pulse;
    std::optional<ScopedVariable> display;
    std::optional<ScopedVariable> pulseServer;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    LocalHTTPServer server;
    test::FakeNotificationServer notifications;
    KeychainAPIKeyStore keyStore { std::make_shared<SystemKeychainBacking>() };
    QProcess target;
    QStringList lines;
    std::unique_ptr<AppEnvironment> environment;
};
QTemporaryDir* TranslationEndToEndTest::models = nullptr;
} // namespace

TEST_F(TranslationEndToEndTest, TheKeyringDecidesTheReadiness)
{
    AppEnvironment::Options options;
    options.translation.baseURL = server.url();
    AppEnvironment built(state, nullptr, nullptr, {}, nullptr, std::nullopt, preferences, options);
    EXPECT_FALSE(built.makeTranslationSections().isPlaceholder);
    // Any answer other than unavailable ends the wait, so a wrong result shows up in the
    // comparison below instead of as a timeout.
    ASSERT_TRUE(
        spinUntil([&] { return built.translationReadiness().which != TranslationReadiness::Case::keychainUnavailable; },
            20s, unhurried));
    const TranslationReadiness ready = built.translationReadiness();
    ASSERT_EQ(ready.which, TranslationReadiness::Case::ready);
    EXPECT_EQ(ready.settings->model, QStringLiteral("openrouter/free"));
    EXPECT_EQ(ready.settings->targetLanguage, QStringLiteral("de"));

    // An item the key store would refuse, written there by other means, is no key.
    ASSERT_EQ(test::run(SystemKeychainBacking().write(
                  KeychainAPIKeyStore::service, KeychainAPIKeyStore::account, QByteArray("sk-or\r\nX-Injected: yes"))),
        KeychainBacking::success);
    // Readiness comes from the last read of the key, so the application has to be told to read
    // again after the direct write.
    built.makeTranslationSections().integrationsActions.storedKeyChanged();
    ASSERT_TRUE(
        spinUntil([&] { return built.translationReadiness().which == TranslationReadiness::Case::notConfigured; }, 20s,
            unhurried));
}

TEST_F(TranslationEndToEndTest, TheTranslationIsPastedAndRecordedWithItsOriginal)
{
    server.setHandler([](const LocalHTTPServer::Request&) { return translated(QStringLiteral("Hallo Welt")); });
    build();
    dictate();

    ASSERT_TRUE(spinUntil([&] { return pastedText() == QStringLiteral("Hallo Welt"); }, 10s, unhurried))
        << pastedText().toStdString();
    const TranscriptRecord record = lastRecord();
    EXPECT_EQ(record.text, QStringLiteral("Hallo Welt"));
    ASSERT_TRUE(record.originalText);
    // The recognised words are not compared with the spoken sentence; the test only needs them to
    // be present and, below, to have been sent for translation.
    EXPECT_FALSE(record.originalText->isEmpty());
    ASSERT_TRUE(record.translation);
    EXPECT_EQ(record.translation->targetLanguage, QStringLiteral("de"));
    EXPECT_EQ(record.translation->modelID, QStringLiteral("test/translator"));
    EXPECT_EQ(record.translation->cost, 0.25);
    EXPECT_EQ(record.translation->failureReason, std::nullopt);

    ASSERT_EQ(server.requests().size(), 1);
    const LocalHTTPServer::Request& request = server.requests()[0];
    EXPECT_EQ(request.path, QByteArray("/api/v1/chat/completions"));
    EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer sk-or-test"));
    EXPECT_TRUE(request.body.contains(record.originalText->toUtf8())) << request.body.toStdString();
    EXPECT_TRUE(request.body.contains("German")) << request.body.toStdString();
}

TEST_F(TranslationEndToEndTest, ARefusedTranslationPastesTheOriginalAndSaysWhy)
{
    // Both statuses must fall back to the original text, but only 401 speaks against the key
    // itself. With 500 the stored key must not be marked as rejected.
    for (int status : { 401, 500 }) {
        SCOPED_TRACE(status);
        server.setHandler([status](const LocalHTTPServer::Request&) {
            return Reply::json(status, R"({"error":{"code":)" + QByteArray::number(status) + "}}");
        });
        // Leaves just this round's notices, so the one checked below cannot stem from the previous
        // status.
        notifications.received.clear();
        build();
        dictate();

        const TranscriptRecord record = lastRecord();
        ASSERT_TRUE(spinUntil([&] { return !pastedText().isEmpty() && pastedText() == record.text; }, 10s, unhurried))
            << pastedText().toStdString();
        // The text is itself the original here, so no separate copy is recorded.
        EXPECT_EQ(record.originalText, std::nullopt);
        ASSERT_TRUE(record.translation);
        ASSERT_TRUE(record.translation->failureReason);
        EXPECT_FALSE(record.translation->failureReason->isEmpty());
        ASSERT_TRUE(spinUntil([&] { return !notifications.received.isEmpty(); }, 10s, unhurried));
        EXPECT_EQ(notifications.received.back().body, *record.translation->failureReason);

        // Only a rejected key is remembered for the integrations screen, until the key changes.
        const TranslationSections sections = environment->makeTranslationSections();
        EXPECT_EQ(sections.integrationsActions.isStoredKeyRejected(), status == 401);
        sections.integrationsActions.storedKeyChanged();
        EXPECT_FALSE(sections.integrationsActions.isStoredKeyRejected());
        // Ends this application before the next round builds another one, and gives that round an
        // empty field: the same sentence is pasted again, and the old paste would satisfy the
        // wait.
        environment.reset();
        startTarget();
    }
}
