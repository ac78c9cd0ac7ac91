// The Configuration page with the real services behind it: the autostart
// entry in a temporary configuration folder, the microphone capture of a
// private PulseAudio server whose sources come and go, and the cue player
// heard back from that server's speaker.
#include "ui/settings/ConfigurationView.h"

#include "dictation/SystemSoundEffectPlayer.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseRecordStream.h"
#include "platform/audio/PulseSoundPlayer.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/PulseTestServer.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SpinUntil.h"
#include "ui/kit/KitComboBox.h"
#include "ui/kit/KitSwitch.h"
#include "ui/settings/ConfigurationModel.h"
#include "ui/settings/ConfigurationNote.h"
#include "ui/settings/SoundEffectsSection.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
PermissionsService::Probes quietProbes()
{
    return { [] { return true; }, [] { return true; }, [] { return true; }, [](SettingsPanel) {}, {},
        [](SettingsPanel) { return false; } };
}

// The permission probes of the caller are replaced. The view keeps using the services the inputs
// point to, so they have to be declared before it and outlive it.
std::unique_ptr<ConfigurationView> shownView(ConfigurationInputs inputs)
{
    inputs.permissionProbes = quietProbes();
    auto view = std::make_unique<ConfigurationView>(std::move(inputs));
    view->resize(780, 900);
    view->show();
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The wait matters since isVisible() is false for a widget whose
    // window is not shown.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}
} // namespace

TEST(ConfigurationLaunchAtLogin, TheAutostartEntryFollowsTheSwitchAndARefusalStaysExplained)
{
    QTemporaryDir config;
    // The variable is set before the service exists, so that the entry goes to the temporary
    // folder and not to the configuration of whoever runs the test.
    test::ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", config.path().toUtf8());
    LoginItemService service(QStringLiteral("/opt/Mivato/Mivato"));
    MemoryPreferenceStore store;
    ConfigurationInputs inputs;
    inputs.preferences = &store;
    inputs.loginItem = &service;
    auto view = shownView(std::move(inputs));
    KitSwitch* toggle = view->launchAtLoginSwitch();
    ConfigurationNote* failure = view->loginItemFailure();
    ASSERT_TRUE(toggle->isEnabled());
    EXPECT_FALSE(toggle->isChecked());

    // The entry is written within the click itself, so the file can be checked at once, without a
    // wait.
    toggle->click();
    EXPECT_TRUE(QFile::exists(service.entryPath()));
    EXPECT_FALSE(failure->isVisible());
    toggle->click();
    EXPECT_FALSE(QFile::exists(service.entryPath()));

    // A regular file where the autostart folder belongs.
    const QString folder = config.filePath(QStringLiteral("autostart"));
    // Switching on earlier created this folder. It has to go first, as a file cannot be opened for
    // writing under the name of a directory.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        // Opening for writing is enough to create the empty file, and the end of the block closes
        // it.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // The folder cannot be created while a file has its name, so enabling fails and the switch
    // must go back to off.
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(QFile::exists(service.entryPath()));
    ASSERT_TRUE(failure->isVisible());
    // The reason has to name the path, so that the user can find what is in the way.
    EXPECT_TRUE(failure->text().contains(folder)) << failure->text().toStdString();
    // The switch went back without a change of the user's: the reason stays.
    QTest::qWait(50);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(view->model().loginItemFailure(), failure->text());

    ASSERT_TRUE(QFile::remove(folder));
    // With the file gone the same click works again: the service creates the missing folder
    // itself, and the success takes the old reason away.
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(QFile::exists(service.entryPath()));
    EXPECT_FALSE(failure->isVisible());
}

TEST(ConfigurationDevices, SourcesThatComeAndGoShowInThePickerAndTheChoiceFollowsCapture)
{
    test::PulseTestServer server;
    auto client = std::make_shared<PulseClient>(server.address());
    MicrophoneCapture capture(client);
    auto listed = [&](const QString& uid) {
        const auto devices = capture.availableDevices();
        return std::any_of(devices.begin(), devices.end(), [&](const AudioInputDevice& d) { return d.uid == uid; });
    };
    // The client learns of the sources some time after connecting. Waiting for the known one means
    // that the view starts from a filled list.
    ASSERT_TRUE(test::spinUntil([&] { return listed(QStringLiteral("vmic")); }, 10s));

    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    ConfigurationInputs inputs;
    inputs.preferences = &store;
    inputs.availableDevices = [&] { return capture.availableDevices(); };
    inputs.currentDevice = [&] { return capture.currentDevice(); };
    // The preference is written before capture is told, so the choice is kept even when the second
    // call throws.
    inputs.selectDevice = [&](const std::optional<QString>& uid) {
        preferences.setInputDeviceUID(uid);
        capture.selectDevice(uid);
    };
    inputs.deviceListChanges = &capture;
    auto view = shownView(std::move(inputs));
    KitComboBox* picker = view->devicePicker();
    EXPECT_EQ(picker->currentIndex(), 0); // the system default

    // On success pactl prints the index of the loaded module. It is trimmed because the text is
    // passed back as an argument when the module is unloaded.
    const QString module = server
                               .pactl({ QStringLiteral("load-module"), QStringLiteral("module-virtual-source"),
                                   QStringLiteral("source_name=extra"), QStringLiteral("master=micfeed.monitor"),
                                   QStringLiteral("source_properties=device.description=Extra") })
                               .trimmed();
    // Nothing here refreshes the picker; it has to follow the change announced by capture.
    // findData gives -1 for as long as the row is missing.
    ASSERT_TRUE(test::spinUntil([&] { return picker->findData(QStringLiteral("extra")) >= 0; }, 10s));
    const int extra = picker->findData(QStringLiteral("extra"));
    // The group headers are rows of the picker too, so a device's place under its header can be
    // checked by comparing the two row numbers.
    const int virtualHeader = picker->findText(QStringLiteral("Virtual devices"));
    ASSERT_GE(virtualHeader, 0);
    EXPECT_GT(extra, virtualHeader);
    EXPECT_EQ(picker->itemText(extra), QStringLiteral("Extra"));

    // QComboBox sends activated for a choice of the user and not when code sets the index, so the
    // signal is emitted directly to stand for the user's pick.
    emit picker->activated(extra);
    EXPECT_EQ(store.string(PreferenceKey::inputDeviceUID), QStringLiteral("extra"));
    ASSERT_TRUE(capture.currentDevice());
    EXPECT_EQ(capture.currentDevice()->uid, QStringLiteral("extra"));
    EXPECT_EQ(view->recordingFromLine()->text(), QStringLiteral("Recording from Extra."));

    server.pactl({ QStringLiteral("unload-module"), module });
    ASSERT_TRUE(test::spinUntil([&] { return picker->findData(QStringLiteral("extra")) < 0; }, 10s));
    // A source that disappears is not a decision of the user, so the stored choice stays and can
    // apply again when the source returns.
    EXPECT_EQ(store.string(PreferenceKey::inputDeviceUID), QStringLiteral("extra"));
    // The stored choice has no row any more, and the picker shows no selection rather than
    // pretending that the default was chosen.
    EXPECT_EQ(picker->currentIndex(), -1);
    ASSERT_TRUE(capture.currentDevice());
    // Capture has moved to another source meanwhile, and the line below the picker names that one,
    // not the stored choice.
    EXPECT_NE(capture.currentDevice()->uid, QStringLiteral("extra"));
    EXPECT_EQ(
        view->recordingFromLine()->text(), QStringLiteral("Recording from %1.").arg(capture.currentDevice()->name));
}

namespace {
// The real player, counted.
class CountingPlayer : public SoundEffectPlaying {
public:
    explicit CountingPlayer(SoundEffectPlaying& inner)
        : inner_(inner)
    {
    }
    // The count rises before the cue is passed on, so it counts requests, including those that
    // turn out silent.
    void play(SoundCue cue) override
    {
        ++plays;
        inner_.play(cue);
    }
    int plays = 0;

private:
    // Not owned: the wrapped player has to outlive this one.
    SoundEffectPlaying& inner_;
};
} // namespace

TEST(ConfigurationSounds, StylesAreStoredAndHeardAndTheVolumeIsStoredWhenADragEnds)
{
    test::PulseTestServer server;
    auto client = std::make_shared<PulseClient>(server.address());
    ASSERT_TRUE(client->waitUntilReady(5));
    PulseSoundPlayer backend(client);
    MemoryPreferenceStore store;
    // play() carries just the cue, so style and volume have to reach the player through the
    // preferences. A new style must therefore be stored before its cue is played.
    SystemSoundEffectPlayer player(AppPreferences(store), backend);
    CountingPlayer counted(player);

    // Guards energy, which the stream's callback adds to while the test resets and reads it.
    std::mutex lock;
    double energy = 0;
    PulseRecordStream::Callbacks callbacks;
    // The samples are interleaved, so stepping by the channel count takes the first channel of
    // each frame. An incomplete frame at the end is left out: with two channels and five samples,
    // 0 and 2 are used and 4 is not. Squares cannot cancel out, so any sound raises the sum.
    callbacks.samples = [&](double, int64_t channels, const float* samples, std::size_t count) {
        std::lock_guard guard(lock);
        for (std::size_t i = 0; i + channels <= count; i += std::size_t(channels))
            energy += double(samples[i]) * samples[i];
    };
    QString error;
    auto monitor = PulseRecordStream::open(*client, "spk.monitor", callbacks, &error);
    ASSERT_TRUE(monitor) << error.toStdString();
    // The first wait lets the tail of an earlier sound run out before the sum is reset. Both waits
    // turn the event loop, which a plain sleep would not do.
    auto heardWhile = [&](const std::function<void()>& act) {
        QTest::qWait(300);
        {
            std::lock_guard guard(lock);
            energy = 0;
        }
        act();
        // The monitor of an idle null sink delivers late: give the cue time to come back.
        QTest::qWait(2000);
        std::lock_guard guard(lock);
        return energy;
    };

    ConfigurationInputs inputs;
    inputs.preferences = &store;
    inputs.sounds = &counted;
    auto view = shownView(std::move(inputs));
    SoundEffectsSection* sounds = view->sounds();
    QSlider* slider = sounds->volumeSlider();
    // The slider counts in thousandths, so the default volume of 0.7 stands at 700.
    EXPECT_EQ(slider->value(), 700);

    EXPECT_GT(heardWhile([&] { sounds->styleButton(int(SoundEffectStyle::classic))->click(); }), 1.0);
    EXPECT_EQ(store.string(PreferenceKey::soundEffects), QStringLiteral("classic"));
    EXPECT_EQ(counted.plays, 1);

    // Exact equality holds because a silent sink delivers zero samples; a single audible one would
    // make the sum positive.
    EXPECT_EQ(heardWhile([&] { sounds->styleButton(int(SoundEffectStyle::off))->click(); }), 0.0);
    EXPECT_EQ(store.string(PreferenceKey::soundEffects), QStringLiteral("off"));
    EXPECT_FALSE(sounds->volumeRow()->isEnabled());
    sounds->styleButton(int(SoundEffectStyle::simple))->click();
    EXPECT_TRUE(sounds->volumeRow()->isEnabled());
    // Counted afresh, as the clicks on the last two styles may have asked for cues of their own.
    const int before = counted.plays;

    // The slider's own drag: pressed, moved, released.
    slider->setSliderDown(true);
    slider->setSliderPosition(500);
    slider->setSliderPosition(300);
    // The key is still absent, not merely unchanged: until now the volume was the default, and the
    // positions passed during the drag must leave no trace.
    EXPECT_FALSE(store.value(QLatin1String(PreferenceKey::soundEffectVolume)));
    EXPECT_EQ(counted.plays, before);
    // Releasing stores the last position alone, 300 / 1000 = 0.3, and plays one cue at that
    // volume.
    slider->setSliderDown(false);
    EXPECT_EQ(store.number(PreferenceKey::soundEffectVolume), 0.3);
    EXPECT_EQ(counted.plays, before + 1);

    // A key press has no release to wait for, so the step is stored and heard at once: 300 - 50 =
    // 250, which is 0.25.
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(*store.number(PreferenceKey::soundEffectVolume), 0.25);
    EXPECT_EQ(counted.plays, before + 2);
    // The callback writes to local variables of this test, so the stream is ended while they still
    // exist.
    monitor->close();
}
