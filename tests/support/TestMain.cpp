// main() of the application's test executables: a Qt application object (so
// QCoro, timers and signals work), the test-host switch on, the GUI-thread
// watchdog when asked for, then GoogleTest.
#include "base/GuiThreadWatchdog.h"
#include "base/TestHost.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mivato::setTestHost(true);
    const auto watchdog = mivato::GuiThreadWatchdog::installIfWanted();
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
