// The panel as the coordinator drives it: preferences read at each show,
// notices routed by the style of the last refresh, the connecting time kept,
// the level provider chosen by source, and Stop and Cancel.
#include "ui/panel/RecordingPanel.h"
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "ui/kit/KeycapView.h"
#include "ui/panel/ActivityIndicator.h"
#include "ui/panel/RecordingPanelModel.h"
#include "ui/panel/RecordingPanelView.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mivato;
using P = RecordingPanelPhase;
using Src = RecordingPanelSource;

namespace {
// Drives a panel through show, setPhase, showNotice and hide, then reads the outcome from its
// model, view and window. Model and panel are built on the first call of panel() or model(), so a
// test can write preferences before construction. The closures given to the model read the
// fixture's clock and count microphone readings; time moves only when a test assigns now.
class PanelFixture : public ::testing::Test {
protected:
    // A missing appearance counts as dark, so light is stored to give the tests a known start that
    // differs from that fallback.
    PanelFixture() { prefs.setAppearance(AppearanceSetting::light); }

    RecordingPanel& panel()
    {
        if (!panel_) {
            // The model comes first because the panel is constructed on a reference to it.
            model_ = std::make_unique<RecordingPanelModel>(
                [this] {
                    ++microphoneCalls;
                    return 0.1f;
                },
                store, [this] { return now; });
            panel_ = std::make_unique<RecordingPanel>(*model_);
        }
        return *panel_;
    }
    // Goes through panel(), so asking for the model also builds the panel.
    RecordingPanelModel& model() { return panel().model(); }

    MemoryPreferenceStore store;
    AppPreferences prefs { store };
    double now = 1000;
    int microphoneCalls = 0;
    // Declared after the store and before the panel: destruction runs backwards, so the panel goes
    // before its model and the model before the store.
    std::unique_ptr<RecordingPanelModel> model_;
    std::unique_ptr<RecordingPanel> panel_;
};
} // namespace

TEST_F(PanelFixture, ConstructionReadsHintsAndStyleButNotTheAppearance)
{
    // Must precede the first model() call, which constructs everything; the style below is then
    // known without any show.
    prefs.setRecordingWindow(RecordingWindowStyle::promo);
    EXPECT_EQ(model().style(), RecordingWindowStyle::promo);
    EXPECT_EQ(model().phase(), P::recording);
    EXPECT_EQ(model().colorScheme(), ColorScheme::light);
    // No bindings were stored, so the defaults apply.
    EXPECT_EQ(model().toggleTrigger(), ShortcutBindings::defaults().bindings.at(ShortcutAction::toggleRecording));
    EXPECT_EQ(model().cancelTrigger(), ShortcutBindings::defaults().bindings.at(ShortcutAction::cancelRecording));
    EXPECT_FALSE(panel().window()->isVisible());
}

TEST_F(PanelFixture, ShowingConnectingTwiceClearsTheNoticeAndKeepsTheFirstEntryTime)
{
    panel().show(P::connecting, Src::dictation);
    EXPECT_EQ(model().connectingEnteredAt(), 1000);
    panel().showNotice("Recording on “USB Mic” instead");
    now = 1002;
    // Already connecting, so the entry time stays 1000 and not 1002; otherwise a repeated show
    // would restart the grace period. The notice is cleared all the same.
    panel().show(P::connecting, Src::dictation);
    EXPECT_FALSE(model().notice());
    EXPECT_EQ(model().connectingEnteredAt(), 1000);

    panel().showNotice("again");
    panel().show(P::recording, Src::dictation);
    EXPECT_EQ(model().notice(), "again"); // only connecting clears it
    EXPECT_EQ(model().connectingEnteredAt(), 1000);
    panel().hide();
    EXPECT_EQ(model().notice(), "again");
    now = 1010;
    // The phase was recording before this, so connecting is entered anew and the time is taken
    // again.
    panel().show(P::connecting, Src::dictation);
    EXPECT_EQ(model().connectingEnteredAt(), 1010);
}

TEST_F(PanelFixture, NoticesFollowTheStyleOfTheLastRefresh)
{
    std::vector<QString> external;
    // The closure refers to a local, while the panel lives on in the fixture; it must not be
    // called once the test body has ended.
    panel().externalNotice = [&](const QString& text) { external.push_back(text); };
    panel().show(P::recording, Src::dictation); // classic
    prefs.setRecordingWindow(RecordingWindowStyle::mini); // changed while shown: applies at the next show
    panel().showNotice("first");
    EXPECT_EQ(model().notice(), "first");
    EXPECT_TRUE(external.empty());
    EXPECT_EQ(model().style(), RecordingWindowStyle::classic);

    panel().show(P::recording, Src::dictation);
    EXPECT_EQ(model().style(), RecordingWindowStyle::mini);
    EXPECT_EQ(panel().window()->size(), QSize(96, 44));
    panel().showNotice("second");
    // In the mini style the text goes to the external closure, and the model keeps its older
    // notice.
    EXPECT_EQ(model().notice(), "first");
    EXPECT_EQ(external, std::vector<QString> { "second" });

    panel().externalNotice = nullptr;
    // The style is still mini and no closure is set, so the text goes nowhere; it does not fall
    // back to the model.
    panel().showNotice("dropped");
    EXPECT_EQ(model().notice(), "first");
    EXPECT_EQ(external.size(), 1u);
}

TEST_F(PanelFixture, StylePreferenceUnknownIsClassicAndNoneStaysHidden)
{
    // Written to the store directly, since the typed setter cannot produce an unknown value.
    store.setString(PreferenceKey::recordingWindow, "big");
    panel().show(P::recording, Src::dictation);
    EXPECT_EQ(model().style(), RecordingWindowStyle::classic);
    EXPECT_EQ(panel().window()->width(), 280);
    EXPECT_TRUE(panel().window()->isVisible());

    prefs.setRecordingWindow(RecordingWindowStyle::none);
    // The window is visible from the show before; showing again with style none has to take it
    // down.
    panel().show(P::recording, Src::dictation);
    EXPECT_FALSE(panel().window()->isVisible());
    // A phase change updates the model but must not bring the hidden window up.
    panel().setPhase(P::processing);
    EXPECT_EQ(model().phase(), P::processing);
    EXPECT_FALSE(panel().window()->isVisible());
}

TEST_F(PanelFixture, AppearanceMissingOrUnknownIsDark)
{
    for (const char* stored : { "", "System", "Dark mode" }) {
        // The empty entry stands for a missing key. It needs a real removal, because the fixture
        // has stored light.
        if (*stored)
            store.setString(PreferenceKey::appearance, stored);
        else
            store.remove(PreferenceKey::appearance);
        panel().show(P::recording, Src::dictation);
        EXPECT_EQ(model().appearanceSetting(), AppearanceSetting::dark) << stored;
        EXPECT_EQ(colorSchemeOf(panel().window()), ColorScheme::dark) << stored;
    }
    prefs.setAppearance(AppearanceSetting::light);
    panel().show(P::recording, Src::dictation);
    EXPECT_EQ(colorSchemeOf(panel().window()), ColorScheme::light);
}

TEST_F(PanelFixture, ACallWithoutItsOwnBindingShowsNoStopHint)
{
    ShortcutBindings bindings = ShortcutBindings::defaults();
    bindings.bindings.erase(ShortcutAction::callRecording);
    prefs.setShortcutBindings(bindings);
    // Dictation takes its hint from the toggle binding, which is still there.
    panel().show(P::recording, Src::dictation);
    EXPECT_TRUE(model().toggleTrigger());
    EXPECT_NE(panel().view()->stopHint(), nullptr);

    // A call looks only at its own binding. Falling back to the toggle one would show a shortcut
    // that is not bound to calls.
    panel().show(P::recording, Src::call);
    EXPECT_FALSE(model().toggleTrigger());
    EXPECT_EQ(panel().view()->stopHint(), nullptr);

    bindings.bindings[ShortcutAction::callRecording] = ShortcutTrigger::combination(15, ShortcutTrigger::controlFlag);
    prefs.setShortcutBindings(bindings);
    panel().show(P::recording, Src::call);
    // The cast gives null for a missing hint as well as for another widget type, so the assertion
    // covers both.
    auto* hint = qobject_cast<KeycapView*>(panel().view()->stopHint());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->icons(), QStringList({ "Ctrl", "R" }));
}

TEST_F(PanelFixture, WaveformFollowsTheCallOnlyDuringACallWithItsOwnProvider)
{
    int callCalls = 0;
    panel().show(P::recording, Src::call); // no call provider yet: the microphone
    // grab() paints at once, and no events run in between, so the animation cannot add readings
    // and the counts are exact.
    panel().view()->waveform()->grab();
    EXPECT_EQ(microphoneCalls, 1);

    // Takes effect on the panel already showing, without another show.
    panel().updateCallLevelProvider([&] {
        ++callCalls;
        return 1.0f;
    });
    panel().view()->waveform()->grab();
    EXPECT_EQ(callCalls, 1);
    // Bar 4 of 10 at full level: 2.8 is 4 * 0.7, the phase is now * 6, and the bar stands 1/9 of
    // the half width from the middle, so its envelope is cos(1/9 * pi/2) = cos(pi/18).
    EXPECT_NEAR(panel().view()->waveform()->lastHeights()[4],
        4 + 18 * (0.65 + 0.35 * std::sin(2.8 + now * 6)) * std::cos(M_PI / 18), 1e-6);

    panel().show(P::recording, Src::dictation); // the call provider stays installed but is not used
    panel().view()->waveform()->grab();
    EXPECT_EQ(callCalls, 1);
    EXPECT_EQ(microphoneCalls, 2);
}

TEST_F(PanelFixture, StopAndCancelCallTheirClosuresAndDoNothingWhenUnset)
{
    panel().show(P::recording, Src::dictation);
    panel().view()->stopButton()->click(); // unset: nothing happens
    panel().view()->cancelButton()->click();
    int stops = 0, cancels = 0;
    // Set after the buttons exist, so a click must look the closure up at that moment and not keep
    // a copy from construction.
    model().onStop = [&] { ++stops; };
    model().onCancel = [&] { ++cancels; };
    panel().view()->stopButton()->click();
    panel().view()->cancelButton()->click();
    panel().view()->cancelButton()->click();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(cancels, 2);
}

TEST_F(PanelFixture, AnimatesOnlyWhileShownConnectingOrRecording)
{
    panel().show(P::connecting, Src::dictation);
    EXPECT_TRUE(panel().isAnimating());
    // Processing has no moving level or pending indicator time to follow, so the animation stops
    // although the panel stays shown.
    panel().setPhase(P::processing);
    EXPECT_FALSE(panel().isAnimating());
    panel().show(P::recording, Src::dictation);
    EXPECT_TRUE(panel().isAnimating());
    panel().hide();
    EXPECT_FALSE(panel().isAnimating());
}

TEST_F(PanelFixture, ConnectingShowsNothingDuringTheGracePeriod)
{
    panel().show(P::connecting, Src::dictation);
    auto* indicator = panel().view()->activity();
    ASSERT_NE(indicator, nullptr);
    // 0.1 after entry is inside the wait of 0.15, and 1000.2 is past it. The same widget answers
    // both times, so it reads the clock on each call.
    now = 1000.1;
    EXPECT_FALSE(static_cast<ActivityIndicator*>(indicator)->indicatorVisible());
    now = 1000.2;
    EXPECT_TRUE(static_cast<ActivityIndicator*>(indicator)->indicatorVisible());
}

TEST_F(PanelFixture, PanelIsPlacedOnThePointersScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    panel().show(P::recording, Src::dictation);
    const QRect area = screen->availableGeometry();
    // QRect's centre is rounded down: in an area 800 wide the panel starts at 260 and both centres
    // are 399.
    EXPECT_EQ(panel().window()->geometry().center().x(), area.center().x());
    // QRect::bottom() is the last row inside, so 1 is added on both sides to compare the real
    // edges.
    EXPECT_EQ(panel().window()->geometry().bottom() + 1, area.bottom() + 1 - 120);
}
