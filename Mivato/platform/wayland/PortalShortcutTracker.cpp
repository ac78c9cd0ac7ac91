/*
 * Portal shortcut ids are matched to the configured grabs and turned into press and release
 * events, one of each per hold. A press looks its id up in the current grabs and stores a copy of
 * the grab in the held list. Releases and the key and button queries read only that list, so
 * replacing the grabs cannot lose or alter a pending release.
 */
#include "platform/wayland/PortalShortcutTracker.h"

#include <algorithm>

namespace mivato {
QString PortalShortcutTracker::shortcutId(const Grab& grab)
{
    // A label "paste=Ctrl+V" gives "paste"; with nothing before the "=", code 54 gives
    // "shortcut-54".
    const QString action = grab.label.section(QLatin1Char('='), 0, 0);
    return action.isEmpty() ? QStringLiteral("shortcut-%1").arg(grab.code) : action;
}

void PortalShortcutTracker::setShortcuts(std::vector<Grab> grabs)
{
    grabs_ = std::move(grabs);
}

std::optional<HotkeyEventSource::Event> PortalShortcutTracker::eventFor(const Grab& grab, bool pressed) const
{
    Event event;
    if (grab.kind == Grab::Kind::key)
        event.type = pressed ? Event::Type::keyPress : Event::Type::keyRelease;
    else
        event.type = pressed ? Event::Type::buttonPress : Event::Type::buttonRelease;
    event.code = grab.code;
    event.modifiers = grab.modifiers.value_or(0);
    return event;
}

std::optional<HotkeyEventSource::Event> PortalShortcutTracker::activated(const QString& id)
{
    // Checked before the grabs, so a repeat stays silent even if its grab has since been replaced.
    const bool held = std::any_of(held_.begin(), held_.end(), [&](const auto& h) { return h.first == id; });
    if (held)
        return std::nullopt;
    const auto it = std::find_if(grabs_.begin(), grabs_.end(), [&](const Grab& g) { return shortcutId(g) == id; });
    if (it == grabs_.end())
        return std::nullopt;
    held_.emplace_back(id, *it);
    return eventFor(*it, true);
}

std::optional<HotkeyEventSource::Event> PortalShortcutTracker::deactivated(const QString& id)
{
    const auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == id; });
    if (it == held_.end())
        return std::nullopt;
    // Copied out because the erase destroys the stored grab.
    const Grab grab = it->second;
    held_.erase(it);
    return eventFor(grab, false);
}

std::vector<HotkeyEventSource::Event> PortalShortcutTracker::releaseAll()
{
    std::vector<Event> events;
    for (const auto& [id, grab] : held_)
        events.push_back(*eventFor(grab, false));
    // A late deactivation then finds nothing held and yields no second release.
    held_.clear();
    return events;
}

bool PortalShortcutTracker::isKeyDown(std::int64_t code) const
{
    return std::any_of(held_.begin(), held_.end(),
        [&](const auto& h) { return h.second.kind == Grab::Kind::key && h.second.code == code; });
}

bool PortalShortcutTracker::isButtonDown(std::int64_t number) const
{
    return std::any_of(held_.begin(), held_.end(),
        [&](const auto& h) { return h.second.kind == Grab::Kind::button && h.second.code == number; });
}
} // namespace mivato
