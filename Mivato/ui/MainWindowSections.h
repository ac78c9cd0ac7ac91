#pragma once
// What the main window shows in its detail pane: one builder for each sidebar
// section and one for the About page. The frame calls the builder of the shown
// section each time it builds that section, with its inputs and its actions,
// and owns the widget it answers. `standIns()` gives the sections whose
// screens are not plugged in a page titled with the section's title, and the
// recordings section, without call recording, its unavailable notice; the
// configuration section gets its page.
//
//     MainWindowSections sections = MainWindowSections::standIns();
//     sections.support = [](const MainWindowInputs&, const MainWindowActions&) { return new SupportView; };
//
// GUI thread only.
#include "ui/MainWindowInputs.h"
#include "ui/library/ModelsLibraryModel.h"
#include "ui/main/SidebarSection.h"

#include <functional>

class QWidget;

namespace mivato {
// The frame's actions a screen may call.
struct MainWindowActions {
    // Shows the models library (the transcribe screen's link to it).
    std::function<void()> goToModelsLibrary;
};

struct MainWindowSections {
    using Builder = std::function<QWidget*(const MainWindowInputs&, const MainWindowActions&)>;

    Builder home;
    Builder transcribe;
    Builder recordings;
    Builder vocabulary;
    Builder mcp;
    Builder integrations;
    Builder translation;
    Builder configuration;
    Builder modelsLibrary;
    Builder history;
    Builder support;
    // The About page that covers the detail pane.
    Builder about;

    Builder& builder(SidebarSection section);
    const Builder& builder(SidebarSection section) const
    {
        return const_cast<MainWindowSections*>(this)->builder(section);
    }

    static MainWindowSections standIns();
    // The models library's inputs from the main window's: the store, the
    // shell's switch and the stored preferences.
    static ModelsLibraryModel::Inputs modelsLibraryInputs(const MainWindowInputs& inputs);
    // A page that shows only `title`, for a screen still to come.
    static QWidget* standInPage(const QString& title);
};
} // namespace mivato
