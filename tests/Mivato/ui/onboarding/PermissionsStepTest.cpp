// The permissions page over scripted desktop answers: what each row, note and
// button shows per answer, when the user may go on, when the page checks
// again, and (inside scripts/test-env.sh) the real answers of this desktop.
#include "ui/onboarding/PermissionsStepView.h"

#include "support/PulseTestServer.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SpinUntil.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/onboarding/KeyAccessGapText.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;
using namespace std::chrono_literals;
using Row = PermissionsStepView::RowState;
using Tone = MivatoTheme::SemanticTone;

namespace {
// What the desktop answers; read on the probing thread.
struct Desktop {
    std::atomic<bool> microphone = false;
    std::atomic<bool> watchKeys = false;
    std::atomic<bool> postKeys = false;
    // Asked for the reason why keys do not work; the keyboard note is the sentence that belongs to
    // this value.
    std::atomic<KeyAccessGap> gap = KeyAccessGap::none;
    bool soundTool = true;
    // Raised by the microphone probe alone, so it shows whether the page has asked the desktop
    // again, whatever the answer was.
    std::atomic<int> probes = 0;
};

// Each probe that reads the answers holds its own share of the Desktop. One that is still running
// on the probing thread when the page or the fixture goes away therefore reads an object that
// still exists.
PermissionsService::Probes probesOf(std::shared_ptr<Desktop> desktop)
{
    return {
        [desktop] {
            ++desktop->probes;
            return desktop->microphone.load();
        },
        [desktop] { return desktop->watchKeys.load(); },
        [desktop] { return desktop->postKeys.load(); },
        [](SettingsPanel) {},
        [desktop] { return desktop->gap.load(); },
        [desktop](SettingsPanel) { return desktop->soundTool; },
    };
}

class PermissionsStepTest : public ::testing::Test {
protected:
    std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
    // Empty until the page reports, which keeps "not reported yet" apart from "not ready".
    std::optional<bool> ready;
    // Declared last so that it is destroyed first: the page's callback writes to `ready` through
    // the fixture.
    std::unique_ptr<PermissionsStepView> page;

    // May be called repeatedly in one test; the new page replaces the one before. It returns after
    // the first check has ended, so callers can read the rows at once.
    PermissionsStepView& show(PermissionsService::Probes probes)
    {
        page = std::make_unique<PermissionsStepView>(
            PermissionsStepView::Inputs { .probes = std::move(probes), .setReady = [this](bool r) { ready = r; } });
        page->resize(444, 400);
        page->show();
        settle();
        return *page;
    }
    PermissionsStepView& show() { return show(probesOf(desktop)); }
    void settle()
    {
        // ASSERT leaves only settle() itself, so after a timeout the failure is recorded and the
        // caller goes on. A check must already be under way when this is called; otherwise the
        // condition holds immediately and the old answers are read.
        ASSERT_TRUE(test::spinUntil([&] { return !page->isChecking(); }, 10s));
    }
};
} // namespace

TEST_F(PermissionsStepTest, EachAnswerShowsItsRowsNotesAndReadiness)
{
    const QString locked = QStringLiteral("Allow the microphone first.");
    const QString noServer = QStringLiteral("No sound server answers, or it lists no input. Connect a microphone or "
                                            "start the sound server, then check again.");
    const QString portalGone = KeyAccessGapText::sentence(KeyAccessGap::noShortcutsPortal);
    // The microphone decides the most. While it is denied the keyboard row is locked and half
    // faded, even when the keys would work, as in "no sound tool". With it allowed, both key
    // answers must be true for an allowed row, so watching without posting is still denied.
    // Readiness follows the microphone alone: "keys missing" may go on. The settings button needs
    // a denied microphone and a sound tool to open.
    const struct {
        const char* name;
        bool microphone, watch, post, soundTool;
        Row microphoneRow, keyboardRow;
        bool settingsShown;
        std::optional<QString> microphoneNote;
        std::optional<QString> keyboardNote;
        Tone keyboardTone;
        double opacity;
        bool recovery, ready;
    } cases[] = {
        { "nothing", false, false, false, true, Row::denied, Row::locked, true, noServer, locked, Tone::secondary, 0.5,
            true, false },
        { "no sound tool", false, true, true, false, Row::denied, Row::locked, false, noServer, locked, Tone::secondary,
            0.5, true, false },
        { "keys missing", true, false, false, true, Row::allowed, Row::denied, false, std::nullopt, portalGone,
            Tone::warning, 1.0, true, true },
        { "only sending", true, true, false, true, Row::allowed, Row::denied, false, std::nullopt, portalGone,
            Tone::warning, 1.0, true, true },
        { "all", true, true, true, true, Row::allowed, Row::allowed, false, std::nullopt, std::nullopt, Tone::warning,
            1.0, false, true },
    };
    for (const auto& c : cases) {
        desktop->microphone = c.microphone;
        desktop->watchKeys = c.watch;
        desktop->postKeys = c.post;
        desktop->soundTool = c.soundTool;
        desktop->gap = (c.watch && c.post) ? KeyAccessGap::none : KeyAccessGap::noShortcutsPortal;
        // Cleared for each case, so that a value left by the page before cannot satisfy the check
        // at the end of the loop. An empty value equals neither true nor false and fails there.
        ready.reset();
        show();
        EXPECT_EQ(page->microphoneRow(), c.microphoneRow) << c.name;
        EXPECT_EQ(page->keyboardRow(), c.keyboardRow) << c.name;
        EXPECT_EQ(page->microphoneShowsAllowed(), c.microphoneRow == Row::allowed) << c.name;
        EXPECT_EQ(page->keyboardShowsAllowed(), c.keyboardRow == Row::allowed) << c.name;
        EXPECT_EQ(bool(page->microphoneAllow()), c.microphoneRow != Row::allowed) << c.name;
        EXPECT_EQ(bool(page->microphoneSettings()), c.settingsShown) << c.name;
        if (c.keyboardRow == Row::locked)
            EXPECT_FALSE(page->keyboardAllow()->isEnabled()) << c.name;
        // Whether the note exists is asserted before its text is read, so a missing note stops the
        // test and is not followed as a null pointer.
        ASSERT_EQ(bool(page->microphoneNote()), bool(c.microphoneNote)) << c.name;
        if (c.microphoneNote) {
            EXPECT_EQ(page->microphoneNote()->text(), *c.microphoneNote) << c.name;
            EXPECT_EQ(page->microphoneNote()->tone(), Tone::warning) << c.name;
        }
        ASSERT_EQ(bool(page->keyboardNote()), bool(c.keyboardNote)) << c.name;
        if (c.keyboardNote) {
            EXPECT_EQ(page->keyboardNote()->text(), *c.keyboardNote) << c.name;
            EXPECT_EQ(page->keyboardNote()->tone(), c.keyboardTone) << c.name;
        }
        EXPECT_DOUBLE_EQ(page->keyboardOpacity(), c.opacity) << c.name;
        EXPECT_EQ(page->isRecoveryShown(), c.recovery) << c.name;
        EXPECT_EQ(ready, c.ready) << c.name;
    }
}

TEST_F(PermissionsStepTest, ItChecksAgainOnEveryAskTickAndActivationUntilAllHold)
{
    show();
    ASSERT_EQ(page->microphoneRow(), Row::denied);
    EXPECT_EQ(ready, false);

    // The microphone comes (a sound server started): "Allow" checks again.
    desktop->microphone = true;
    // The click has to start the check before it returns, since settle() waits only for a check
    // that is already running.
    page->microphoneAllow()->click();
    settle();
    EXPECT_EQ(page->microphoneRow(), Row::allowed);
    // The keys are still missing at this point; the microphone alone is enough to let the user go
    // on.
    EXPECT_EQ(ready, true);

    // Keys come: the poll sees them.
    desktop->watchKeys = desktop->postKeys = true;
    // The tick is called by hand, so the test does not depend on the pace of the page's own timer.
    page->pollTick();
    settle();
    EXPECT_EQ(page->keyboardRow(), Row::allowed);
    EXPECT_FALSE(page->isRecoveryShown());

    // Once all hold the poll asks nothing more.
    const int probes = desktop->probes;
    page->pollTick();
    page->pollTick();
    // No settle() before this: the two ticks must not have started a check at all, and the
    // unchanged count confirms that no probe ran.
    EXPECT_FALSE(page->isChecking());
    EXPECT_EQ(desktop->probes, probes);

    // Returning to the application checks at once.
    desktop->microphone = false;
    // Emitting the application's own signal stands for the user coming back, with no need for a
    // real change of window. Unlike the poll, this asks again even after all answers held.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(page->microphoneRow(), Row::denied);
    // The key probes still answer true; the row is locked only because the microphone has gone.
    EXPECT_EQ(page->keyboardRow(), Row::locked);
    EXPECT_EQ(ready, false);

    // "I allowed it — check again" too.
    desktop->microphone = true;
    page->checkAgainButton()->click();
    settle();
    EXPECT_EQ(page->microphoneRow(), Row::allowed);
}

// The real answers of the private test desktop.
TEST_F(PermissionsStepTest, TheTestDesktopsOwnAnswers)
{
    if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
        GTEST_SKIP() << "runs inside scripts/test-env.sh";
    {
        show(PermissionsService::systemProbes());
        EXPECT_EQ(page->microphoneRow(), Row::allowed);
        EXPECT_EQ(page->keyboardRow(), Row::allowed);
        EXPECT_EQ(ready, true);
    }
    {
        // No X11 display for the probe and no portal session.
        test::ScopedEnvironmentVariable display("DISPLAY", QByteArray());
        // The variables are emptied before the page is shown, because its first check runs as part
        // of show().
        test::ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", QByteArray());
        test::ScopedEnvironmentVariable session("XDG_SESSION_TYPE", QByteArray());
        show(PermissionsService::systemProbes());
        EXPECT_EQ(page->keyboardRow(), Row::denied);
        ASSERT_TRUE(page->keyboardNote());
        EXPECT_EQ(page->keyboardNote()->text(), KeyAccessGapText::sentence(KeyAccessGap::noDisplay));
        EXPECT_EQ(ready, true) << "keys this session cannot give do not hold up the first run";
    }
    {
        // A sound server that is not there yet, then starts at that address.
        test::PulseTestServer server;
        // Starting the server and then killing it gives an address where nothing answers for now,
        // which the page is pointed at below.
        server.kill();
        test::ScopedEnvironmentVariable pulse("PULSE_SERVER", server.address());
        show(PermissionsService::systemProbes());
        EXPECT_EQ(page->microphoneRow(), Row::denied);
        EXPECT_EQ(ready, false);

        server.restart();
        // The same page asks again, so the new answer must come from a fresh attempt to reach the
        // server and not from the earlier failure.
        page->microphoneAllow()->click();
        settle();
        EXPECT_EQ(page->microphoneRow(), Row::allowed);
        EXPECT_EQ(ready, true);
    }
}
