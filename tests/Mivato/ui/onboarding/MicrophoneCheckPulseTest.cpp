// The microphone check over the real capture on a PulseAudio server of the
// test's own, whose microphone "vmic" hears what is played into "micfeed":
// silence names the input after three seconds, a tone is heard at once.
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/PulseTestServer.h"
#include "support/SpinUntil.h"
#include "ui/onboarding/MicrophoneCheckModel.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// 16 kHz mono 16-bit PCM: a sine of `frequency` Hz, or silence for 0.
void writeWave(const QString& path, double seconds, double frequency)
{
    const int rate = 16000;
    const auto count = quint32(seconds * rate);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + count * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(count * 2);
    for (quint32 i = 0; i < count; ++i)
        out << qint16(frequency > 0 ? 12000 * std::sin(2 * M_PI * frequency * i / rate) : 0);
}

class MicrophoneCheckPulseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("MIVATO_TEST_ENV"))
            GTEST_SKIP() << "runs inside scripts/test-env.sh";
    }
    QTemporaryDir folder;
    test::PulseTestServer server;
    MemoryPreferenceStore store;
    std::shared_ptr<PulseClient> client = std::make_shared<PulseClient>(server.address());
    MicrophoneCapture capture { client };
};
} // namespace

TEST_F(MicrophoneCheckPulseTest, SilenceNamesTheInputAndAToneIsHeard)
{
    const QString silence = folder.filePath(QStringLiteral("silence.wav"));
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    writeWave(silence, 4, 0);
    writeWave(tone, 1, 440);

    // The app's connection is up long before onboarding asks for the microphone.
    ASSERT_TRUE(client->waitUntilReady(30));
    MicrophoneCheckModel check(capture, AppPreferences(store));
    check.loadInitialState();
    ASSERT_TRUE(test::spinUntil([&] { return check.hasSession(); }, 10s)) << check.status().text.toStdString();
    EXPECT_TRUE(capture.isReservedByProbe) << "dictation shortcuts are refused meanwhile";
    ASSERT_TRUE(check.device());
    EXPECT_EQ(check.device()->uid, QStringLiteral("vmic"));

    server.play(QStringLiteral("micfeed"), silence);
    // The check's own timer ticks twice a second; a loaded machine may bring the first samples late.
    EXPECT_TRUE(test::spinUntil(
        [&] {
            check.tick();
            return check.phase() == MicrophoneCheckModel::Phase::silentInput;
        },
        10s))
        << check.status().text.toStdString();
    EXPECT_TRUE(check.status().text.startsWith(QStringLiteral("“") + check.device()->name + QStringLiteral("” isn’t")))
        << check.status().text.toStdString();

    server.play(QStringLiteral("micfeed"), tone);
    EXPECT_TRUE(test::spinUntil([&] { return check.phase() == MicrophoneCheckModel::Phase::hearing; }, 10s));
    EXPECT_EQ(check.status().text, QStringLiteral("Mivato can hear you."));

    check.stopProbe();
    EXPECT_FALSE(capture.isReservedByProbe);
    EXPECT_FALSE(capture.isCapturing());
}
