#pragma once
// The end of a portal hotkey source: key strokes still queued go out in
// order and both sessions are closed. Used by the source's destructor only:
// no event loop runs for the source any more to await this, and key releases
// lost here would leave keys down on the desktop. Each call is bounded (a
// second per key, two per session).
//
//     PortalSessionTeardown::finish(keyboardSession, { { 29, false } }, { shortcutSession, keyboardSession });
//
// Thread rule: GUI thread, while the source is destroyed.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace mivato::PortalSessionTeardown {
// `keys`: evdev code and pressed, sent into `keyboardSession` (none when empty).
void finish(const QString& keyboardSession, const std::vector<std::pair<std::uint32_t, bool>>& keys,
    const QStringList& sessions);
} // namespace mivato::PortalSessionTeardown
