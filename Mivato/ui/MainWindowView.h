#pragma once
// The main window's content: the sidebar column and a detail pane over the
// ink gradient that holds exactly one screen. Choosing another section
// deletes the shown screen and builds the next from fresh reads; the About
// page covers the pane until the selection changes. Files handed to the
// application select the transcribe section, on first show and whenever the
// waiting list becomes non-empty. The app state's last failure shows as a
// banner over the pane until it is cleared or closed. It is built in the
// interface language in force; the window's language host builds it anew
// when the language changes.
//
//     auto* frame = new MainWindowView(inputs, MainWindowSections::standIns());
//     connect(&environment, &AppEnvironment::pendingFileURLsChanged, frame, &MainWindowView::pendingFileURLsChanged);
//
// GUI thread only.
#include "ui/MainWindowInputs.h"
#include "ui/MainWindowSections.h"
#include "ui/main/SidebarSection.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>
#include <vector>

class QLabel;
class QSplitter;
class QVBoxLayout;

namespace mivato {
class SidebarView;

class MainWindowView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 220;
    static constexpr int sidebarMinimumWidth = 200;
    static constexpr int sidebarMaximumWidth = 260;
    static constexpr int detailMinimumWidth = 520;
    static constexpr int detailMinimumHeight = 420;

    MainWindowView(MainWindowInputs inputs, MainWindowSections sections, QWidget* parent = nullptr);

    SidebarSection selection() const { return selection_; }
    bool isShowingAbout() const { return isShowingAbout_; }
    const MainWindowInputs& inputs() const { return inputs_; }
    SidebarView* sidebar() const { return sidebar_; }
    // The screen or About page in the detail pane.
    QWidget* shownScreen() const { return screen_; }
    QWidget* banner() const { return banner_; }

    // Shows `section`; a different one closes the About page.
    void setSelection(SidebarSection section);
    void showAbout();
    void goToModelsLibrary();
    // Selects transcribe and closes the About page when `files` is not empty; a
    // transcribe screen already shown is made anew, so it takes them too.
    void revealPendingFiles(const QList<QUrl>& files);
    // Reads the waiting list again (connect the composition root's change signal).
    void pendingFileURLsChanged();
    // The recordings section without call recording.
    static QWidget* callRecordingUnavailableNotice(QWidget* parent = nullptr);

signals:
    void selectionChanged(mivato::SidebarSection section);
    void showingAboutChanged(bool showing);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setShowingAbout(bool showing);
    void rebuildScreen();
    void orderFocus();
    void showLastError(const std::optional<QString>& text);

    MainWindowInputs inputs_;
    MainWindowSections sections_;
    SidebarSection selection_ = SidebarSection::home;
    bool isShowingAbout_ = false;
    bool shownOnce_ = false;
    SidebarView* sidebar_;
    QWidget* detail_;
    QVBoxLayout* detailLayout_;
    QWidget* banner_;
    QLabel* bannerText_;
    QWidget* bannerClose_;
    QPointer<QWidget> screen_;
};
} // namespace mivato
