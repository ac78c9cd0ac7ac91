#pragma once
// The tray icon: the status image for the dictation's state (and a call being
// recorded), the status title as its tooltip, and the menu, which a click on
// the icon pops up as well. Desktops without a tray (GNOME without an
// extension) simply show no icon; nothing else depends on it.
//
// GUI thread only.
#include "app/MenuBarMenu.h"
#include "dictation/AppState.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

namespace mivato {
class MenuBarExtra : public QObject {
    Q_OBJECT
public:
    MenuBarExtra(AppState& state, std::function<bool()> isCallRecording, MenuBarMenu::Sources sources,
        QObject* parent = nullptr);

    QSystemTrayIcon& icon() { return icon_; }
    MenuBarMenu& menu() { return menu_; }
    // Draws the icon and title for the current state again.
    void refresh();

private:
    AppState& state_;
    std::function<bool()> isCallRecording_;
    MenuBarMenu menu_;
    QSystemTrayIcon icon_;
};
} // namespace mivato
