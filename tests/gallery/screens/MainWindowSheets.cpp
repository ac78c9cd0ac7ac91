// The main window frame: each section's screen over empty stores, the
// recordings notice without call recording, the About page and the failure
// banner with a long text, at the window's smallest and a tall height.
#include "ScreenSheets.h"
#include "dictation/AppState.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/MainWindowView.h"

using namespace mivato;

namespace {
// Kept for the whole run: the banner's frame follows it.
AppState& galleryState()
{
    static AppState* state = new AppState;
    return *state;
}

QWidget* frame(SidebarSection section, bool about = false, bool banner = false)
{
    MainWindowInputs inputs;
    AppState& state = galleryState();
    state.setLastError(banner ? std::optional<QString>(QStringLiteral(
                           "Mivato kann in dieser Desktop-Sitzung nicht auf dein Tastenkürzel hören. Die "
                           "Verbindung zum Eingabeportal wurde unterbrochen, weil die Sitzung neu gestartet "
                           "wurde; erlaube Mivato erneut, Tastenkürzel zu empfangen, und versuche es dann "
                           "noch einmal."))
                              : std::nullopt);
    inputs.appState = &state;
    // The screens over an empty preference domain, in the gallery's own empty home.
    static MemoryPreferenceStore* preferences = new MemoryPreferenceStore;
    inputs.preferences = preferences;
    inputs.versionText = QStringLiteral("1.0.0 (503)");
    inputs.updateFeedHost = QStringLiteral("updates.mivato.app");
    inputs.translationSections.integrationsActions.serviceBaseURL
        = QUrl(QStringLiteral("https://openrouter.ai/api/v1"));
    auto* view = new MainWindowView(std::move(inputs), MainWindowSections::standIns());
    view->setSelection(section);
    if (about)
        view->showAbout();
    return view;
}

const ScreenSheets::Registration sheets { [] {
    std::vector<ScreenSheet> list;
    for (SidebarSection section : allSidebarSections)
        list.push_back({ QStringLiteral("main-window-%1").arg(rawValue(section)), { 900, 560 },
            [section] { return frame(section); } });
    list.push_back(
        { QStringLiteral("main-window-tall"), { 900, 1000 }, [] { return frame(SidebarSection::recordings); } });
    list.push_back(
        { QStringLiteral("main-window-about"), { 900, 560 }, [] { return frame(SidebarSection::history, true); } });
    list.push_back({ QStringLiteral("main-window-banner"), { 900, 560 },
        [] { return frame(SidebarSection::home, false, true); } });
    list.push_back({ QStringLiteral("main-window-banner-tall"), { 900, 1000 },
        [] { return frame(SidebarSection::configuration, false, true); } });
    return list;
} };
} // namespace
