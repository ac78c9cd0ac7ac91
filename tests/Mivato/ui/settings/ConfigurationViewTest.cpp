// The Configuration page on real widgets over an in-memory preference store:
// the pickers and tiles write what the user chooses, the update controls
// follow the controller, and the shortcut rows store their bindings and tell
// the composition root when the global shortcuts must rest.
#include "ui/settings/ConfigurationView.h"

#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/SpinUntil.h"
#include "ui/kit/KitComboBox.h"
#include "ui/kit/KitSwitch.h"
#include "ui/settings/AppearanceOptionView.h"
#include "ui/settings/ConfigurationModel.h"
#include "ui/settings/ConfigurationNote.h"
#include "ui/settings/RecordingWindowOptionView.h"
#include "ui/settings/ShortcutRecorderView.h"
#include "ui/settings/ShortcutsSection.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Just the answer to canCheckForUpdates varies here. The setter and the check do nothing, since
// these tests look at the state of the controls.
class FakeUpdates : public UpdateChecking {
public:
    bool canCheck = true;
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override { }
    void checkForUpdates() override { }
    bool holdsRegularActivation() const override { return false; }
};

// The inputs capture the fixture itself, so a test can change its fields under a living view.
// Views are locals of the test bodies and are gone before the store and the recorded calls they
// write to.
class ConfigurationViewTest : public ::testing::Test {
protected:
    // The view is returned hidden; tests that look at visibility or focus call show() as well.
    // Views made in the same test share the store, so a later one starts from what an earlier one
    // wrote.
    std::unique_ptr<ConfigurationView> makeView()
    {
        ConfigurationInputs inputs;
        inputs.preferences = &store;
        // The stored bindings are read when the callback runs, so each event holds what a
        // re-binding would find at that moment. With nothing stored it ends in "null".
        inputs.onHotkeyChanged = [this] {
            events.push_back(QStringLiteral("hotkeys:")
                + QString::fromStdString(
                    store.value(QLatin1String(PreferenceKey::shortcutBindings)).value_or(nlohmann::json()).dump()));
        };
        inputs.onRecordingShortcutChanged = [this](bool on) { recording.push_back(on); };
        inputs.updates = [this] { return updates; };
        // Two probes read the fixture's fields on each call, so flipping a field changes the next
        // answer without a new view.
        inputs.permissionProbes = { [] { return true; }, [this] { return watchKeys; }, [] { return true; },
            [](SettingsPanel) {}, {}, [this](SettingsPanel) { return canOpenSettings; } };
        auto view = std::make_unique<ConfigurationView>(std::move(inputs));
        view->resize(780, 900);
        return view;
    }

    // A failing ASSERT leaves this helper and not the test that called it, so the test goes on
    // with its own checks.
    void show(ConfigurationView& view)
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Gives null for an action without a row. The callers dereference the result at once, so they
    // must ask for actions that the page lists.
    ShortcutRecorderView* row(ConfigurationView& view, ShortcutAction action)
    {
        for (ShortcutRecorderView* candidate : view.shortcuts()->rows()) {
            if (candidate->action() == action)
                return candidate;
        }
        return nullptr;
    }

    MemoryPreferenceStore store;
    FakeUpdates* updates = nullptr;
    bool watchKeys = true;
    bool canOpenSettings = true;
    std::vector<QString> events;
    std::vector<bool> recording;
};
} // namespace

TEST_F(ConfigurationViewTest, TheLanguagePickerStoresTheCodeAndAutoRemovesTheKey)
{
    auto view = makeView();
    KitComboBox* picker = view->languagePicker();
    EXPECT_EQ(picker->currentText(), QStringLiteral("Auto"));
    // Languages are listed under their own names, whatever the language of the interface, while
    // the store gets the short code.
    const int japanese = picker->findText(QStringLiteral("日本語"));
    ASSERT_GE(japanese, 0);
    emit picker->activated(japanese);
    EXPECT_EQ(store.string(PreferenceKey::interfaceLanguage), QStringLiteral("ja"));
    // Auto is stored as the absence of the key, so the value is removed and no word such as "auto"
    // is written.
    emit picker->activated(picker->findText(QStringLiteral("Auto")));
    EXPECT_FALSE(store.value(QLatin1String(PreferenceKey::interfaceLanguage)));

    // A change elsewhere shows in the picker.
    store.setString(QLatin1String(PreferenceKey::interfaceLanguage), QStringLiteral("ko"));
    // Changes from outside reach the model through the event loop, hence the wait here and none
    // after the user's own choices.
    ASSERT_TRUE(test::spinUntil([&] { return picker->currentText() == QStringLiteral("한국어"); }, 5s));
}

TEST_F(ConfigurationViewTest, TheRetentionPickerStoresTheChosenPeriod)
{
    auto view = makeView();
    KitComboBox* picker = view->retentionPicker();
    EXPECT_EQ(picker->currentText(), QStringLiteral("Forever"));
    emit picker->activated(picker->findText(QStringLiteral("1 week")));
    EXPECT_EQ(store.string(PreferenceKey::historyRetention), QStringLiteral("week"));
    // Emitting the signal does not move the combo box by itself, so this text shows that the view
    // was brought up to date after the choice was stored.
    EXPECT_EQ(picker->currentText(), QStringLiteral("1 week"));
}

TEST_F(ConfigurationViewTest, UpdateControlsAreDisabledWithoutAControllerAndTheButtonWhileACheckRuns)
{
    {
        auto view = makeView();
        show(*view);
        EXPECT_FALSE(view->checkForUpdatesButton()->isEnabled());
        EXPECT_FALSE(view->automaticUpdatesSwitch()->isEnabled());
        EXPECT_FALSE(view->automaticUpdatesSwitch()->isChecked());
        // The inputs name no login item service, which disables this switch in the same way.
        EXPECT_FALSE(view->launchAtLoginSwitch()->isEnabled());
    }
    FakeUpdates busy;
    busy.canCheck = false;
    // Set before the view is made, so that it has a controller from the start.
    updates = &busy;
    auto view = makeView();
    show(*view);
    EXPECT_FALSE(view->checkForUpdatesButton()->isEnabled());
    // A check that is running blocks another check, not the setting, so the switch stays usable
    // beside the disabled button.
    EXPECT_TRUE(view->automaticUpdatesSwitch()->isEnabled());
}

TEST_F(ConfigurationViewTest, TilesStoreTheChoiceAndFollowAChangeMadeElsewhere)
{
    auto view = makeView();
    show(*view);
    // Gives the first selected tile's name, or an empty string when none is selected, so a missing
    // selection fails the comparison.
    auto selectedTitle = [&] {
        for (AppearanceOptionView* tile : view->appearanceTiles()) {
            if (tile->isSelected())
                return tile->accessibleName();
        }
        return QString();
    };
    EXPECT_EQ(selectedTitle(), QStringLiteral("Dark"));
    EXPECT_EQ(view->appearanceTiles().front()->accessibleName(), QStringLiteral("Auto"));

    store.setString(QLatin1String(PreferenceKey::appearance), QStringLiteral("light"));
    ASSERT_TRUE(test::spinUntil([&] { return selectedTitle() == QStringLiteral("Light"); }, 5s));

    // Arrows move the focus only; Space chooses the focused tile.
    const auto& windows = view->recordingWindowTiles();
    windows[0]->setFocus();
    QTest::keyClick(windows[0], Qt::Key_Right);
    // The window's focus widget is asked because it is kept even when the window is not the active
    // one, whereas hasFocus() would depend on the desktop activating it.
    EXPECT_EQ(view->window()->focusWidget(), windows[1]);
    EXPECT_FALSE(store.value(QLatin1String(PreferenceKey::recordingWindow)));
    QTest::keyClick(windows[1], Qt::Key_Space);
    EXPECT_EQ(store.string(PreferenceKey::recordingWindow), QStringLiteral("mini"));
    // The tiles exclude each other: choosing one has to release the one chosen before.
    EXPECT_TRUE(windows[1]->isSelected());
    EXPECT_FALSE(windows[0]->isSelected());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(windows[1]);
    ASSERT_TRUE(accessible);
    // The chosen state must also reach assistive technology, not just the drawing.
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Mini"));

    // Clicking the chosen tile again keeps it chosen.
    QTest::mouseClick(windows[1], Qt::LeftButton);
    EXPECT_TRUE(windows[1]->isSelected());
}

TEST_F(ConfigurationViewTest, ARowStoresAllBindingsBeforeTheShortcutsAreBoundAgain)
{
    ShortcutBindings all;
    // Several actions are bound, with triggers of different kinds, so that a row which stored its
    // own binding alone would lose the others and fail the comparison.
    all.bindings = { { ShortcutAction::toggleRecording, ShortcutTrigger::modifier(54) },
        { ShortcutAction::cancelRecording, ShortcutTrigger::combination(53, 0) },
        { ShortcutAction::pushToTalk, ShortcutTrigger::modifier(61) },
        { ShortcutAction::mouse, ShortcutTrigger::mouseButton(3) },
        { ShortcutAction::translateDictation, ShortcutTrigger::combination(17, ShortcutTrigger::commandFlag) },
        { ShortcutAction::callRecording, ShortcutTrigger::combination(15, ShortcutTrigger::commandFlag) } };
    AppPreferences(store).setShortcutBindings(all);
    auto view = makeView();
    show(*view);

    // The row knows one action, yet the whole set is stored: what is written must be the old set
    // less this entry.
    row(*view, ShortcutAction::pushToTalk)->clearBinding();
    ShortcutBindings expected = all;
    // A cleared shortcut is a missing entry, not an entry with an empty trigger.
    expected.bindings.erase(ShortcutAction::pushToTalk);
    EXPECT_EQ(AppPreferences(store).shortcutBindings(), expected);
    ASSERT_EQ(events.size(), 1u);
    // What the re-binding read is what was stored.
    EXPECT_EQ(events.front(),
        QStringLiteral("hotkeys:")
            + QString::fromStdString(store.value(QLatin1String(PreferenceKey::shortcutBindings))->dump()));
    // Clearing needs no key press from the user, so the global shortcuts are not put to rest for
    // it.
    EXPECT_TRUE(recording.empty());
}

TEST_F(ConfigurationViewTest, RecordingRowsRestTheGlobalShortcutsUntilTheyFinish)
{
    auto view = makeView();
    show(*view);
    row(*view, ShortcutAction::pushToTalk)->startRecording();
    // The second row takes over while the first still records. Another true is reported with no
    // false between, so the shortcuts do not come back for a moment, and the receiver has to
    // accept a repeated true.
    row(*view, ShortcutAction::mouse)->startRecording();
    EXPECT_EQ(recording, (std::vector<bool> { true, true }));
    // Emptying the slot that the rows share ends the recording, whichever row held it.
    view->model().recordingSlot().set(std::nullopt);
    EXPECT_EQ(recording, (std::vector<bool> { true, true, false }));
}

TEST_F(ConfigurationViewTest, LeavingThePageGivesTheShortcutsBackOnlyWhenARowRecords)
{
    {
        auto view = makeView();
        show(*view);
    }
    // Without a recording nothing was put to rest, so destroying the page must not report a false.
    EXPECT_TRUE(recording.empty());
    {
        auto view = makeView();
        show(*view);
        row(*view, ShortcutAction::callRecording)->startRecording();
    }
    // The view was destroyed while the row still recorded. Without the final false the global
    // shortcuts would stay at rest after the page is gone.
    EXPECT_EQ(recording, (std::vector<bool> { true, false }));
    recording.clear();
    {
        // Hidden first, as the frame does when it swaps the section.
        auto view = makeView();
        show(*view);
        row(*view, ShortcutAction::callRecording)->startRecording();
        // Hiding and destroying could each give the shortcuts back; the two together must report a
        // single false.
        view->hide();
    }
    EXPECT_EQ(recording, (std::vector<bool> { true, false }));
}

TEST_F(ConfigurationViewTest, BindingsChangedElsewhereShowInTheRows)
{
    auto view = makeView();
    show(*view);
    ShortcutRecorderView* pushToTalk = row(*view, ShortcutAction::pushToTalk);
    // A row without a binding has no keycaps at all, which makes the pointer itself the sign to
    // wait for below.
    EXPECT_EQ(pushToTalk->keycaps(), nullptr);
    ShortcutBindings changed = ShortcutBindings::defaults();
    changed.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(61);
    AppPreferences(store).setShortcutBindings(changed);
    // The keycaps are asked for anew on each turn, since they come into being when the change
    // arrives.
    ASSERT_TRUE(test::spinUntil([&] { return pushToTalk->keycaps() != nullptr; }, 5s));
    EXPECT_TRUE(events.empty()); // shown, not stored again
}

TEST_F(ConfigurationViewTest, TheKeyboardWarningGoesOnceTheDesktopDeliversKeys)
{
    watchKeys = false;
    auto view = makeView();
    show(*view);
    ConfigurationNote* warning = view->shortcuts()->accessibilityWarning();
    // Until the first answer the state is unknown, and the warning shows.
    EXPECT_TRUE(warning->isVisible());
    // The first answer of the probes arrives later, so the wait separates the unknown state from a
    // real refusal. Both show the warning, and only the status tells them apart.
    ASSERT_TRUE(test::spinUntil(
        [&] { return view->model().permissions().accessibilityStatus() == PermissionStatus::denied; }, 5s));
    EXPECT_TRUE(warning->isVisible());
    // The text offers no way to the settings, even though canOpenSettings is true in this test.
    EXPECT_FALSE(warning->text().contains(QStringLiteral("Open Settings")));

    watchKeys = true;
    // Stands for the user coming back to the application, which makes the permissions be asked for
    // again. Changing the field alone would not be noticed.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(test::spinUntil([&] { return !warning->isVisible(); }, 5s));
    EXPECT_EQ(view->shortcuts()->backendNote(), nullptr);
}

TEST_F(ConfigurationViewTest, WithoutDevicesTheSoundSettingsAreOfferedWhenAToolCanOpenThem)
{
    for (bool tool : { true, false }) {
        // Set before the view is made, so each round begins with its own answer. The fixture hands
        // in no device list, which is what leaves the page without devices.
        canOpenSettings = tool;
        auto view = makeView();
        show(*view);
        EXPECT_TRUE(view->noDevicesText()->isVisible());
        EXPECT_FALSE(view->devicePicker()->isVisible());
        // The button depends on the tool, while the text above shows in both rounds: a button that
        // could open nothing is not offered.
        EXPECT_EQ(view->soundSettingsButton()->isVisible(), tool);
    }
}
