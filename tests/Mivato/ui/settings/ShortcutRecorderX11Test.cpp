// The recorder on a real X server of its own: keys pressed through XTEST reach
// a row in a real window as X delivers them, keysyms and modifier state
// included, so left and right keys are told apart as the user's would be.
#include "support/PrivateXvfb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {
class RecorderOnX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.started()) << "Xvfb did not start";
        probe.setProcessEnvironment(xvfb.environment());
        probe.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_recorder_probe"), {});
        ASSERT_TRUE(waitForCount(QStringLiteral("recording"), 1)) << "the probe window did not come up";
    }
    void TearDown() override
    {
        probe.kill();
        probe.waitForFinished();
    }

    void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(xvfb.environment());
        process.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            probe.waitForReadyRead(20);
            while (probe.canReadLine())
                lines.append(QString::fromUtf8(probe.readLine()).trimmed());
            if (done())
                return true;
            QCoreApplication::processEvents();
        }
        return false;
    }
    bool waitForCount(const QString& line, qsizetype count)
    {
        return waitFor([&] { return lines.count(line) >= count; });
    }

    mivato::test::PrivateXvfb xvfb;
    QProcess probe;
    QStringList lines;
};
} // namespace

TEST_F(RecorderOnX11, ACombinationAndALoneRightSuperAreRecordedAsTheUserPressesThem)
{
    xdotool({ "key", "super+shift+k" });
    ASSERT_TRUE(waitForCount(QStringLiteral("assigned {\"combination\":{\"keyCode\":40,\"modifiers\":1179648}}"), 1))
        << lines.join(" | ").toStdString();
    // The releases after the assignment reach the window as usual; the next
    // attempt starts once they are through.
    ASSERT_TRUE(waitFor([&] { return lines.filter(QStringLiteral("key release")).size() >= 3; }))
        << lines.join(" | ").toStdString();
    probe.write("record\n");
    ASSERT_TRUE(waitForCount(QStringLiteral("recording"), 2));

    // Held alone, right Super records nothing until it is let go. It goes by
    // its keycode (RWIN on the evdev keymap Xvfb loads): asked for the keysym,
    // xdotool holds left Super around it, as if the user pressed both.
    xdotool({ "keydown", "134" });
    xdotool({ "keyup", "134" });
    ASSERT_TRUE(waitForCount(QStringLiteral("assigned {\"modifier\":{\"keyCode\":54}}"), 1))
        << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("assigned")).size(), 2) << lines.join(" | ").toStdString();
    // No press got past the row, and nothing reached the focused line edit.
    EXPECT_TRUE(lines.filter(QStringLiteral("key press")).isEmpty()) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("field")).isEmpty()) << lines.join(" | ").toStdString();
}
