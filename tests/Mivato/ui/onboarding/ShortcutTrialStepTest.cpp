// The try-out page over a scripted try-out: what it shows for each outcome,
// when it arms and disarms, and the desktop where keys cannot work.
#include "ui/onboarding/ShortcutTrialStepView.h"

#include "settings/MemoryPreferenceStore.h"
#include "settings/ShortcutBindings.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SpinUntil.h"
#include "ui/kit/KeycapView.h"
#include "ui/kit/SymbolTextLabel.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/onboarding/KeyAccessGapText.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/onboarding/OnboardingFlow.h"

#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Both key probes give the same answer and the microphone is always there. The gap is the missing
// portal even when `held` is true, so it has a meaning only for a page that finds the keys
// missing.
PermissionsService::Probes keys(bool held)
{
    return { [] { return true; }, [held] { return held; }, [held] { return held; }, [](SettingsPanel) {},
        [] { return KeyAccessGap::noShortcutsPortal; }, [](SettingsPanel) { return false; } };
}

// Try-outs armed and disarmed, as the shell would see them.
struct Shell {
    quint64 lastId = 0;
    // Entries stay after they are answered or cancelled, so the size counts the try-outs armed so
    // far in the test, over every page shown.
    std::vector<std::pair<quint64, ShortcutTrialStepView::TrialHandler>> armed;
    std::vector<quint64> cancelled;

    quint64 run(ShortcutTrialStepView::TrialHandler handler)
    {
        // The id is raised before it is used, so the first try-out gets 1 and an id of 0 is never
        // handed out.
        armed.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    // The latest try-out answers, from another thread as the pipeline may.
    void answer(const ShortcutTrialResult& result)
    {
        // Copied out of the list because the page may arm again in response, and a growing vector
        // moves its elements. At least one try-out must have been armed, since back() on an empty
        // vector is undefined.
        auto handler = armed.back().second;
        // The join holds the test's thread until the handler returns. A handler that waited for
        // that thread would block forever, so the page has to pass the result on and show it
        // later.
        std::thread([handler, result] { handler(result); }).join();
    }
};

class ShortcutTrialStepTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    // Has to outlive the page, which cancels a waiting try-out through it while being destroyed.
    // Members go in reverse order, so it stands before `page`.
    Shell shell;
    std::optional<bool> ready;
    std::unique_ptr<ShortcutTrialStepView> page;

    ShortcutTrialStepView& show(bool keysHeld = true) { return show(keys(keysHeld)); }
    ShortcutTrialStepView& show(PermissionsService::Probes probes)
    {
        page = std::make_unique<ShortcutTrialStepView>(ShortcutTrialStepView::Inputs { .preferences = preferences,
            .runTrial = [this](ShortcutTrialStepView::TrialHandler h) { return shell.run(std::move(h)); },
            .cancelTrial = [this](quint64 id) { shell.cancelled.push_back(id); },
            .setReady = [this](bool r) { ready = r; },
            .probes = std::move(probes) });
        page->resize(444, 440);
        page->show();
        // A page ends its start in one of two ways, armed or with a text saying why keys cannot
        // work, and either one ends the wait. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        EXPECT_TRUE(test::spinUntil([&] { return page->isArmed() || page->unavailableText(); }, 10s));
        return *page;
    }
    void answer(const ShortcutTrialResult& result)
    {
        // The state is noted before the answer is sent, and any one difference counts as its
        // arrival. Three signs are needed: the same failure twice in a row changes neither failure
        // nor text, so only the arm count would show it.
        const int before = page->armCount();
        const auto failure = page->failure();
        const auto text = page->recognisedText();
        shell.answer(result);
        EXPECT_TRUE(test::spinUntil(
            [&] { return page->failure() != failure || page->recognisedText() != text || page->armCount() != before; },
            5s));
    }
};
} // namespace

TEST_F(ShortcutTrialStepTest, EachOutcomeShowsItsTextAndReadiness)
{
    show();
    EXPECT_EQ(page->wordsLabel()->text(), QStringLiteral("Your words will appear here."));
    EXPECT_EQ(static_cast<ThemedLabel*>(page->wordsLabel())->tone(), MivatoTheme::SemanticTone::tertiary);
    EXPECT_TRUE(page->failureLabel()->isHidden());

    const struct {
        ShortcutTrialFailure failure;
        const char* text;
    } failures[] = {
        { ShortcutTrialFailure::tooShort, "That was too short. Tap the shortcut, say something, then tap it again." },
        { ShortcutTrialFailure::silence,
            "Nothing was recognised. Check that the right microphone is selected and try again." },
        { ShortcutTrialFailure::microphoneUnavailable,
            "Mivato couldn’t open the microphone. Go back a step and check the permission." },
        { ShortcutTrialFailure::engineNotReady,
            "The speech model isn’t ready yet. Go back a step and finish the download." },
    };
    for (const auto& f : failures) {
        // Handed straight to the page on the test's own thread, so the result can be checked at
        // once, without the waiting that answer() does.
        page->receive(f.failure);
        EXPECT_FALSE(page->failureLabel()->isHidden());
        EXPECT_EQ(page->failureLabel()->label()->text(), QString::fromUtf8(f.text));
        // Passes for false and for no report at all; what matters is that a failure never makes
        // the step ready.
        EXPECT_NE(ready, true);
    }

    // Blank text shows but is not a success.
    answer(QStringLiteral("  \n "));
    // The text is shown exactly as it came, with its spaces and line break. Blankness matters only
    // for success: the tone changes to normal, but the step stays not ready.
    EXPECT_EQ(page->wordsLabel()->text(), QStringLiteral("  \n "));
    EXPECT_EQ(static_cast<ThemedLabel*>(page->wordsLabel())->tone(), MivatoTheme::SemanticTone::normal);
    EXPECT_TRUE(page->successLabel()->isHidden());
    EXPECT_EQ(ready, false);

    page->receive(QStringLiteral("Hello world."));
    EXPECT_EQ(page->wordsLabel()->text(), QStringLiteral("Hello world."));
    EXPECT_FALSE(page->successLabel()->isHidden());
    EXPECT_TRUE(page->failureLabel()->isHidden());
    EXPECT_EQ(ready, true);
    page->receive(ShortcutTrialFailure::tooShort); // the box keeps its text
    EXPECT_EQ(page->wordsLabel()->text(), QStringLiteral("Hello world."));
}

TEST_F(ShortcutTrialStepTest, TheInstructionShowsTheBoundKeyOrSaysItIsUnassigned)
{
    show();
    const auto* caps = page->instruction()->findChild<KeycapView*>();
    ASSERT_TRUE(caps);
    EXPECT_EQ(caps->size(), KeycapView::Size::inline_);
    EXPECT_FALSE(caps->accessibleName().isEmpty());
    // The spoken name is built from the icons in order, so two icons A and B would read as "A +
    // B".
    EXPECT_EQ(caps->accessibleName(), caps->icons().join(QStringLiteral(" + ")));
    const auto labels = page->instruction()->findChildren<QLabel*>();
    // Exactly two labels, the words before and after the keycap. The count is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Tap"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("once, say something, then tap it again."));

    ShortcutBindings bindings = preferences.shortcutBindings();
    bindings.bindings.erase(ShortcutAction::toggleRecording);
    preferences.setShortcutBindings(bindings);
    // A new page is built so that the instruction is made from the changed bindings.
    show();
    // With no key bound the instruction is itself a plain label and not a row holding a keycap, so
    // this cast gives null if the row is still there.
    auto* unassigned = qobject_cast<QLabel*>(page->instruction());
    ASSERT_TRUE(unassigned);
    EXPECT_EQ(unassigned->text(),
        QStringLiteral("Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it."));
    EXPECT_TRUE(page->isArmed()) << "another shortcut may still fill the box";
}

TEST_F(ShortcutTrialStepTest, AFailureThatInvitesAnotherAttemptArmsAgainButEngineNotReadyWaits)
{
    show();
    ASSERT_EQ(shell.armed.size(), 1u);
    // One try-out is armed by show() and one more after each of these three failures, which makes
    // the 4 expected further down.
    for (const auto failure : { ShortcutTrialFailure::tooShort, ShortcutTrialFailure::silence,
             ShortcutTrialFailure::microphoneUnavailable }) {
        const std::size_t before = shell.armed.size();
        answer(failure);
        EXPECT_EQ(shell.armed.size(), before + 1) << "the next attempt comes back here too";
        EXPECT_TRUE(page->isArmed());
    }
    answer(ShortcutTrialFailure::engineNotReady);
    // Gives a queued attempt to arm again the chance to run; without it the count could be read
    // too early and look right.
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.armed.size(), 4u);
    EXPECT_FALSE(page->isArmed());

    // The next showing arms again, with a clear box.
    show();
    // The shell is kept between pages, so the new page's try-out is the fifth.
    EXPECT_EQ(shell.armed.size(), 5u);
    EXPECT_FALSE(page->failure());
    EXPECT_FALSE(page->recognisedText());
}

TEST_F(ShortcutTrialStepTest, AWaitingTryOutIsDisarmedWhenThePageGoesOrTheFlowCompletes)
{
    show();
    page.reset();
    // The first try-out got id 1 and was never answered, so destroying its page cancels it.
    EXPECT_EQ(shell.cancelled, std::vector<quint64> { 1 });

    // Answered try-outs are not cancelled again.
    show();
    answer(QStringLiteral("done"));
    page.reset();
    // The second try-out, id 2, was answered with text. It is neither cancelled nor followed by a
    // new one, which leaves the list at 1 alone.
    EXPECT_EQ(shell.cancelled, std::vector<quint64> { 1 });

    // Saved before the container is built, so that the container opens directly on the try-out
    // page.
    preferences.setOnboardingStage(OnboardingStage::shortcut);
    OnboardingContainerView container({ .preferences = preferences,
        .runTrial = [this](ShortcutTrialStepView::TrialHandler h) { return shell.run(std::move(h)); },
        .cancelTrial = [this](quint64 id) { shell.cancelled.push_back(id); },
        .probes = keys(true) });
    container.show();
    ASSERT_TRUE(test::spinUntil([&] { return shell.armed.size() == 3u; }, 10s));
    // The shortcut stage is the last one, so this completes the run. Try-out 3 is still waiting
    // and must be cancelled by that alone; the list is checked while the container still exists,
    // so its destruction cannot be what did it.
    container.flow().advance();
    EXPECT_TRUE(preferences.onboardingCompleted());
    EXPECT_EQ(shell.cancelled, (std::vector<quint64> { 1, 3 }));
}

TEST_F(ShortcutTrialStepTest, WhereKeysCannotWorkItSaysWhyArmsNothingAndLetsTheRunEnd)
{
    show(false);
    // show() has returned because the page gave its reason, so by now the page has decided and the
    // empty list is not just an early look.
    EXPECT_TRUE(shell.armed.empty());
    EXPECT_EQ(page->unavailableText(), KeyAccessGapText::sentence(KeyAccessGap::noShortcutsPortal));
    // Ready without any try-out: no words can ever arrive here, and a step that waited for them
    // would keep the user from finishing.
    EXPECT_EQ(ready, true);
    EXPECT_FALSE(page->wordsBox()->isVisible());
}

TEST_F(ShortcutTrialStepTest, WithoutAnX11DisplayOrPortalTheTestDesktopArmsNothing)
{
    if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
        GTEST_SKIP() << "runs inside scripts/test-env.sh";
    test::ScopedEnvironmentVariable display("DISPLAY", QByteArray());
    test::ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", QByteArray());
    test::ScopedEnvironmentVariable session("XDG_SESSION_TYPE", QByteArray());
    show(PermissionsService::systemProbes());
    EXPECT_TRUE(shell.armed.empty());
    // Display and portal are both missing here, and the sentence shown is the one for the display.
    EXPECT_EQ(page->unavailableText(), KeyAccessGapText::sentence(KeyAccessGap::noDisplay));
    EXPECT_EQ(ready, true);
}
