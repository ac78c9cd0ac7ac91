#pragma once
// The main window's frame: its content from the factory, a width fixed at 900
// and a height of at least 560, no maximise or full-screen, and the
// application menu with "Check for Updates…" (enabled as `canCheckForUpdates`
// answers each time the menu opens) and "Quit Mivato", then the "Transcribe"
// menu when its commands are given.
//
//     auto* window = new MainWindowShell(content, {.canCheckForUpdates = ..., .checkForUpdates = ..., .quit = ...});
//
// GUI thread only.
#include "ui/main/TranscribeCommands.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace mivato {
class MainWindowShell : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 900;
    static constexpr int smallestHeight = 560;

    struct Commands {
        std::function<bool()> canCheckForUpdates;
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
        // The "Transcribe" menu's inputs; none: no such menu. Its dialogs
        // open over this window.
        std::optional<TranscribeCommands::Inputs> transcribe;
    };

    MainWindowShell(QWidget* content, Commands commands, QWidget* parent = nullptr);

    QMenu* applicationMenu() const { return applicationMenu_; }
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }
    // None without its inputs.
    TranscribeCommands* transcribeCommands() const { return transcribe_; }
    // Recomputes the enabled states (runs when the menu is about to show).
    void refreshCommands();
    // Titles the menus again in the interface language.
    void retranslate();

private:
    Commands commands_;
    QMenu* applicationMenu_;
    QAction* checkForUpdates_;
    QAction* quit_;
    TranscribeCommands* transcribe_ = nullptr;
};
} // namespace mivato
