#include "ui/MainWindowSections.h"

#include "base/Localized.h"
#include "ui/MainWindowView.h"
#include "ui/kit/LabelFactory.h"
#include "ui/settings/ConfigurationView.h"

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
        return new ConfigurationView(std::move(configuration));
    };
    sections.about
        = [](const MainWindowInputs&, const MainWindowActions&) { return standInPage(Localized::string("About")); };
    return sections;
}
} // namespace mivato
