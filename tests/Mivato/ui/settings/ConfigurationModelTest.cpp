// The Configuration page's rules over an in-memory preference store: the
// starting values, the writes and what follows them, the keys read again
// when another part of the application changes them, and the drawing rules
// of the recording-window tiles.
#include "ui/settings/ConfigurationModel.h"

#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/SpinUntil.h"
#include "ui/settings/RecordingWindowOptionView.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// The initialiser is positional, so the order of these values has to match the members of Probes.
// The second probe captures watchKeys by copy, so its answer is fixed once the object is built.
PermissionsService::Probes quietProbes(bool watchKeys = true)
{
    return { [] { return true; }, [watchKeys] { return watchKeys; }, [] { return true; }, [](SettingsPanel) {}, {},
        [](SettingsPanel) { return false; } };
}

// The model gets a bare pointer to the store, so a test must declare the store before the model to
// have it destroyed after. Inputs not set here keep their defaults, and the cases without a login
// item or an update controller depend on that.
ConfigurationInputs inputsOver(PreferenceStore& store)
{
    ConfigurationInputs inputs;
    inputs.preferences = &store;
    inputs.permissionProbes = quietProbes();
    return inputs;
}

// The public fields serve both ways: a test sets them to steer the answers and reads them to see
// what the model wrote or asked for. They can change while a model holds the pointer.
class FakeUpdates : public UpdateChecking {
public:
    bool canCheck = true;
    bool automatic = false;
    int checks = 0;
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool enabled) override { automatic = enabled; }
    void checkForUpdates() override { ++checks; }
    bool holdsRegularActivation() const override { return false; }
};

// A null pointer or an empty volume means that the key is not written at all. That is a different
// case from a stored word nobody recognises, though both must end in the default.
struct Stored {
    const char* appearance;
    const char* window;
    const char* sound;
    std::optional<double> volume;
    const char* retention;
    const char* language;
};

// The language stays optional here because an absent or unknown code yields no language at all,
// where the other settings fall back to a concrete value.
struct Expected {
    AppearanceSetting appearance;
    RecordingWindowStyle window;
    SoundEffectStyle sound;
    double volume;
    HistoryRetention retention;
    std::optional<AppLanguage> language;
};
} // namespace

TEST(ConfigurationModel, StartsFromTheStoredValuesWithTheDefaultsForAbsentAndUnknownOnes)
{
    // The second row shows that words are matched exactly: "Light" and "EN" differ from known
    // values only in case and still count as unknown. The third shows the upper limit of the
    // volume, where a stored 1.8 comes out as 1.0, while 0.25 in the last row passes unchanged.
    const std::pair<Stored, Expected> cases[] = {
        { { nullptr, nullptr, nullptr, std::nullopt, nullptr, nullptr },
            { AppearanceSetting::dark, RecordingWindowStyle::classic, SoundEffectStyle::simple, 0.7,
                HistoryRetention::forever, std::nullopt } },
        { { "Light", "huge", "loud", std::nullopt, "decade", "EN" },
            { AppearanceSetting::dark, RecordingWindowStyle::classic, SoundEffectStyle::simple, 0.7,
                HistoryRetention::forever, std::nullopt } },
        { { "system", "none", "off", 1.8, "twoWeeks", "zh-Hans" },
            { AppearanceSetting::system, RecordingWindowStyle::none, SoundEffectStyle::off, 1.0,
                HistoryRetention::twoWeeks, AppLanguage::chineseSimplified } },
        { { "light", "promo", "classic", 0.25, "year", "ja" },
            { AppearanceSetting::light, RecordingWindowStyle::promo, SoundEffectStyle::classic, 0.25,
                HistoryRetention::year, AppLanguage::japanese } },
    };
    for (const auto& [stored, expected] : cases) {
        MemoryPreferenceStore store;
        auto put = [&](const char* key, const char* value) {
            if (value)
                store.setString(QLatin1String(key), QString::fromUtf8(value));
        };
        put(PreferenceKey::appearance, stored.appearance);
        put(PreferenceKey::recordingWindow, stored.window);
        put(PreferenceKey::soundEffects, stored.sound);
        put(PreferenceKey::historyRetention, stored.retention);
        put(PreferenceKey::interfaceLanguage, stored.language);
        if (stored.volume)
            store.setNumber(QLatin1String(PreferenceKey::soundEffectVolume), *stored.volume);

        // The store is filled before the model is built, so these values come from construction.
        // Later writes would arrive through the event loop, which this test does not turn.
        ConfigurationModel model(inputsOver(store));
        // The appearance differs in each row, so it is enough to name the row in a failure
        // message.
        SCOPED_TRACE(stored.appearance ? stored.appearance : "(absent)");
        EXPECT_EQ(model.appearance(), expected.appearance);
        EXPECT_EQ(model.recordingWindow(), expected.window);
        EXPECT_EQ(model.soundEffects(), expected.sound);
        EXPECT_DOUBLE_EQ(model.soundEffectVolume(), expected.volume);
        EXPECT_EQ(model.historyRetention(), expected.retention);
        EXPECT_EQ(model.interfaceLanguage(), expected.language);
        // No login item service was handed in, which has to read as switched off without counting
        // as a failure.
        EXPECT_FALSE(model.launchAtLogin());
        EXPECT_FALSE(model.loginItemFailure());
        EXPECT_FALSE(model.recordingSlot().action());
        EXPECT_EQ(model.bindings().value(), ShortcutBindings::defaults());
    }
}

TEST(ConfigurationModel, ARetentionIsStoredBeforeThePruneIsAskedForAndOnlyOnAChange)
{
    MemoryPreferenceStore store;
    ConfigurationInputs inputs = inputsOver(store);
    std::vector<std::optional<QString>> seenByPrune;
    // The callback reads the store at the moment it is called. Were the model to announce the
    // change before writing it, an empty value would be recorded here instead of "week".
    inputs.onHistoryRetentionChanged = [&] { seenByPrune.push_back(store.string(PreferenceKey::historyRetention)); };
    ConfigurationModel model(std::move(inputs));

    model.setHistoryRetention(HistoryRetention::week);
    // The same value again is no change, so the count below stays at one and no second prune is
    // asked for.
    model.setHistoryRetention(HistoryRetention::week);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(seenByPrune.size(), 1u);
    EXPECT_EQ(seenByPrune.front(), QStringLiteral("week"));
}

TEST(ConfigurationModel, UpdateControlsFollowTheController)
{
    MemoryPreferenceStore store;
    {
        ConfigurationModel model(inputsOver(store));
        EXPECT_EQ(model.updater(), nullptr);
        EXPECT_FALSE(model.canCheckForUpdates());
        EXPECT_FALSE(model.automaticUpdates());
        // Without a controller there is nowhere to keep the setting, so turning it on is ignored
        // and the getter still answers false.
        model.setAutomaticUpdates(true);
        EXPECT_FALSE(model.automaticUpdates());
        model.checkForUpdates(); // nothing to ask, nothing happens
    }
    FakeUpdates updates;
    updates.automatic = true;
    ConfigurationInputs inputs = inputsOver(store);
    inputs.updates = [&] { return &updates; };
    ConfigurationModel model(std::move(inputs));
    EXPECT_TRUE(model.automaticUpdates());
    // The write goes through to the controller's own flag; the next line looks at the fake and not
    // at the model for that reason.
    model.setAutomaticUpdates(false);
    EXPECT_FALSE(updates.automatic);
    model.checkForUpdates();
    EXPECT_EQ(updates.checks, 1);
    // The flag changes without any signal, so the model has to ask the controller when it is
    // called and cannot rely on an answer taken at construction.
    updates.canCheck = false;
    EXPECT_FALSE(model.canCheckForUpdates());
    EXPECT_NE(model.updateCheckCaption().indexOf(QStringLiteral("mivato.app")), -1);
}

TEST(ConfigurationModel, KeysChangedElsewhereAreReadAgainButTheSoundKeysAreNot)
{
    MemoryPreferenceStore store;
    ConfigurationModel model(inputsOver(store));
    int appearanceChanges = 0;
    QObject::connect(&model, &ConfigurationModel::appearanceChanged, [&] { ++appearanceChanges; });

    store.setString(QLatin1String(PreferenceKey::appearance), QStringLiteral("light"));
    store.setString(QLatin1String(PreferenceKey::recordingWindow), QStringLiteral("mini"));
    store.setString(QLatin1String(PreferenceKey::interfaceLanguage), QStringLiteral("de"));
    store.setString(QLatin1String(PreferenceKey::soundEffects), QStringLiteral("off"));
    ShortcutBindings bindings;
    // Push to talk has a binding here that the defaults lack. With bindings equal to the defaults,
    // the wait below would be over before any change had arrived.
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(61);
    AppPreferences(store).setShortcutBindings(bindings);
    // Queued to the GUI thread: nothing moves before the loop turns.
    EXPECT_EQ(model.appearance(), AppearanceSetting::dark);
    // The bindings were written last, so once they show, the notifications queued for the earlier
    // keys have had their turn too, and the checks below need no wait of their own.
    ASSERT_TRUE(test::spinUntil([&] { return model.bindings().value() == bindings; }, 5s));
    EXPECT_EQ(model.appearance(), AppearanceSetting::light);
    // Several keys changed, but just one of them was the appearance: the signal must not fire for
    // the others.
    EXPECT_EQ(appearanceChanges, 1);
    EXPECT_EQ(model.recordingWindow(), RecordingWindowStyle::mini);
    EXPECT_EQ(model.interfaceLanguage(), AppLanguage::german);
    // The store says "off" by now, yet the model keeps the value it started with.
    EXPECT_EQ(model.soundEffects(), SoundEffectStyle::simple);

    // Removing a key counts as a change as well, and leads back to the default.
    store.remove(QLatin1String(PreferenceKey::appearance));
    ASSERT_TRUE(test::spinUntil([&] { return model.appearance() == AppearanceSetting::dark; }, 5s));
}

TEST(ConfigurationModel, ADeviceChoiceThatCannotBeAppliedSaysWhyAndKeepsTheChoice)
{
    MemoryPreferenceStore store;
    ConfigurationInputs inputs = inputsOver(store);
    std::vector<std::optional<QString>> selected;
    // The choice is stored before the throw, which is how it survives the failure. An empty
    // optional compares unequal to "gone", so choosing the system default goes through.
    inputs.selectDevice = [&](const std::optional<QString>& uid) {
        selected.push_back(uid);
        AppPreferences(store).setInputDeviceUID(uid);
        if (uid == QStringLiteral("gone"))
            throw AudioCaptureError::deviceSelectionFailed(uid);
    };
    // The answer is the same whatever was chosen, so the resolved name checked below describes the
    // device in use and not the stored choice.
    inputs.currentDevice = [] {
        return AudioInputDevice { 1, QStringLiteral("vmic"), QStringLiteral("Mic"), true, 0 };
    };
    ConfigurationModel model(std::move(inputs));
    EXPECT_EQ(model.resolvedDeviceName(), QStringLiteral("Mic"));

    // chooseDevice has to catch the exception and turn it into a text; if it escaped, the test
    // would end here.
    model.chooseDevice(QStringLiteral("gone"));
    EXPECT_EQ(model.deviceUID(), QStringLiteral("gone"));
    ASSERT_TRUE(model.deviceFailure());
    EXPECT_FALSE(model.deviceFailure()->isEmpty());
    // A choice that succeeds also clears the reason left by the one before.
    model.chooseDevice(std::nullopt);
    EXPECT_FALSE(model.deviceFailure());
    EXPECT_EQ(selected, (std::vector<std::optional<QString>> { QStringLiteral("gone"), std::nullopt }));
}

TEST(RecordingWindowTiles, BarsArePeakedInTheMiddleAndSymmetric)
{
    struct Case {
        RecordingWindowStyle style;
        int bars;
        double outermost;
        double middle;
    };
    // A bar's height is tallest * (0.45 + 0.55 * cos(d * pi / 2)), d being its distance from the
    // centre as a share of the half width. Nine bars have one in the centre: d = 0 gives the full
    // 10, and the ends, d = 1, give 4.5. With six bars the centre lies at 2.5, so bar 3 has d =
    // 0.5 / 2.5 = 0.2 and reaches about 6.81 of 7; the ends have 3.15.
    const Case cases[] = {
        { RecordingWindowStyle::classic, 9, 4.5, 10 },
        { RecordingWindowStyle::mini, 6, 0.45 * 7, 7 * (0.45 + 0.55 * std::cos(0.5 / 2.5 * M_PI / 2)) },
        { RecordingWindowStyle::promo, 6, 0.45 * 7, 7 * (0.45 + 0.55 * std::cos(0.5 / 2.5 * M_PI / 2)) },
    };
    for (const Case& c : cases) {
        const auto pill = RecordingWindowOptionView::pill(c.style);
        ASSERT_TRUE(pill);
        const auto heights = RecordingWindowOptionView::barHeights(pill->bars, pill->tallest);
        ASSERT_EQ(int(heights.size()), c.bars);
        EXPECT_NEAR(heights.front(), c.outermost, 1e-9);
        EXPECT_NEAR(heights[heights.size() / 2], c.middle, 1e-9);
        for (std::size_t i = 0; i < heights.size(); ++i)
            EXPECT_NEAR(heights[i], heights[heights.size() - 1 - i], 1e-9);
    }
    // A single bar has a half width of zero, so the formula above would divide zero by zero. The
    // full height is expected instead.
    EXPECT_EQ(RecordingWindowOptionView::barHeights(1, 7), std::vector<qreal> { 7 });
    EXPECT_FALSE(RecordingWindowOptionView::pill(RecordingWindowStyle::none));
    // The pill is dereferenced without a check because the loop above has already asserted that
    // this style has one.
    EXPECT_TRUE(RecordingWindowOptionView::pill(RecordingWindowStyle::promo)->mark);
    EXPECT_FALSE(isCompact(RecordingWindowStyle::none));
    EXPECT_FALSE(isCompact(RecordingWindowStyle::classic));
    EXPECT_TRUE(isCompact(RecordingWindowStyle::mini));
    EXPECT_TRUE(isCompact(RecordingWindowStyle::promo));
}
