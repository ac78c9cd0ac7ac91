#include "ui/MainWindowSections.h"

#include "base/Localized.h"
#include "settings/AppPreferences.h"
#include "ui/MainWindowView.h"
#include "ui/kit/LabelFactory.h"
#include "ui/library/ModelsLibraryView.h"

#include <QVBoxLayout>
#include <QWidget>

namespace mivato {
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
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("standInScreen"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 28, 32, 28);
    QLabel* heading = makeLabel(title, { .size = 22, .weight = QFont::Bold }, page);
    heading->setObjectName(QStringLiteral("screenTitle"));
    layout->addWidget(heading);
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
    library.isQueueBusy = [queue = inputs.transcriptionQueue] { return queue && queue->isBusy(); };
    library.hasPreparedModel = inputs.hasPreparedModel;
    library.librarySizeProvider = [] { return ModelsLibraryModel::defaultLibrarySize(); };
    if (PreferenceStore* preferences = inputs.preferences) {
        library.activeModelIdentifierProvider
            = [preferences] { return AppPreferences(*preferences).activeModelIdentifier(); };
        library.languageProvider = [preferences](const ModelDescriptor& model) {
            return ModelsLibraryModel::defaultLanguage(*preferences, model);
        };
        library.setLanguage = [preferences](const ModelDescriptor& model, const std::optional<ASRLanguage>& language) {
            ModelsLibraryModel::defaultSetLanguage(*preferences, language, model);
        };
    }
    return library;
}

MainWindowSections MainWindowSections::standIns()
{
    MainWindowSections sections;
    for (SidebarSection section : allSidebarSections) {
        sections.builder(section)
            = [section](const MainWindowInputs&, const MainWindowActions&) { return standInPage(title(section)); };
    }
    sections.recordings = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        if (!inputs.callRecordingCoordinator)
            return MainWindowView::callRecordingUnavailableNotice();
        return standInPage(title(SidebarSection::recordings));
    };
    // The translation wiring builds these two screens itself; until it has
    // one to show, its builder answers none.
    sections.integrations = [](const MainWindowInputs& inputs, const MainWindowActions&) {
        const auto& build = inputs.translationSections.integrations;
        QWidget* screen = build ? build(nullptr) : nullptr;
        return screen ? screen : standInPage(title(SidebarSection::integrations));
    };
    sections.translation = [](const MainWindowInputs& inputs, const MainWindowActions&) {
        const auto& build = inputs.translationSections.translation;
        QWidget* screen = build ? build(nullptr) : nullptr;
        return screen ? screen : standInPage(title(SidebarSection::translation));
    };
    sections.modelsLibrary = [](const MainWindowInputs& inputs, const MainWindowActions&) -> QWidget* {
        return new ModelsLibraryView(modelsLibraryInputs(inputs));
    };
    sections.about
        = [](const MainWindowInputs&, const MainWindowActions&) { return standInPage(Localized::string("About")); };
    return sections;
}
} // namespace mivato
