/*
 * Builds the tray menu once and afterwards only updates it. A triggered item calls its function in
 * sources_, while refresh sets the titles and enabled states: at construction, whenever the menu
 * is about to show, and when called from outside. The actions belong to the QMenu; actions_ and
 * titles_ are indexed by Item, so the enum, itemCount and the add calls have to stay in step.
 */
#include "app/MenuBarMenu.h"

#include "base/Localized.h"
#include "settings/UpdateChecking.h"

namespace mivato {
namespace {
bool ask(const std::function<bool()>& source)
{
    // An unset source counts as no; calling an empty std::function would throw.
    return source && source();
}

void run(const std::function<void()>& action)
{
    if (action)
        action();
}
} // namespace

MenuBarMenu::MenuBarMenu(Sources sources, QObject* parent)
    : QObject(parent)
    , sources_(std::move(sources))
    , menu_(std::make_unique<QMenu>())
{
    auto add = [this](Item item, const char* text, std::function<void()> action) {
        // The text stays empty until refresh looks up the title. titles_ keeps the bare pointer,
        // so the text passed in must be a literal or live as long.
        QAction* entry = menu_->addAction(QString());
        connect(entry, &QAction::triggered, this, std::move(action));
        actions_[static_cast<int>(item)] = entry;
        titles_[static_cast<int>(item)] = text;
    };
    add(Item::stopRecording, "Stop Recording", [this] { run(sources_.stopRecording); });
    add(Item::stopCallRecording, "Stop Call Recording", [this] { run(sources_.stopCallRecording); });
    menu_->addSeparator();
    add(Item::openMivato, "Open Mivato", [this] { run(sources_.openMainWindow); });
    add(Item::settings, "Settings…", [this] { run(sources_.openMainWindow); });
    add(Item::checkForUpdates, "Check for Updates…", [this] {
        // The checker is fetched at the click, not when the menu is built, and may be null.
        if (UpdateChecking* updates = sources_.updates ? sources_.updates() : nullptr)
            updates->checkForUpdates();
    });
    menu_->addSeparator();
    // No key is shown beside it: a tray menu belongs to no focused window,
    // so a shortcut there would never fire.
    add(Item::quit, "Quit Mivato", [this] { run(sources_.quit); });
    connect(menu_.get(), &QMenu::aboutToShow, this, &MenuBarMenu::refresh);
    refresh();
}

MenuBarMenu::~MenuBarMenu() = default;

QAction* MenuBarMenu::action(Item item) const
{
    return actions_[static_cast<int>(item)];
}

void MenuBarMenu::refresh()
{
    // Titled anew each time: the interface language may have changed since.
    for (int item = 0; item < itemCount; ++item)
        actions_[item]->setText(Localized::string(titles_[item]));
    action(Item::stopRecording)->setEnabled(ask(sources_.isDictationRecording));
    action(Item::stopCallRecording)->setEnabled(ask(sources_.isCallRecording));
    // Without an update checker the item stays in the menu but is disabled.
    UpdateChecking* updates = sources_.updates ? sources_.updates() : nullptr;
    action(Item::checkForUpdates)->setEnabled(updates && updates->canCheckForUpdates());
}
} // namespace mivato
