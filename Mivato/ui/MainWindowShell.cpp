/*
 * Sets up the main window around a given content widget, with menus that forward to the caller's
 * commands. The constructor creates the actions untitled, then `retranslate` names them and
 * `refreshCommands` sets what is enabled, so both need the actions to exist.
 */
#include "ui/MainWindowShell.h"

#include "base/Localized.h"
#include "ui/MainWindowChrome.h"

#include <QMenuBar>

namespace mivato {
MainWindowShell::MainWindowShell(QWidget* content, Commands commands, QWidget* parent)
    : QMainWindow(parent)
    , commands_(std::move(commands))
{
    setWindowTitle(QStringLiteral("Mivato"));
    setCentralWidget(content);
    // Equal minimum and maximum widths fix the width at 900, while the height may grow from 560.
    setMinimumSize(fixedWidth, smallestHeight);
    setMaximumWidth(fixedWidth);
    resize(fixedWidth, 640);

    applicationMenu_ = menuBar()->addMenu(QStringLiteral("Mivato"));
    checkForUpdates_ = applicationMenu_->addAction(QString());
    connect(checkForUpdates_, &QAction::triggered, this, [this] {
        if (commands_.checkForUpdates)
            commands_.checkForUpdates();
    });
    applicationMenu_->addSeparator();
    quit_ = applicationMenu_->addAction(QString());
    // A platform may define no quit key; Ctrl+Q then stands in.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit_->setShortcut(quitKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quitKeys.constFirst());
    connect(quit_, &QAction::triggered, this, [this] {
        if (commands_.quit)
            commands_.quit();
    });
    connect(applicationMenu_, &QMenu::aboutToShow, this, &MainWindowShell::refreshCommands);
    if (commands_.transcribe) {
        // A copy, so that setting the dialog parent leaves `commands_` unchanged.
        TranscribeCommands::Inputs inputs = *commands_.transcribe;
        inputs.dialogParent = this;
        transcribe_ = new TranscribeCommands(std::move(inputs), menuBar()->addMenu(QString()));
    }
    retranslate();
    refreshCommands();
    MainWindowChrome::attach(this);
}

void MainWindowShell::retranslate()
{
    checkForUpdates_->setText(Localized::string("Check for Updates…"));
    quit_->setText(Localized::string("Quit Mivato"));
    if (transcribe_)
        transcribe_->retranslate();
}

void MainWindowShell::refreshCommands()
{
    // A missing function disables the action.
    checkForUpdates_->setEnabled(commands_.canCheckForUpdates && commands_.canCheckForUpdates());
}
} // namespace mivato
