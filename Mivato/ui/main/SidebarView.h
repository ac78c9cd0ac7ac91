#pragma once
// The main window's left column: the sections in their fixed order, each a
// row with its symbol and title, and a footer band with the About button.
// The frame owns the selection: it sets it with `setSelection`, and a row the
// user chooses (click, Up, Down) is reported through `sectionChosen` only when
// it differs from the selection, so choosing the shown section changes
// nothing. Tab leaves the list for the detail pane, as the frame orders it.
//
//     auto* sidebar = new SidebarView(column);
//     connect(sidebar, &SidebarView::sectionChosen, frame, &MainWindowView::setSelection);
//     connect(sidebar, &SidebarView::aboutRequested, frame, &MainWindowView::showAbout);
//
// GUI thread only.
#include "ui/main/SidebarSection.h"

#include <QWidget>

class QListWidget;

namespace mivato {
class GhostButton;

class SidebarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 30;

    explicit SidebarView(QWidget* parent = nullptr);

    SidebarSection selection() const { return selection_; }
    // Shows `section` as chosen without reporting it.
    void setSelection(SidebarSection section);
    // Reads every title again in the interface language.
    void retranslate();

    QListWidget* list() const { return list_; }
    GhostButton* aboutButton() const { return about_; }

signals:
    void sectionChosen(mivato::SidebarSection section);
    void aboutRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rowChanged(int row);

    QListWidget* list_;
    GhostButton* about_;
    SidebarSection selection_ = SidebarSection::home;
    bool settingSelection_ = false;
};
} // namespace mivato
