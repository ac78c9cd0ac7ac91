#pragma once
// The tray icon's menu: stop the dictation or the call recording, open the
// main window (also as "Settings…"), check for updates, quit. What each item
// may do, and its title in the interface language, is decided each time the
// menu is about to show, from the sources.
//
//     MenuBarMenu menu(sources);
//     tray.setContextMenu(menu.menu());
//
// GUI thread only.
#include <QMenu>
#include <QObject>
#include <functional>
#include <memory>

namespace mivato {
class UpdateChecking;

class MenuBarMenu : public QObject {
    Q_OBJECT
public:
    struct Sources {
        std::function<bool()> isDictationRecording;
        std::function<bool()> isCallRecording;
        // None under a test host.
        std::function<UpdateChecking*()> updates;
        std::function<void()> stopRecording;
        std::function<void()> stopCallRecording;
        std::function<void()> openMainWindow;
        std::function<void()> quit;
    };
    enum class Item { stopRecording, stopCallRecording, openMivato, settings, checkForUpdates, quit };

    explicit MenuBarMenu(Sources sources, QObject* parent = nullptr);
    ~MenuBarMenu() override;

    QMenu* menu() const { return menu_.get(); }
    QAction* action(Item item) const;
    // Recomputes the titles in the interface language and the enabled states
    // (runs when the menu is about to show).
    void refresh();

private:
    static constexpr int itemCount = 6;
    Sources sources_;
    std::unique_ptr<QMenu> menu_;
    QAction* actions_[itemCount] {};
    const char* titles_[itemCount] {};
};
} // namespace mivato
