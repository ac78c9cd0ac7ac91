/*
 * Holds up the GUI thread on purpose and checks the two messages the watchdog logs, one during the
 * stall that names the event and its receiver, and one with the length once it is over.
 */
#include "base/GuiThreadWatchdog.h"
#include "support/LogCapture.h"
#include "support/SpinUntil.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Gives the first captured message with this beginning, or an empty string while there is none,
// which lets the waits below poll on isEmpty().
QString lineStarting(const test::LogCapture& log, const QString& start)
{
    for (const QString& message : log.messages(QStringLiteral("gui-stall")))
        if (message.startsWith(start))
            return message;
    return {};
}
} // namespace

TEST(GuiThreadWatchdogTest, LogsAStallWithTheEventBeingHandledAndThenItsLength)
{
    test::LogCapture log;
    GuiThreadWatchdog watchdog(100ms);
    QObject receiver;
    receiver.setObjectName(QStringLiteral("slow receiver"));
    // The handler holds the GUI thread until the watchdog has spoken: a stall
    // as long as the watcher needs, however busy the machine.
    QMetaObject::invokeMethod(
        &receiver,
        [&] { test::pollUntil([&] { return !lineStarting(log, "GUI thread stalled").isEmpty(); }, 30s, 5ms); },
        Qt::QueuedConnection);
    // This limit is longer than the 30 s of the handler, so the handler gives up first.
    ASSERT_TRUE(test::spinUntil([&] { return !lineStarting(log, "GUI thread stall ended after").isEmpty(); }, 40s));
    const QString stalled = lineStarting(log, "GUI thread stalled");
    EXPECT_TRUE(stalled.contains(QStringLiteral("handling MetaCall"))) << stalled.toStdString();
    EXPECT_TRUE(stalled.contains(QStringLiteral("to QObject \"slow receiver\""))) << stalled.toStdString();
}
