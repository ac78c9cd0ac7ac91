// The composition root's runtime hooks under a test host, with the real
// history store, a scripted microphone and a shortcut source without a desktop.
#include "app/AppEnvironment.h"

#include "AppFakes.h"
#include "dictation/AppState.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "history/TranscriptHistory.h"
#include "platform/audio/AudioCaptureError.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/AwaitTask.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// A microphone whose device switch can be made to fail.
class SwitchingCapture final : public AudioCapture {
public:
    // One entry per selectDevice() call, in order; nullopt stands for the system default.
    std::vector<std::optional<QString>> selections;
    bool failSelection = false;

    QCoro::Task<AudioSession> start() override { co_return AudioSession {}; }
    QCoro::Task<std::vector<float>> finish() override { co_return std::vector<float> {}; }
    void stop() override { }
    void stopSession(const QUuid&) override { }
    void selectDevice(const std::optional<QString>& uid) override
    {
        // Recorded before the possible throw, so a test can see that a switch was attempted even
        // when it failed.
        selections.push_back(uid);
        if (failSelection)
            throw AudioCaptureError::deviceSelectionFailed(uid);
    }
    std::vector<AudioInputDevice> availableDevices() const override { return {}; }
    std::optional<AudioInputDevice> currentDevice() const override { return std::nullopt; }
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.0f; };
    }
    bool isCapturing() const override { return false; }
};

// The defaults without their first binding, so that a log line describing these cannot be mistaken
// for one describing the defaults or an empty set.
ShortcutBindings storedBindings()
{
    ShortcutBindings bindings = ShortcutBindings::defaults();
    bindings.bindings.erase(bindings.bindings.begin());
    return bindings;
}

// Member order matters here. The environment is built by make() as the last initialiser and takes
// the state, capture and preferences declared above it; destruction runs in reverse, so it goes
// away before the objects it was given.
class AppEnvironmentHooksTest : public ::testing::Test {
protected:
    test::TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    AppState state;
    std::shared_ptr<SwitchingCapture> capture = std::make_shared<SwitchingCapture>();
    std::unique_ptr<AppEnvironment> environment = make();

    std::unique_ptr<AppEnvironment> make()
    {
        AppEnvironment::Options options;
        options.hotkeySource = [] { return std::make_unique<test::OpeningHotkeySource>(); };
        return std::make_unique<AppEnvironment>(
            state, capture, nullptr, AppEnvironment::EngineFactory {}, nullptr, std::nullopt, preferences, options);
    }

    // What the shortcut monitor was last handed, as its log line names it.
    static QString lastBindings(const test::LogCapture& log)
    {
        // Later matches overwrite earlier ones, leaving the newest. The prefix is 24 characters
        // long, so mid(24) keeps just the description; with no matching line the result is a null
        // string.
        QString last;
        for (const QString& message : log.messages(QStringLiteral("hotkey")))
            if (message.startsWith(QStringLiteral("shortcuts reconfigured: ")))
                last = message.mid(24);
        return last;
    }
};
} // namespace

TEST_F(AppEnvironmentHooksTest, OpenedFilesArePublishedInOneChangeAfterThoseAlreadyPending)
{
    QSignalSpy changes(environment.get(), &AppEnvironment::pendingFileURLsChanged);
    // Neither link is a local file, so both the signal count and the pending list must stay
    // untouched.
    environment->handleOpenedURLs(
        { QUrl(QStringLiteral("https://example.com/talk.mp3")), QUrl(QStringLiteral("mailto:someone@example.com")) });
    EXPECT_EQ(changes.count(), 0) << "only web links: nothing is published";
    EXPECT_TRUE(environment->pendingFileURLs().isEmpty());

    const QUrl earlier = QUrl::fromLocalFile(QStringLiteral("/media/earlier.wav"));
    environment->handleOpenedURLs({ earlier });
    // Drops the signal caused by the earlier file, so that the count of 1 below belongs to the
    // batch of three alone.
    changes.clear();
    const QList<QUrl> three { QUrl::fromLocalFile(QStringLiteral("/media/a.wav")),
        QUrl::fromLocalFile(QStringLiteral("/media/b.mp3")), QUrl::fromLocalFile(QStringLiteral("/media/c.m4a")) };
    environment->handleOpenedURLs(three);
    EXPECT_EQ(changes.count(), 1);
    // The earlier file stays in front and the batch follows in the order it was given.
    EXPECT_EQ(environment->pendingFileURLs(), QList<QUrl> { earlier } + three);
}

TEST_F(AppEnvironmentHooksTest, RetentionPrunesTheRealHistoryOnlyForACaseWithALimit)
{
    ASSERT_TRUE(environment->history());
    TranscriptHistory& history = *environment->history();
    // Empties the history and appends the same two records, because a row that prunes would
    // otherwise leave the next row with a different start.
    auto seed = [&] {
        for (const TranscriptRecord& record : history.load())
            history.remove(record.id);
        TranscriptRecord old;
        // One day past a week's limit, so the "week" row has exactly one record to remove. The
        // recent record keeps its default date.
        old.date = QDateTime::currentDateTimeUtc().addDays(-8);
        old.text = QStringLiteral("eight days old");
        TranscriptRecord recent;
        recent.text = QStringLiteral("from today");
        history.append(old);
        history.append(recent);
    };

    // With two records seeded, remaining 2 means nothing was pruned and 1 means the old record
    // went.
    struct Row {
        std::optional<QString> stored;
        qsizetype remaining;
    };
    for (const Row& row : { Row { QStringLiteral("forever"), 2 }, Row { QStringLiteral(""), 2 },
             Row { QStringLiteral("fortnight"), 2 }, Row { std::nullopt, 2 }, Row { QStringLiteral("week"), 1 } }) {
        const std::string label = row.stored ? row.stored->toStdString() : "(absent)";
        seed();
        // The store is shared by all rows, so the absent case has to remove the key; otherwise the
        // previous row's value would still apply.
        if (row.stored)
            store.setString(PreferenceKey::historyRetention, *row.stored);
        else
            store.remove(PreferenceKey::historyRetention);
        // Created anew for each row and after seeding, so the message checked below can only come
        // from this row's pruning.
        test::LogCapture log;
        test::run(environment->pruneHistory());
        const std::vector<TranscriptRecord> left = history.load();
        ASSERT_EQ(qsizetype(left.size()), row.remaining) << label;
        // The recent record was appended last, so finding it at the back shows that the old one
        // was removed when a single record is left.
        EXPECT_EQ(left.back().text, QStringLiteral("from today")) << label;
        // Compares two booleans, which also demands that the message is missing in the rows where
        // both records survive.
        EXPECT_EQ(log.contains(QStringLiteral("history pruned: 1 records older than the retention limit")),
            row.remaining == 1)
            << label;
    }
}

// Follows the timer through a restart, its firing and a normal end, reading the monitor's state
// from the log. While recording, the monitor holds an empty set of bindings; afterwards it holds
// the stored ones.
TEST_F(AppEnvironmentHooksTest, ShortcutRecordingSilencesTheShortcutsUnderOneSafetyNet)
{
    preferences.setShortcutBindings(storedBindings());
    const QString stored = EventTapHotkeyMonitor::bindingsDescription(storedBindings());
    const QString none = EventTapHotkeyMonitor::bindingsDescription(ShortcutBindings {});
    // Shortened so that the waits below can step around the interval: the second start comes at
    // about 0.5 s, which moves the due time from 1 s to about 1.5 s.
    environment->setShortcutRecordingSafetyInterval(1s);
    test::LogCapture log;

    environment->setShortcutRecording(true);
    EXPECT_EQ(lastBindings(log), none);
    QTest::qWait(500);
    // A second start replaces the first net: it fires a full interval after this call.
    environment->setShortcutRecording(true);
    // Ends about 1.2 s after the first start but only 0.7 s after the second, so a surviving first
    // timer would have fired by now while the new one is still pending.
    QTest::qWait(700);
    EXPECT_EQ(lastBindings(log), none) << "the first timer was invalidated";

    const QString fired = QStringLiteral("shortcut recording safety net fired after 1s, restoring global hotkeys");
    // Polls instead of sleeping for a fixed time, so a slow machine gets up to 5 s before the test
    // fails.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(fired), 5000);
    EXPECT_EQ(lastBindings(log), stored);
    // Longer than one interval, so a repeating timer or a leftover second one would add another
    // message before the count.
    QTest::qWait(1500);
    EXPECT_EQ(log.messages().count(fired), 1) << "one timer, fired once";

    // Done after the net fired: the stored bindings again, nothing else.
    log.clear();
    environment->setShortcutRecording(false);
    EXPECT_EQ(lastBindings(log), stored);
    // Again longer than the interval: had ending the recording armed a timer, its message would
    // show up in the cleared log.
    QTest::qWait(1200);
    EXPECT_FALSE(log.contains(fired));
}

// Reads the timer's settings instead of waiting for it. A separate environment is built and its
// interval is never set, so the default is what gets checked.
TEST_F(AppEnvironmentHooksTest, TheSafetyNetWaitsTwoMinutesInProduction)
{
    auto production = make();
    test::LogCapture log;
    production->setShortcutRecording(true);
    // Looks the timer up by object name among the environment's children, so the name and the
    // parent are part of what this test relies on.
    auto* timer = production->findChild<QTimer*>(QStringLiteral("shortcutRecordingSafetyTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->intervalAsDuration(), 120s);
    EXPECT_TRUE(timer->isSingleShot() && timer->isActive());
    production->setShortcutRecording(false);
    // An object passed to deleteLater() stays a child until its DeferredDelete event is delivered.
    // Delivering such events here lets findChild() below see the final state without running an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(production->findChild<QTimer*>(QStringLiteral("shortcutRecordingSafetyTimer")), nullptr)
        << "done ends the net";
}

TEST_F(AppEnvironmentHooksTest, ChangedShortcutsReachTheMonitorAndTheStoredMicrophoneIsSelectedAgain)
{
    preferences.setShortcutBindings(storedBindings());
    preferences.setInputDeviceUID(QStringLiteral("usb-mic"));
    // Makes selectDevice() throw, so the call below also shows that hotkeysChanged() keeps the
    // exception to itself and still updates the shortcuts.
    capture->failSelection = true;
    test::LogCapture log;

    EXPECT_NO_THROW(environment->hotkeysChanged()) << "a failed re-selection is dropped";
    EXPECT_EQ(lastBindings(log), EventTapHotkeyMonitor::bindingsDescription(storedBindings()));
    // Stops the test here if no selection was attempted, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(capture->selections.empty());
    EXPECT_EQ(capture->selections.back(), QStringLiteral("usb-mic"));
}

// Contrasts with the re-selection in hotkeysChanged(): here the exception must reach the caller,
// and the choice must be stored nonetheless.
TEST_F(AppEnvironmentHooksTest, ASelectedMicrophoneIsStoredEvenWhenTheSwitchFails)
{
    capture->failSelection = true;
    try {
        environment->selectInputDevice(QStringLiteral("gone-mic"));
        // Reached only when no exception was thrown, which would otherwise let the test pass
        // without checking the error.
        ADD_FAILURE() << "the failure reaches the caller";
    } catch (const AudioCaptureError& error) {
        EXPECT_EQ(error.kind(), AudioCaptureError::Kind::deviceSelectionFailed);
        EXPECT_EQ(error.deviceUID, QStringLiteral("gone-mic"));
    }
    EXPECT_EQ(preferences.inputDeviceUID(), QStringLiteral("gone-mic"));

    // With the switch working again, nullopt has to clear the identifier stored above and also
    // reach the microphone as nullopt.
    capture->failSelection = false;
    environment->selectInputDevice(std::nullopt);
    EXPECT_EQ(preferences.inputDeviceUID(), std::nullopt) << "the system default removes the key";
    EXPECT_EQ(capture->selections.back(), std::nullopt);
}
