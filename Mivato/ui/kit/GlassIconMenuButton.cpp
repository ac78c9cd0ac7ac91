/*
 * Opens a popup menu from a round icon button. Each click builds a new menu from the stored
 * entries, coloured for the current scheme, and registers the entries' actions with the relay
 * under their index. A triggered QAction goes to the relay, which gets the action carrying that
 * index as its data.
 */
#include "ui/kit/GlassIconMenuButton.h"

#include "ui/kit/GlassMenuRelay.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QAction>
#include <QMouseEvent>
#include <utility>

namespace mivato {
namespace {
// QAction reads a single "&" as a mnemonic marker; doubling shows it as written.
QString literalTitle(const QString& title)
{
    // "Save & Close" becomes "Save && Close" and is shown with one ampersand.
    QString escaped = title;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}
} // namespace

GlassIconMenuButton::GlassIconMenuButton(
    const QString& systemImage, std::vector<GlassMenuEntry> entries, QWidget* parent)
    : GlassIconActionButton(systemImage, std::nullopt, nullptr, parent)
    , entries_(std::move(entries))
    , relay_(new GlassMenuRelay(this))
{
    connect(this, &QAbstractButton::clicked, this, &GlassIconMenuButton::showMenu);
}

GlassIconMenuButton::~GlassIconMenuButton() = default;

void GlassIconMenuButton::setEntries(std::vector<GlassMenuEntry> entries)
{
    // Takes effect with the next menu built; one already open keeps its items.
    entries_ = std::move(entries);
}

std::unique_ptr<QMenu> GlassIconMenuButton::buildMenu()
{
    // Tags are counted from 0 again for each menu, so the old handlers go first. After a change
    // from five entries to three, tags 3 and 4 would otherwise still have theirs.
    relay_->clearHandlers();
    auto menu = std::make_unique<QMenu>();
    // The menu is a window of its own; it takes the colours of the button's window.
    const ColorScheme scheme = colorSchemeOf(this);
    QPalette palette = menu->palette();
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
        palette.setColor(role, MivatoTheme::surface().in(scheme));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, MivatoTheme::textPrimary().in(scheme));
    palette.setColor(QPalette::Highlight, MivatoTheme::blue().in(scheme));
    palette.setColor(QPalette::HighlightedText, MivatoTheme::onAccent().in(scheme));
    palette.setColor(QPalette::Mid, MivatoTheme::stroke().in(scheme));
    // Setting a role without a group covers all groups, so the disabled colours have to come after
    // the general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, MivatoTheme::textTertiary().in(scheme));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, MivatoTheme::textTertiary().in(scheme));
    menu->setPalette(palette);
    const QColor iconColor = MivatoTheme::textPrimary().in(scheme);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const GlassMenuEntry& entry = entries_[i];
        if (entry.kind == GlassMenuEntry::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        // The index counts separators too: Copy, separator, Delete gives the tags 0 and 2.
        const int tag = int(i);
        // The menu owns its actions, so they are destroyed with it.
        auto* action = new QAction(literalTitle(entry.title), menu.get());
        action->setData(tag);
        if (entry.systemImage)
            action->setIcon(SymbolImage::icon(*entry.systemImage, iconColor));
        connect(action, &QAction::triggered, relay_, [relay = relay_, action] { relay->fire(action); });
        relay_->setHandler(tag, entry.action);
        menu->addAction(action);
    }
    return menu;
}

void GlassIconMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Stored before the base call because that call emits clicked, which runs showMenu
    // synchronously. The reset afterwards keeps a later keyboard click from reusing an old
    // position.
    clickPosition_ = event->globalPosition().toPoint();
    GlassIconActionButton::mouseReleaseEvent(event);
    clickPosition_.reset();
}

void GlassIconMenuButton::showMenu()
{
    // A click by keyboard has no pointer position; the menu then opens below the button.
    const QPoint at = clickPosition_.value_or(mapToGlobal(rect().bottomLeft()));
    // popup returns while the menu is still open, so the member has to keep it alive; a local
    // would destroy it at the end of this method.
    shownMenu_ = buildMenu();
    shownMenu_->popup(at);
}
} // namespace mivato
