#pragma once
// A glass icon button that opens a menu of actions at the pointer, for
// per-row action menus. Each click builds a fresh menu from `entries`; its
// items carry their position in `entries` as their tag (separators count, so
// [A, separator, B] gives tags 0 and 2) and send their choice to the
// button's relay, which runs the closure of the menu built last.
//
//     auto* more = new GlassIconMenuButton("ellipsis", {
//         GlassMenuEntry::item(Localized::string("Copy"), "doc.on.doc", [=] { copy(); }),
//         GlassMenuEntry::separator(),
//         GlassMenuEntry::item(Localized::string("Delete"), "trash", [=] { remove(); }),
//     }, row);
//     more->setAccessibleName(Localized::string("More"));
//
// GUI thread only.
#include "ui/kit/GlassIconActionButton.h"
#include "ui/kit/GlassMenuEntry.h"

#include <QMenu>
#include <memory>
#include <vector>

namespace mivato {
class GlassMenuRelay;

class GlassIconMenuButton : public GlassIconActionButton {
    Q_OBJECT
public:
    GlassIconMenuButton(const QString& systemImage, std::vector<GlassMenuEntry> entries, QWidget* parent = nullptr);
    ~GlassIconMenuButton() override;

    const std::vector<GlassMenuEntry>& entries() const { return entries_; }
    void setEntries(std::vector<GlassMenuEntry> entries);
    GlassMenuRelay& relay() const { return *relay_; }

    // Empties the relay and builds a new menu from the entries; the caller owns it.
    std::unique_ptr<QMenu> buildMenu();
    // The menu of the last click, while the button keeps it.
    QMenu* shownMenu() const { return shownMenu_.get(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showMenu();

    std::vector<GlassMenuEntry> entries_;
    GlassMenuRelay* relay_;
    std::unique_ptr<QMenu> shownMenu_;
    std::optional<QPoint> clickPosition_;
};
} // namespace mivato
