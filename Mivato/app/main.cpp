// The program's entry: the single-instance guard, the application object over
// the app state and the composition root, the launch routing and the event
// loop. SIGTERM and SIGINT end the loop through the normal quit path, so every
// observer of the application's end runs.
#include "app/AppEnvironment.h"
#include "app/MivatoApp.h"
#include "base/Log.h"
#include "dictation/AppState.h"
#include "platform/desktop/QuitSignals.h"
#include "settings/AppPreferences.h"
#include "settings/JsonFilePreferenceStore.h"

#include <QApplication>
#include <QTimer>

#ifndef MIVATO_VERSION
#define MIVATO_VERSION "0.0.0"
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mivato"));
    QApplication::setOrganizationDomain(QStringLiteral("mivato.app"));
    QApplication::setApplicationVersion(QStringLiteral(MIVATO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.mivato.Mivato"));
    QApplication::setQuitOnLastWindowClosed(false);
    mivato::QuitSignals quitSignals;

    mivato::AppState state;
    mivato::JsonFilePreferenceStore store;
    mivato::AppEnvironment environment(state, {}, {}, {}, {}, {}, mivato::AppPreferences(store));
    mivato::MivatoApp application(state, environment);
    QTimer::singleShot(0, &application, &mivato::MivatoApp::routeLaunch);
    const int status = QApplication::exec();
    qCInfo(mivato::log::environment).noquote() << "quitting with status" << status;
    return status;
}
