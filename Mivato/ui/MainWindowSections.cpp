/*
 * Builds the main window's pages, handing each screen the parts of the shared inputs it needs.
 * `standIns` first gives each listed sidebar section a page with only its title, then assigns the
 * real screens over them. Nothing is built at that point: a builder runs when its page is wanted
 * and reads the inputs as they are then. Builders that cannot work without the preferences answer
 * the title page instead. Callbacks that outlast the builder call hold copies of what they use,
 * not the inputs reference.
 */
#include "ui/MainWindowSections.h"

#include "base/Localized.h"
#include "common/MCPYouTubeAvailability.h"
#include "mcp/MCPClientActions.h"
#include "platform/desktop/FileRevealer.h"
#include "platform/desktop/PermissionsService.h"
#include "settings/AppPreferences.h"
#include "speech/models/ModelHubClient.h"
#include "ui/MainWindowView.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/LabelFactory.h"
#include "ui/library/ModelsLibraryView.h"
#include "ui/library/VocabularyView.h"
#include "ui/main/HistoryView.h"
#include "ui/main/HomeView.h"
#include "ui/main/LiveHistory.h"
#include "ui/main/RecordingsView.h"
#include "ui/main/SupportView.h"
#include "ui/main/TranscribeView.h"
#include "ui/onboarding/AboutView.h"
#include "ui/settings/ConfigurationView.h"
#include "ui/settings/IntegrationsView.h"
#include "ui/settings/MCPView.h"
#include "ui/settings/TranslationView.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWidget>

namespace mivato {
// Answers a reference to the member itself, so `standIns` can assign through it. The About page
// has no section and is reached only as `about`. The switch has no default, which lets the
// compiler warn about an unhandled section; `support` leaves by the final return so that every
// path answers something.
MainWindowSections::Builder& MainWindowSections::builder(SidebarSection section)
{
    switch (section) {
    case SidebarSection::home:
        return home;
    case SidebarSection::transcribe:
        return transcribe;
    case SidebarSection::recordings:
        return recordings;
    case SidebarSection::vocabulary:
        return vocabulary;
    case SidebarSection::mcp:
        return mcp;
    case SidebarSection::integrations:
        return integrations;
    case SidebarSection::translation:
        return translation;
    case SidebarSection::configuration:
        return configuration;
    case SidebarSection::modelsLibrary:
        return modelsLibrary;
    case SidebarSection::history:
        return history;
    case SidebarSection::support:
        break;
    }
    return support;
}

QWidget* MainWindowSections::standInPage(const QString& title)
{
    // Made without a parent, so the caller must take ownership; the heading and the layout belong
    // to the page and go with it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("standInScreen"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 28, 32, 28);
    QLabel* heading = makeLabel(title, { .size = 22, .weight = QFont::Bold }, page);
    heading->setObjectName(QStringLiteral("screenTitle"));
    layout->addWidget(heading);
    // The stretch takes the spare height and keeps the heading at the top.
    layout->addStretch(1);
    return page;
}

ModelsLibraryModel::Inputs MainWindowSections::modelsLibraryInputs(const MainWindowInputs& inputs)
{
    ModelsLibraryModel::Inputs library;
    library.store = inputs.modelStore;
    library.catalogue = inputs.modelCatalogue;
    library.switchModel = inputs.switchModel;
    library.isRecording = inputs.isRecording;
    // The captured QPointer turns null when the queue is destroyed, so the library then reads "not
    // busy" instead of touching a dead object.
    library.isQueueBusy = [queue = inputs.transcriptionQueue] { return queue && queue->isBusy(); };
    library.hasPreparedModel = inputs.hasPreparedModel;
    library.librarySizeProvider = [] { return ModelsLibraryModel::defaultLibrarySize(); };
    // Without preferences these three functions keep the defaults of `Inputs`. With them, each
    // captures the bare pointer, so the preference store must outlive the models library.
    if (PreferenceStore* preferences = inputs.preferences) {
        library.activeModelIdentifierProvider
            = [preferences] { return AppPreferences(*preferences).activeModelIdentifier(); };
        library.languageProvider = [preferences](const ModelDescriptor& model) {
            return ModelsLibraryModel::defaultLanguage(*preferences, model);
        };
        // The argument order changes here: the screen passes the model first, `defaultSetLanguage`
        // takes the language first.
        library.setLanguage = [preferences](const ModelDescriptor& model, const std::optional<ASRLanguage>& language) {
            ModelsLibraryModel::defaultSetLanguage(*preferences, language, model);
        };
    }
    return library;
}

MainWindowSections MainWindowSections::standIns()
{
    MainWindowSections sections;
    // `section` is captured by value because the loop is long over when a builder runs. The title
    // is looked up at that time too. `about` is not part of this loop and gets its builder only
    // below.
    for (SidebarSection section : allSidebarSections) {
        sections.builder(section)
            = [section](const MainWindowInputs&, const MainWindowActions&) { return standInPage(title(section)); };
    }
    // This and the following assignments must stay after the loop, which would otherwise put the
    // title pages back over the screens.
    sections.recordings = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        if (!inputs.callRecordingCoordinator)
            return MainWindowView::callRecordingUnavailableNotice();
        return new RecordingsView({ .coordinator = inputs.callRecordingCoordinator,
            .dialogs = FileDialogs::system(),
            .revealFolder = [](const QString& folder) { FileRevealer::reveal(folder); },
            .openSoundSettings = [] { PermissionsService::systemProbes().openSettings(SettingsPanel::microphone); },
            .canOpenSettings
            = [] { return PermissionsService::systemProbes().canOpenSettings(SettingsPanel::microphone); } });
    };
    sections.integrations = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        return new IntegrationsView(
            inputs.translationSections.integrationsActions, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    };
    // The return type is spelled out because the two returns have different pointer types, which a
    // lambda cannot deduce.
    sections.translation = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        if (!inputs.preferences)
            return standInPage(title(SidebarSection::translation));
        return new TranslationView(inputs.translationSections.translationActions, *inputs.preferences);
    };
    // Works without preferences: the null store is captured as it is and tested at each call,
    // which then answers no model identifier.
    sections.support = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        PreferenceStore* store = inputs.preferences;
        return new SupportView({ .version = [version = inputs.versionText] { return version; },
            .kernelRelease = [] { return QSysInfo::kernelVersion(); },
            .activeModelIdentifier
            = [store] { return store ? AppPreferences(*store).activeModelIdentifier() : std::nullopt; },
            .openURL = [](const QUrl& url) { return QDesktopServices::openUrl(url); } });
    };
    sections.home = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        if (!inputs.preferences)
            return standInPage(title(SidebarSection::home));
        return new HomeView(liveHistoryLoad, AppPreferences(*inputs.preferences));
    };
    // Needs nothing from the inputs; it loads through the same function as the home screen.
    sections.history = [](const MainWindowInputs&, const MainWindowActions&) -> QWidget* {
        return new HistoryView(liveHistoryLoad, liveHistoryDelete);
    };
    sections.mcp = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        // Both are needed: the preferences are dereferenced below, and calling an empty
        // `std::function` throws.
        if (!inputs.preferences || !inputs.mcpViewActions)
            return standInPage(title(SidebarSection::mcp));
        return new MCPView({ .actions = inputs.mcpViewActions(),
            .clients = MCPClientActions::forCurrentUser(),
            .preferences = AppPreferences(*inputs.preferences) });
    };
    sections.transcribe = [](const MainWindowInputs& inputs, const MainWindowActions& actions) -> QWidget* {
        if (!inputs.preferences)
            return standInPage(title(SidebarSection::transcribe));
        // One value serves both the screen and the watched folder path, which is read once, while
        // the page is being built.
        const AppPreferences preferences(*inputs.preferences);
        TranscribeRowControls controls;
        controls.exportControl = TranscribeView::exportMenuControl(inputs.transcriptStore, FileDialogs::system());
        // The waiting files are handed over in two steps: the list is read here, and emptied only
        // when the screen calls `pendingFilesConsumed`. With two files waiting, the screen
        // receives both, and they stay listed until that call. The fields must be named in the
        // order the struct declares them.
        return new TranscribeView(
            { .queue = inputs.transcriptionQueue.data(),
                .preferences = preferences,
                .watchedFolderPath = preferences.watchedFolderPath(),
                .installedModels = inputs.modelStore ? inputs.modelStore->installedModels() : QList<ModelDescriptor>(),
                .transcriptStore = inputs.transcriptStore,
                .modelStore = inputs.modelStore,
                .goToModelsLibrary = actions.goToModelsLibrary,
                .pendingFiles = inputs.pendingFileURLs ? inputs.pendingFileURLs() : QList<QUrl>(),
                .pendingFilesConsumed =
                    [consumed = inputs.onPendingFileURLsConsumed] {
                        // The answered list is dropped, since the screen was already given its
                        // files through `pendingFiles`.
                        if (consumed)
                            consumed();
                    },
                .configureFolderWatcher = inputs.onWatchedFolderChanged,
                .dialogs = {} },
            std::move(controls));
    };
    sections.vocabulary = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        return new VocabularyView(inputs.vocabularyStore, inputs.onVocabularyChanged, FileDialogs::system());
    };
    sections.about = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        // The function may be absent or may answer null; in both cases About is told that
        // automatic checks are off.
        UpdateChecking* updates = inputs.updates ? inputs.updates() : nullptr;
        // The hosts are taken from the service addresses rather than written out again. The model
        // hub's comes from default-constructed settings, so it names the default hub.
        return new AboutView({ .version = inputs.versionText,
            .updateFeedHost = inputs.updateFeedHost,
            .modelHubHost = ModelHubSettings {}.baseUrl.host(),
            .translationHost = inputs.translationSections.integrationsActions.serviceBaseURL.host(),
            .automaticUpdateChecks = updates && updates->automaticallyChecksForUpdates(),
            .linkTranscriptionAvailable = MCPYouTubeAvailability::isAvailable,
            .catalogue = inputs.modelCatalogue });
    };
    sections.modelsLibrary = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        return new ModelsLibraryView(modelsLibraryInputs(inputs));
    };
    sections.configuration = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        if (!inputs.preferences)
            return standInPage(title(SidebarSection::configuration));
        ConfigurationInputs configuration;
        configuration.onHotkeyChanged = inputs.onHotkeyChanged;
        configuration.onRecordingShortcutChanged = inputs.onRecordingShortcutChanged;
        configuration.availableDevices = inputs.availableDevices;
        configuration.currentDevice = inputs.currentDevice;
        configuration.selectDevice = inputs.selectDevice;
        configuration.deviceListChanges = inputs.deviceListChanges;
        configuration.updates = inputs.updates;
        configuration.sounds = inputs.sounds;
        configuration.loginItem = inputs.loginItem;
        configuration.onHistoryRetentionChanged = inputs.onHistoryRetentionChanged;
        configuration.preferences = inputs.preferences;
        configuration.inputBackend = inputs.inputBackend;
        // An empty host leaves the value `ConfigurationInputs` starts with, rather than blanking
        // it.
        if (!inputs.updateFeedHost.isEmpty())
            configuration.updateFeedHost = inputs.updateFeedHost;
        return new ConfigurationView(std::move(configuration));
    };
    return sections;
}
} // namespace mivato
