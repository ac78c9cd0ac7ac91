/*
 * Joins the application's state and environment to what a person sees: the windows, the tray icon,
 * update checks and the first-run flow. The constructor wires these together, and routeLaunch then
 * opens the first window. Opened files wait in the environment's pending list; a change there
 * opens the main window, whose content reads the list through the callbacks from mainWindowInputs.
 * Finishing onboarding stores a flag that sends later launches straight to the main window. State
 * and environment are held by reference, so both must outlive this object and its windows.
 */
#include "app/MivatoApp.h"

#include "app/AppEnvironment.h"
#include "app/AppcastUpdateChecker.h"
#include "app/BuildNumber.h"
#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "calls/CallRecordingAssembly.h"
#include "common/MCPYouTubeAvailability.h"
#include "dictation/CallAwareSoundEffectPlayer.h"
#include "dictation/DictationCoordinator.h"
#include "history/FileTranscriptStore.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "speech/models/ModelStore.h"
#include "ui/MainWindowShell.h"
#include "ui/MainWindowView.h"
#include "ui/UnsupportedSystemView.h"
#include "ui/onboarding/AboutView.h"
#include "ui/onboarding/OnboardingContainerView.h"
#include "ui/panel/AdaptiveColorScheme.h"
#include "ui/panel/LanguageHost.h"
#include "ui/panel/SystemDarkness.h"

#include <QApplication>
#include <QFileDialog>
#include <QVBoxLayout>

namespace mivato {
namespace {
// Detached main-thread work: the tasks run on by themselves once started.
QCoro::Task<void> startDictation(QPointer<AppEnvironment> environment)
{
    // The pointer is a by-value parameter, so the coroutine's own frame holds it across
    // suspension. A null one ends the task before anything starts.
    if (!environment)
        co_return;
    auto task = environment->startDictation();
    co_await task;
}

QCoro::Task<void> finishDictation(QPointer<DictationCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    auto task = coordinator->finishSession();
    co_await task;
}

QCoro::Task<ModelSwitchOutcome> switchModel(QPointer<AppEnvironment> environment, ModelDescriptor descriptor)
{
    // Unlike the two tasks above, this one has a result the caller waits for, so a missing
    // environment is reported as a failed switch.
    if (!environment)
        co_return ModelSwitchOutcome::prepareFailed(Localized::string("The model folder is not available."));
    auto task = environment->switchModel(std::move(descriptor));
    co_return co_await task;
}
} // namespace

// The update controller does not exist yet while windows_ is being initialised, so the windows get
// a function that fetches it instead of a pointer. The factories capture this and depend on
// members that the body fills in.
MivatoApp::MivatoApp(AppState& state, AppEnvironment& environment, Options options, QObject* parent)
    : QObject(parent)
    , state_(state)
    , environment_(environment)
    , options_(std::move(options))
    , windows_(state,
          { .main = [this] { return makeMainWindow(); },
              .onboarding = [this] { return makeOnboardingWindow(); },
              .updates = [this] { return updates(); } })
{
    // Under a test host updates_ stays null, so whatever uses it has to check first.
    if (!isTestHost()) {
        SoftwareUpdateController::Configuration configuration;
        if (options_.updateFeedURL)
            configuration.checker.feedURL = *options_.updateFeedURL;
        // The check holds the state strongly: both live for the whole process.
        updates_ = std::make_unique<SoftwareUpdateController>(
            [&state] { return !state.openWindows().isEmpty(); }, environment.preferences().store(), configuration);
    }
    // The tray's callbacks hold QPointers, which turn null when the object is destroyed, so a late
    // click finds nothing instead of a dangling pointer.
    QPointer<AppEnvironment> weakEnvironment(&environment);
    const QPointer<CallRecordingCoordinator> calls(environment.callRecording());
    tray_ = std::make_unique<MenuBarExtra>(state, callRecordingIsActive(calls),
        MenuBarMenu::Sources {
            .isDictationRecording = [&state] { return state.recordingState() == RecordingState::recording; },
            .isCallRecording = callRecordingIsActive(calls),
            .updates = [this] { return updates(); },
            .stopRecording =
                [weakEnvironment] {
                    if (!weakEnvironment || !weakEnvironment->coordinator())
                        return;
                    auto task = finishDictation(weakEnvironment->coordinator());
                    Q_UNUSED(task);
                },
            .stopCallRecording =
                [calls] {
                    // The menu may have been opened before the call ended, so the recording is
                    // asked again at the click.
                    if (calls && calls->isRecording())
                        calls->stopRecording();
                },
            .openMainWindow = [this] { windows_.open(AppWindow::main); },
            .quit = [] { QCoreApplication::quit(); },
        });
    // The tray itself listens only to the dictation state; this connection is what redraws its
    // icon and menu items when a call recording starts or ends.
    if (calls)
        connect(calls, &CallRecordingCoordinator::isRecordingChanged, tray_.get(), &MenuBarExtra::refresh);
    // The tray's texts follow the interface language; the store may report from any thread.
    connect(&environment.preferences().store(), &PreferenceStore::changed, tray_.get(), &MenuBarExtra::refresh,
        Qt::QueuedConnection);
    connect(&environment, &AppEnvironment::pendingFileURLsChanged, this, &MivatoApp::showPendingFiles);
    // An update prompt brings itself forward; activation raises our windows
    // that are open and opens none.
    ApplicationActivation::shared().setActivationHandler([this] {
        for (AppWindow which : allAppWindows) {
            QWidget* window = windows_.window(which);
            if (window && window->isVisible()) {
                window->raise();
                window->activateWindow();
            }
        }
    });
}

MivatoApp::~MivatoApp()
{
    // The handler captures this, while the shared ApplicationActivation is not owned here. Left in
    // place, it would let a later activation reach a destroyed object.
    ApplicationActivation::shared().setActivationHandler({});
}

// Takes effect once per object. A completed onboarding leads to the main window and starts
// dictation; otherwise only onboarding opens, and finishOnboarding does the rest later.
void MivatoApp::routeLaunch()
{
    if (hasRoutedLaunch_)
        return;
    // Set before any window opens, so a call that arrives meanwhile returns at once.
    hasRoutedLaunch_ = true;
    if (environment_.preferences().onboardingCompleted()) {
        windows_.open(AppWindow::main);
        auto task = startDictation(&environment_);
        Q_UNUSED(task);
    } else {
        windows_.open(AppWindow::onboarding);
    }
    // Files that were pending before the constructor connected the signal triggered nothing, so
    // they are looked for here. If there are some, the main window opens even beside onboarding.
    showPendingFiles();
}

// Opens the window without touching the list; taking the files out is left to the window's
// onPendingFileURLsConsumed callback.
void MivatoApp::showPendingFiles()
{
    if (!environment_.pendingFileURLs().isEmpty())
        windows_.open(AppWindow::main);
}

void MivatoApp::checkForUpdates()
{
    if (updates_)
        updates_->checkForUpdates();
}

void MivatoApp::chooseFilesToTranscribe()
{
    QFileDialog dialog(windows_.window(AppWindow::main), Localized::string("Transcribe"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(mediaFileFilters());
    // exec runs its own event loop, so timers, signals and tasks go on while the dialog is open.
    // Cancelling leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<QUrl> urls = dialog.selectedUrls();
    if (!urls.isEmpty())
        environment_.handleOpenedURLs(urls);
}

void MivatoApp::reportCommandError(const std::optional<QString>& message)
{
    state_.setLastError(message);
}

// Works from its parameters alone. The callbacks hold weak pointers and give an empty value, or do
// nothing, once the environment is gone. The plain pointers, such as those to the capture, the
// sounds, the preference store and the state, have no such guard, so their owners must outlive the
// window that uses these inputs.
MainWindowInputs MivatoApp::mainWindowInputs(
    AppState& state, AppEnvironment& environment, std::function<UpdateChecking*()> updates)
{
    const QPointer<AppEnvironment> weak(&environment);
    const QPointer<AppState> weakState(&state);
    MainWindowInputs inputs;
    inputs.versionText = AboutView::versionText(QCoreApplication::applicationVersion(), buildNumber());
    inputs.modelStore = environment.modelStore();
    inputs.modelCatalogue = environment.modelCatalogue();
    inputs.vocabularyStore = environment.vocabularyStore();
    inputs.onVocabularyChanged = [weak] {
        if (weak)
            weak->reloadVocabulary();
    };
    inputs.transcriptionQueue = environment.transcriptionQueue();
    inputs.callRecordingCoordinator = environment.callRecording();
    inputs.transcriptStore = environment.fileTranscriptStore();
    inputs.mcpViewActions = [weak] { return weak ? weak->mcpViewActions() : MCPViewActions {}; };
    inputs.translationSections = environment.makeTranslationSections();
    inputs.onHotkeyChanged = [weak] {
        if (weak)
            weak->hotkeysChanged();
    };
    inputs.onRecordingShortcutChanged = [weak](bool recording) {
        if (weak)
            weak->setShortcutRecording(recording);
    };
    inputs.onWatchedFolderChanged = [weak] {
        if (weak)
            weak->configureFolderWatcher();
    };
    inputs.availableDevices
        = [weak] { return weak ? weak->capture().availableDevices() : std::vector<AudioInputDevice> {}; };
    inputs.currentDevice
        = [weak] { return weak ? weak->capture().currentDevice() : std::optional<AudioInputDevice> {}; };
    inputs.selectDevice = [weak](const std::optional<QString>& uid) {
        if (weak)
            weak->selectInputDevice(uid);
    };
    inputs.switchModel = [weak](ModelDescriptor descriptor) { return switchModel(weak, std::move(descriptor)); };
    // Any state but idle counts, so this is also true while a recording is being processed. The
    // tray's isDictationRecording is narrower and accepts only the recording state.
    inputs.isRecording = [weakState] { return weakState && weakState->recordingState() != RecordingState::idle; };
    inputs.hasPreparedModel = [weak](const ModelDescriptor& descriptor) {
        return weak && weak->preferences().preparedModelIdentifiers().contains(descriptor.identifier);
    };
    inputs.deviceListChanges = &environment.capture();
    inputs.updates = std::move(updates);
    inputs.loginItem = &environment.loginItem();
    inputs.sounds = &environment.sounds();
    inputs.onHistoryRetentionChanged = [weak] {
        if (!weak)
            return;
        // Pruning is asynchronous and nobody waits for it here; dropping the task object does not
        // stop the work.
        auto task = weak->pruneHistory();
        Q_UNUSED(task);
    };
    inputs.pendingFileURLs = [weak] { return weak ? weak->pendingFileURLs() : QList<QUrl> {}; };
    inputs.onPendingFileURLsConsumed = [weak] { return weak ? weak->takePendingFileURLs() : QList<QUrl> {}; };
    inputs.inputBackend = environment.inputBackend();
    inputs.preferences = &environment.preferences().store();
    inputs.appState = &state;
    return inputs;
}

QWidget* MivatoApp::makeMainContent()
{
    MainWindowInputs inputs = mainWindowInputs(state_, environment_, [this] { return updates(); });
    // Follows the same choice as the constructor: the host comes from the feed URL in the options
    // if there is one, otherwise from the checker's default.
    inputs.updateFeedHost = options_.updateFeedURL.value_or(AppcastUpdateChecker::defaultFeedURL()).host();
    auto* frame = new MainWindowView(std::move(inputs), MainWindowSections::standIns());
    // A language change builds a new frame. Qt drops this connection with the old one, so it has
    // to be made here for each frame and not once in the constructor.
    connect(&environment_, &AppEnvironment::pendingFileURLsChanged, frame, &MainWindowView::pendingFileURLsChanged);
    return frame;
}

QWidget* MivatoApp::makeMainWindow()
{
    // The content is built in the interface language in force and built anew
    // when the person picks another; the menus take the new titles with it.
    auto* page = new LanguageHost(
        [this](QWidget*) {
            qCInfo(log::environment).noquote() << "main window built in" << languageCode(Localized::currentLanguage());
            // Content from the options replaces the default entirely, including its connection to
            // pendingFileURLsChanged.
            return options_.mainContent ? options_.mainContent(state_, environment_) : makeMainContent();
        },
        environment_.preferences().store());
    // The update entries and actions are functions evaluated when called, whereas the queue and
    // the transcript store are fetched once, as the window is built.
    auto* window = new MainWindowShell(page,
        { .canCheckForUpdates = [this] { return updates_ && updates_->canCheckForUpdates(); },
            .checkForUpdates = [this] { checkForUpdates(); },
            .quit = [] { QCoreApplication::quit(); },
            .transcribe = TranscribeCommands::Inputs { .queue = environment_.transcriptionQueue(),
                .transcriptStore = environment_.fileTranscriptStore(),
                .chooseFiles = [this] { chooseFilesToTranscribe(); },
                .onError = [this](const QString& message) { reportCommandError(message); },
                .dialogs = {},
                .dialogParent = {},
                .linksAvailable = MCPYouTubeAvailability::isAvailable } });
    // The host rebuilds only the page inside the window; the shell's own texts are renewed by this
    // call.
    connect(page, &LanguageHost::rebuilt, window, &MainWindowShell::retranslate);
    auto* darkness = new SystemDarkness(window);
    new AdaptiveColorScheme(window, environment_.preferences().store(), *darkness, window);
    return window;
}

QWidget* MivatoApp::makeOnboardingWindow()
{
    auto* window = new QWidget;
    window->setWindowTitle(Localized::string("Welcome to Mivato"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a function in the options the system counts as supported. A returned text means that
    // it is not, and is what the person gets to read.
    const auto explain = [this] {
        return options_.unsupportedSystemExplanation ? options_.unsupportedSystemExplanation() : std::nullopt;
    };
    // SetFixedSize ties the window to the size its content asks for, so it follows the steps of
    // the flow and cannot be resized by hand. The explanation page gets a normal, resizable
    // window.
    if (!explain())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    // A new language builds the flow anew; it starts again at the step it keeps.
    auto* host = new LanguageHost(
        [this, explain](QWidget* parent) -> QWidget* {
            qCInfo(log::environment).noquote()
                << "onboarding window built in" << languageCode(Localized::currentLanguage());
            // Asked again at each rebuild, after makeOnboardingWindow has returned, which is why
            // the lambda holds its own copy of explain.
            if (const auto explanation = explain())
                return new UnsupportedSystemView(*explanation, parent);
            auto onFinished = [this] { finishOnboarding(); };
            return options_.onboardingFlow ? options_.onboardingFlow(environment_, onFinished)
                                           : defaultOnboardingFlow(environment_, onFinished);
        },
        environment_.preferences().store(), window);
    // The title belongs to the window, outside the rebuilt content, so it has to be set again
    // separately. The window is also the connection's context, which ends the connection when the
    // window is destroyed.
    connect(host, &LanguageHost::rebuilt, window,
        [window] { window->setWindowTitle(Localized::string("Welcome to Mivato")); });
    layout->addWidget(host);
    return window;
}

QWidget* MivatoApp::defaultOnboardingFlow(AppEnvironment& environment, std::function<void()> onFinished)
{
    // The catalogue's entry for the default model: a test's catalogue pins it to its own files.
    ModelDescriptor model = ModelDescriptor::defaultDescriptor();
    // There is no early exit: if an identifier occurs twice, the last entry wins. If none matches,
    // the default descriptor stays.
    for (const ModelDescriptor& known : environment.modelCatalogue())
        if (known.identifier == model.identifier)
            model = known;
    const QPointer<AppEnvironment> shell(&environment);
    return new OnboardingContainerView({ .preferences = environment.preferences(),
        .onFinished = std::move(onFinished),
        .modelStore = environment.modelStore(),
        .model = std::move(model),
        .capture = &environment.capture(),
        .runTrial = [shell](std::function<void(const ShortcutTrialResult&)> handler) -> quint64 {
            // With the environment gone, the handler is called before this function returns, so it
            // must not count on having the trial's id yet. The 0 stands for a trial that never
            // started.
            if (!shell) {
                handler(ShortcutTrialFailure::engineNotReady);
                return 0;
            }
            return shell->runShortcutTrial(std::move(handler)).id;
        },
        .cancelTrial =
            [shell](quint64 id) {
                if (shell)
                    shell->cancelShortcutTrial(id);
            } });
}

// Completes what routeLaunch left out on a first run: it stores the flag, swaps the windows and
// starts dictation.
void MivatoApp::finishOnboarding()
{
    // The flow has written the flag already; a flow given by a test may not have.
    AppPreferences(environment_.preferences().store()).setOnboardingCompleted(true);
    // Opened before onboarding closes, so that a window is there throughout. With Qt's default of
    // quitting when the last window closes, the reverse order could end the program.
    windows_.open(AppWindow::main);
    windows_.close(AppWindow::onboarding);
    auto task = startDictation(&environment_);
    Q_UNUSED(task);
}
} // namespace mivato
