/*
 * Checks how raw "keyboard is held" readings become stable state changes, and how such a state is
 * explained to the user. The tracker gets its readings and times as plain arguments. The monitor
 * fetches them through two callbacks, then logs a stable change and hands it to onStateChange.
 * Time is a number the tests set, so the three-second rule is checked without waiting.
 */
#include "dictation/SecureInputMonitor.h"
#include "support/LanguageGuard.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace mivato;

namespace {
// One reading given to the tracker and the answer expected for it. An empty reported means there
// is nothing to announce, and an empty holder means that this reading found no name.
struct Poll {
    double at;
    bool active;
    std::optional<QString> holder;
    std::optional<SecureInputState> reported;
};
} // namespace

TEST(SecureInputStabilityTracker, ReportsOnlyChangesThatLastThreeSeconds)
{
    const auto on = [](std::optional<QString> name) { return SecureInputState::active(std::move(name)); };
    // In the last case the hold seen at 0 is reported at 3. The release is first seen at 10, so
    // the poll at 12 is only 2 s later and stays quiet, and the one at 13 reports it.
    const struct {
        const char* name;
        std::vector<Poll> polls;
    } cases[] = {
        { "on at start is reported at the first poll 3 s later",
            { { 0, true, {}, {} }, { 1, true, {}, {} }, { 2, true, {}, {} }, { 2.9, true, {}, {} },
                { 3, true, {}, on({}) }, { 4, true, {}, {} } } },
        { "on for 2 s is never reported",
            { { 0, true, {}, {} }, { 1, true, {}, {} }, { 2, false, {}, {} }, { 5, false, {}, {} } } },
        { "a name found at the second poll is kept",
            { { 0, true, {}, {} }, { 1, true, QStringLiteral("pinentry"), {} }, { 2, true, {}, {} },
                { 3.5, true, {}, on(QStringLiteral("pinentry")) } } },
        { "off after on is reported 3 s later",
            { { 0, true, {}, {} }, { 3, true, {}, on({}) }, { 10, false, {}, {} }, { 12, false, {}, {} },
                { 13, false, {}, SecureInputState::inactive() } } },
    };
    for (const auto& c : cases) {
        // The tracker remembers earlier polls, so each case needs its own.
        SecureInputStabilityTracker tracker;
        for (const Poll& poll : c.polls)
            EXPECT_EQ(tracker.observe(poll.active, poll.holder, poll.at), poll.reported) << c.name << " at " << poll.at;
    }
}

TEST(SecureInputMonitor, LogsEachStableChangeAndHandsItOn)
{
    double now = 0;
    bool held = true;
    // Both callbacks read the local variables by reference, so changing held or now is enough to
    // change what the next poll sees.
    SecureInputMonitor monitor([&] { return held; }, [&] { return now; });
    std::vector<SecureInputState> changes;
    monitor.onStateChange = [&](const SecureInputState& s) { changes.push_back(s); };
    test::LogCapture logs;
    monitor.start();
    // The loop counts in now itself, giving polls at 1, 2 and 3. The change is due by 3 only if
    // the hold counts from 0, so start() has to take the first reading.
    for (now = 1; now <= 3; ++now)
        monitor.poll();
    held = false;
    // The release is first seen at 4 and becomes stable at 7, which is why this loop needs its
    // last turn.
    for (now = 4; now <= 7; ++now)
        monitor.poll();
    EXPECT_EQ(changes, (std::vector { SecureInputState::active({}), SecureInputState::inactive() }));
    EXPECT_TRUE(logs.contains("secure input held by an unidentified process"));
    EXPECT_TRUE(logs.contains("secure input released"));
}

TEST(SecureInputMonitor, ExplanationFollowsTheBoundShortcuts)
{
    // With nothing holding the keyboard there is no banner text at all, rather than an empty one.
    EXPECT_EQ(SecureInputMonitor::explanation(SecureInputState::inactive(), false), std::nullopt);
    const struct {
        SecureInputState state;
        bool onlyModifiers;
        QString language;
        QString text;
    } cases[] = {
        { SecureInputState::active({}), false, "en",
            "Another app has taken the keyboard, so keystrokes reach only that app. An app is holding it. Your "
            "dictation shortcut still starts a recording, but the text will not paste until it lets go of the "
            "keyboard." },
        { SecureInputState::active(QStringLiteral("KeePassXC")), true, "en",
            "Another app has taken the keyboard, so keystrokes reach only that app. “KeePassXC” is holding it. "
            "Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of "
            "the keyboard." },
        // The whole banner speaks the interface language, the holder's sentence included.
        { SecureInputState::active(QStringLiteral("KeePassXC")), false, "de",
            "Eine andere App hat die Tastatur übernommen, daher erreichen Tastendrücke nur diese App. „KeePassXC“ "
            "belegt sie. Dein Diktierkürzel startet weiterhin eine Aufnahme, aber der Text wird erst eingefügt, wenn "
            "sie die Tastatur wieder freigibt." },
    };
    test::LanguageGuard guard;
    setTestHost(false);
    for (const auto& c : cases) {
        Localized::setInterfaceLanguageSource([&] { return std::optional<QString>(c.language); });
        EXPECT_EQ(SecureInputMonitor::explanation(c.state, c.onlyModifiers), c.text) << c.language.toStdString();
    }
}
