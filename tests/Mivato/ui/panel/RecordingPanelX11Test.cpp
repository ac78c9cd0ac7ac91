// The panel on a real X server of its own: a focused probe window stands for
// the application the user dictates into, and it must keep the focus while the
// panel shows; real pointer clicks reach Stop and Cancel; style none maps nothing.
#include "support/PrivateXvfb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs the panel as a separate process on a private X server and observes it through its output
// lines and xdotool. The constructor starts the probe and waits for its ready line; showPanel then
// starts the panel and waits for its shown line, whose fields give the points to click. Later
// lines gather in panelLines_, which the waiting and counting methods share. Check ready() before
// anything else.
class XvfbDesktop {
public:
    XvfbDesktop()
    {
        probe_.setProcessEnvironment(environment());
        probe_.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_key_probe"), {});
        ready_ = waitForLine(probe_, probeLines_, "ready");
    }
    // Both processes are ended while the server still runs. A panel that was never started is no
    // problem: kill and the wait then have nothing to do.
    ~XvfbDesktop()
    {
        for (QProcess* p : { &panel_, &probe_ }) {
            p->kill();
            p->waitForFinished();
        }
    }

    bool ready() const { return ready_ && xvfb_.started(); }

    QProcessEnvironment environment() const { return xvfb_.environment(); }

    // Returns an empty string when the tool fails or times out as well as when a search finds
    // nothing.
    QString xdotool(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // Starts the panel process; returns its "shown …" line split into fields.
    QStringList showPanel(const QString& style)
    {
        panel_.setProcessEnvironment(environment());
        panel_.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_panel_probe"), { style });
        // An empty list after the timeout fails the caller's check of six fields.
        if (!waitForLine(panel_, panelLines_, "shown"))
            return {};
        for (const QString& line : panelLines_)
            if (line.startsWith("shown"))
                return line.split(' ');
        return {};
    }
    bool waitForPanelLine(const QString& text) { return waitForLine(panel_, panelLines_, text); }
    int panelLineCount(const QString& text)
    {
        // Picks up output that arrived since the last wait; count then compares whole lines, while
        // waitForLine compares only the start.
        readLines(panel_, panelLines_);
        return int(panelLines_.count(text));
    }

private:
    static void readLines(QProcess& process, QStringList& lines)
    {
        process.waitForReadyRead(5);
        // A line still missing its end stays in the process buffer for the next call.
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    }
    static bool waitForLine(QProcess& process, QStringList& lines, const QString& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            readLines(process, lines);
            // Searches all lines gathered so far, so one that arrived during an earlier wait is
            // found too.
            for (const QString& line : lines)
                if (line.startsWith(prefix))
                    return true;
            QCoreApplication::processEvents();
        }
        return false;
    }

    // Declared before the processes so that it is destroyed after them.
    mivato::test::PrivateXvfb xvfb_;
    QProcess probe_;
    QProcess panel_;
    QStringList probeLines_;
    QStringList panelLines_;
    bool ready_ = false;
};
} // namespace

TEST(RecordingPanelX11, ShowingThePanelLeavesTheFocusWithTheTargetAndClicksReachTheButtons)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready()) << "Xvfb or the probe window did not come up";
    const QString focusBefore = desktop.xdotool({ "getwindowfocus" });
    ASSERT_FALSE(focusBefore.isEmpty());

    const QStringList shown = desktop.showPanel("classic");
    ASSERT_EQ(shown.size(), 6) << shown.join(' ').toStdString();
    EXPECT_EQ(shown[1], "1");
    EXPECT_EQ(desktop.xdotool({ "getwindowfocus" }), focusBefore);
    // Unchanged focus would prove nothing if the panel had not appeared, so its window must be
    // found.
    EXPECT_FALSE(desktop.xdotool({ "search", "--onlyvisible", "--name", "Mivato recording panel" }).isEmpty());

    // With --sync the click waits until the pointer has moved.
    desktop.xdotool({ "mousemove", "--sync", shown[2], shown[3], "click", "1" });
    EXPECT_TRUE(desktop.waitForPanelLine("stop"));
    desktop.xdotool({ "mousemove", "--sync", shown[4], shown[5], "click", "1" });
    EXPECT_TRUE(desktop.waitForPanelLine("cancel"));
    // The cancel line has arrived by now, so a doubled stop would be counted.
    EXPECT_EQ(desktop.panelLineCount("stop"), 1);
    EXPECT_EQ(desktop.panelLineCount("cancel"), 1);
    // Clicking the panel does not take the focus either.
    EXPECT_EQ(desktop.xdotool({ "getwindowfocus" }), focusBefore);
}

TEST(RecordingPanelX11, StyleNoneMapsNoWindow)
{
    XvfbDesktop desktop;
    ASSERT_TRUE(desktop.ready()) << "Xvfb or the probe window did not come up";
    const QStringList shown = desktop.showPanel("none");
    ASSERT_EQ(shown.size(), 6);
    // The line still comes with all six fields, but its visible field is 0.
    EXPECT_EQ(shown[1], "0");
    EXPECT_TRUE(desktop.xdotool({ "search", "--onlyvisible", "--name", "Mivato recording panel" }).isEmpty());
}
