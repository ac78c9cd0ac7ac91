// The program's entry, in this order: the command line, the connection to
// the desktop, the single-instance guard, the app state, the composition root
// over the standard preference file, the application object (windows, tray,
// updates), the delegate link, the launch routing and the event loop.
// SIGTERM and SIGINT end the loop through the normal quit path, so every
// observer of the application's end runs; when the GUI thread does not get
// there in time, the quit watchdog ends the program anyway.
#include "app/AppDelegate.h"
#include "app/AppEnvironment.h"
#include "app/CommandLine.h"
#include "app/LaunchArguments.h"
#include "app/MivatoApp.h"
#include "app/ModelHubTestSeam.h"
#include "app/SingleInstanceGuard.h"
#include "app/SystemSupport.h"
#include "app/TranscribeService.h"
#include "app/WindowSystemStart.h"
#include "base/GuiThreadWatchdog.h"
#include "base/LocalFileName.h"
#include "base/Log.h"
#include "dictation/AppState.h"
#include "platform/desktop/NotificationCenter.h"
#include "platform/desktop/QuitSignals.h"
#include "settings/AppPreferences.h"
#include "settings/JsonFilePreferenceStore.h"
#include "speech/decoding/SupportedMediaTypes.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifndef MIVATO_VERSION
#define MIVATO_VERSION "0.0.0"
#endif

namespace {
constexpr int quitGraceMilliseconds = 5000;
// A copy given only files it cannot open ends with this status once another copy runs.
constexpr int refusedFilesStatus = 1;
constexpr int refusedNoticeWaitMilliseconds = 5000;
// A copy whose files the running copy did not all take ends with this status
// (it has said so on standard error), so a caller never mistakes it for success.
constexpr int notTakenStatus = 1;
} // namespace

int main(int argc, char** argv)
{
    // Answered before anything graphical exists: --help works without a
    // desktop, and a wrong option never starts (or reaches) a running copy.
    QStringList commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine.append(mivato::LocalFileName::decode(argv[i]));
    const mivato::CommandLine line = mivato::CommandLine::parse(commandLine);
    switch (line.action) {
    case mivato::CommandLine::Action::help:
        std::fputs(mivato::CommandLine::usageText().toLocal8Bit().constData(), stdout);
        return 0;
    case mivato::CommandLine::Action::version:
        std::fputs(mivato::CommandLine::versionText(QStringLiteral(MIVATO_VERSION)).toLocal8Bit().constData(), stdout);
        return 0;
    case mivato::CommandLine::Action::refuse:
        std::fputs((line.problem + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return mivato::CommandLine::refusedStatus;
    case mivato::CommandLine::Action::run:
        break;
    }
    const QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
    if (const auto missing = mivato::WindowSystemStart::missingDisplay(line.qtArguments, processEnvironment)) {
        std::fputs((*missing + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return mivato::WindowSystemStart::failedStatus;
    }
    std::optional<mivato::WindowSystemStart> starting(std::in_place, line.qtArguments, processEnvironment);
    QApplication app(argc, argv);
    starting.reset();
    const auto watchdog = mivato::GuiThreadWatchdog::installIfWanted();
    QApplication::setApplicationName(QStringLiteral("Mivato"));
    QApplication::setOrganizationDomain(QStringLiteral("mivato.app"));
    QApplication::setApplicationVersion(QStringLiteral(MIVATO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.mivato.Mivato"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Only media files are taken. Named files of which none is supported are
    // refused here, by the copy that was given them: on standard error for a
    // terminal and as a notice for a file manager, which has none.
    const QList<QUrl> named = mivato::LaunchArguments::openedURLs(line.files, QDir::currentPath(), line.pathsFrom);
    const QList<QUrl> supported
        = mivato::TranscribeService::supportedFiles(named, mivato::supportedMediaFileExtensions());
    const bool refused = !named.isEmpty() && supported.isEmpty();
    const QString refusal = mivato::TranscribeService::noSupportedFilesMessage();
    if (refused)
        std::fputs((refusal + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    mivato::NotificationCenter notices;

    // Before anything is built: a second copy hands its files over and ends here.
    mivato::SingleInstanceGuard guard;
    const mivato::SingleInstanceGuard::Result claim = guard.run(mivato::LaunchArguments::localFilePaths(supported),
        refused ? mivato::SingleInstanceGuard::HandOver::none : mivato::SingleInstanceGuard::HandOver::activate);
    if (claim == mivato::SingleInstanceGuard::Result::notTaken)
        return notTakenStatus;
    if (claim == mivato::SingleInstanceGuard::Result::yielded) {
        if (!refused)
            return 0;
        // The refused copy stays only until the notice is delivered, at most a few seconds.
        notices.post(QStringLiteral("Mivato"), refusal, [](const QString&) { QCoreApplication::quit(); });
        QTimer::singleShot(refusedNoticeWaitMilliseconds, &app, &QCoreApplication::quit);
        QApplication::exec();
        return refusedFilesStatus;
    }
    if (refused)
        notices.post(QStringLiteral("Mivato"), refusal, {});
    mivato::QuitSignals quitSignals;
    mivato::AppDelegate delegate(supported);
    guard.setReceiver([&delegate](const QList<QUrl>& files) { return delegate.openURLs(files); });

    mivato::AppState state;
    mivato::JsonFilePreferenceStore store;
    mivato::AppEnvironmentOptions environmentOptions;
    mivato::ModelHubTestSeam::apply(processEnvironment, environmentOptions);
    mivato::AppEnvironment environment(
        state, {}, {}, {}, {}, {}, mivato::AppPreferences(store), std::move(environmentOptions));
    mivato::MivatoApp application(state, environment,
        { .updateFeedURL = std::nullopt,
            .unsupportedSystemExplanation
            = [] { return mivato::explanation(mivato::checkSystemSupport(mivato::SystemFacts::current())); },
            .mainContent = {},
            .onboardingFlow = {} });
    // The hand-over brings the application forward; its files went to the delegate.
    QObject::connect(&guard, &mivato::SingleInstanceGuard::activationRequested, &application,
        [&application](const QList<QUrl>&) { application.windows().activate(); });
    delegate.setEnvironment(&environment);
    // Run on the quit watchdog's thread when the event loop is stuck: every
    // store's flush only waits for its own worker.
    quitSignals.setLastWrites([&environment, queue = environment.transcriptionQueue()] {
        if (queue)
            queue->flushSaves();
        environment.flushStores();
    });
    QTimer::singleShot(0, &application, &mivato::MivatoApp::routeLaunch);
    const int status = QApplication::exec();
    // From here the program ends within a bounded time, whatever the teardown does.
    quitSignals.loopEnded(status);
    qCInfo(mivato::log::environment).noquote() << "quitting with status" << status;
    environment.flushStores();
    // Quitting never waits without bound: background work that does not end
    // in time (a read that blocks) is left behind. Every store has already
    // written what it holds.
    if (!QThreadPool::globalInstance()->waitForDone(quitGraceMilliseconds)) {
        qCCritical(mivato::log::environment).noquote()
            << "background work did not end within 5 s of quitting — leaving without it";
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
