// The cue sounds: the choice of sound and volume against a scripted backend,
// and real playback into a private PulseAudio server's speaker, recorded
// back from its monitor.
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/SoundEffectStyle.h"
#include "dictation/SystemSoundEffectPlayer.h"
#include "platform/audio/PulseRecordStream.h"
#include "platform/audio/PulseSoundPlayer.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/PulseTestServer.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <mutex>

using namespace mivato;

namespace {
// Records what the player asks for instead of making sound. A clip carries its own name as its
// sample bytes, so play() can tell which sound it was given from the clip alone.
class ScriptedBackend : public SoundEffectBackend {
public:
    std::shared_ptr<const SoundClip> load(const QString& name) override
    {
        // Noted before the unreadable check, so failed attempts show up in loads too.
        loads.push_back(name);
        if (unreadable.count(name))
            return nullptr;
        auto clip = std::make_shared<SoundClip>();
        clip->sampleRate = 22050;
        clip->channels = 1;
        clip->pcm = name.toUtf8();
        return clip;
    }
    void play(const std::shared_ptr<const SoundClip>& clip, double volume) override
    {
        plays.push_back({ QString::fromUtf8(clip->pcm), volume, clip.get() });
    }

    struct Play {
        QString name;
        double volume;
        // Serves only to compare identity. It does not keep the clip alive, so it should not be
        // dereferenced later.
        const SoundClip* clip;
    };
    std::vector<QString> loads;
    std::vector<Play> plays;
    std::set<QString> unreadable;
};

class SoundEffectsTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    ScriptedBackend backend;
    // Members are built in the order of declaration, so the player must stay below the store and
    // backend it is made from.
    SystemSoundEffectPlayer player { AppPreferences(store), backend };

    std::vector<QString> playedNames() const
    {
        std::vector<QString> names;
        for (const auto& play : backend.plays)
            names.push_back(play.name);
        return names;
    }
};
} // namespace

TEST_F(SoundEffectsTest, StyleChoosesTheSoundOfEachCue)
{
    struct Case {
        std::optional<QString> stored;
        std::vector<QString> expected; // for start, then stop
    };
    // An unknown value such as "loud" falls back to the same sounds as a missing one. The simple
    // style plays its start sound for both cues.
    const Case cases[] = {
        { std::nullopt, { "simple-start", "simple-start" } },
        { "simple", { "simple-start", "simple-start" } },
        { "classic", { "classic-start", "classic-stop" } },
        { "loud", { "simple-start", "simple-start" } },
        { "off", {} },
    };
    for (const Case& c : cases) {
        // The store is shared by all cases, so a case without a value has to remove the one the
        // previous case left.
        if (c.stored)
            store.setString(PreferenceKey::soundEffects, *c.stored);
        else
            store.remove(PreferenceKey::soundEffects);
        backend.plays.clear();
        player.play(SoundCue::start);
        player.play(SoundCue::stop);
        EXPECT_EQ(playedNames(), c.expected) << c.stored.value_or("missing").toStdString();
    }
}

TEST_F(SoundEffectsTest, VolumeIsClampedAndReadAtEveryPlay)
{
    struct Case {
        std::optional<double> stored;
        double expected;
    };
    for (const Case& c : { Case { 1.5, 1.0 }, Case { -0.2, 0.0 }, Case { std::nullopt, 0.7 }, Case { 0.25, 0.25 } }) {
        // Stored raw, as another writer might have left it.
        if (c.stored)
            store.setValue(PreferenceKey::soundEffectVolume, *c.stored);
        else
            store.remove(PreferenceKey::soundEffectVolume);
        player.play(SoundCue::start);
        // back() needs at least one play. There is one because no style is stored here, and a
        // missing style is audible. One player serves all cases, so a volume remembered from the
        // first play would fail the second.
        EXPECT_DOUBLE_EQ(backend.plays.back().volume, c.expected);
    }
}

TEST_F(SoundEffectsTest, EachSoundIsLoadedOnceAndFailuresAreRetried)
{
    backend.unreadable.insert("classic-start");
    store.setString(PreferenceKey::soundEffects, "classic");
    // Both calls try the load and get null, so nothing is played and no failure is remembered.
    player.play(SoundCue::start);
    player.play(SoundCue::start);
    EXPECT_TRUE(backend.plays.empty());
    backend.unreadable.clear();
    // This third attempt succeeds and the next play reuses its clip, which gives three loads of
    // the start sound in total and one of the stop sound.
    player.play(SoundCue::start);
    player.play(SoundCue::start); // a second play restarts the same sound
    player.play(SoundCue::stop);
    player.play(SoundCue::stop);
    EXPECT_EQ(
        backend.loads, (std::vector<QString> { "classic-start", "classic-start", "classic-start", "classic-stop" }));
    // The checks below index four plays, so the test must stop here if there are fewer.
    ASSERT_EQ(backend.plays.size(), 4u);
    EXPECT_EQ(backend.plays[0].clip, backend.plays[1].clip);
    EXPECT_EQ(backend.plays[2].clip, backend.plays[3].clip);
}

TEST_F(SoundEffectsTest, ACallInProgressSilencesTheCues)
{
    bool calling = true;
    // The callback is asked at play time, so changing calling takes effect on the next cue.
    CallAwareSoundEffectPlayer cues(player, [&] { return calling; });
    cues.play(SoundCue::start);
    EXPECT_TRUE(backend.plays.empty());
    calling = false;
    cues.play(SoundCue::stop);
    EXPECT_EQ(playedNames(), std::vector<QString> { "simple-start" });
    // calling is false by now, so only this second condition can silence the cue, and the count
    // stays at 1.
    cues.setIsCallRecording([] { return true; });
    cues.play(SoundCue::start);
    EXPECT_EQ(backend.plays.size(), 1u);
}

TEST(SoundEffectStyle, RawValuesAndTitles)
{
    EXPECT_EQ(rawValue(SoundEffectStyle::classic), "classic");
    EXPECT_EQ(soundEffectStyleFromStored(QStringLiteral("off")), SoundEffectStyle::off);
    EXPECT_EQ(soundEffectStyleFromStored(std::nullopt), SoundEffectStyle::simple);
    EXPECT_EQ(title(SoundEffectStyle::simple), "Simple");
    EXPECT_EQ(title(SoundEffectStyle::off), "Off");
}

TEST(SoundClip, TheCompiledInCuesDecode)
{
    for (const char* name : { "simple-start", "classic-start", "classic-stop" }) {
        // The ":/" prefix reads from the resources built into the program, so a sound missing from
        // the build fails here.
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto clip = SoundClip::fromWav(file.readAll());
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->seconds(), 0.1) << name;
        // The playback test below relies on short cues too: it records for a fixed two seconds.
        EXPECT_LT(clip->seconds(), 0.5) << name;
    }
    EXPECT_FALSE(SoundClip::fromWav("RIFF\x04\0\0\0WAVE"));
    EXPECT_FALSE(SoundClip::fromWav("not a wav file"));
}

TEST(SoundEffectsOnPulseAudio, TheStartCueIsAudibleAtItsVolumeAndOffIsSilent)
{
    test::PulseTestServer server;
    auto client = std::make_shared<PulseClient>(server.address());
    ASSERT_TRUE(client->waitUntilReady(5));
    PulseSoundPlayer backend(client);
    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    SystemSoundEffectPlayer player(preferences, backend);

    std::mutex lock;
    std::vector<float> recorded;
    PulseRecordStream::Callbacks callbacks;
    // Samples come interleaved, and the first channel of each frame is kept. An incomplete frame
    // at the end is dropped: with 2 channels and 5 samples, those at 0 and 2 are taken.
    callbacks.samples = [&](double, int64_t channels, const float* samples, std::size_t count) {
        std::lock_guard guard(lock);
        for (std::size_t i = 0; i + channels <= count; i += std::size_t(channels))
            recorded.push_back(samples[i]);
    };
    QString error;
    // PulseAudio offers what a sink plays as a source named after it with ".monitor" added.
    auto monitor = PulseRecordStream::open(*client, "spk.monitor", callbacks, &error);
    ASSERT_TRUE(monitor) << error.toStdString();

    // The energy of what the speaker played while one start cue sounded.
    auto energyOfCue = [&](std::optional<QString> style, double volume) {
        // An empty style leaves the stored one alone, so the "off" measurement has to come last or
        // it would silence the others.
        if (style)
            preferences.setSoundEffects(*style);
        preferences.setSoundEffectVolume(volume);
        // Whatever still arrives from the previous cue during this wait is thrown away by the
        // clear below.
        QTest::qWait(200);
        {
            std::lock_guard guard(lock);
            recorded.clear();
        }
        player.play(SoundCue::start);
        // The monitor of an idle null sink delivers late: give the cue time to come back.
        QTest::qWait(2000);
        // Taken only after the wait, since holding it longer would block the callback that fills
        // recorded.
        std::lock_guard guard(lock);
        double sum = 0;
        for (float s : recorded)
            sum += double(s) * s;
        // The root makes the result grow in step with the volume: half the amplitude gives a
        // quarter of the sum and so half the result.
        return std::sqrt(sum);
    };
    const double full = energyOfCue(std::nullopt, 1.0);
    const double half = energyOfCue(std::nullopt, 0.5);
    const double off = energyOfCue(QStringLiteral("off"), 1.0);
    // Shows that sound arrived at all. With pure silence the ratio below would be 0/0.
    EXPECT_GT(full, 1.0);
    EXPECT_NEAR(half / full, 0.5, 0.05);
    EXPECT_EQ(off, 0.0);
    // The callback uses lock and recorded by reference, so the stream is ended while both still
    // exist.
    monitor->close();
}
