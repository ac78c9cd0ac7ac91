#pragma once
// The plain sentence that shortcuts and pasting cannot work in this desktop
// session, with the reason in the interface language.
#include "platform/desktop/KeyAccessGap.h"

#include <QString>

namespace mivato::KeyAccessGapText {
// Why keys can be neither watched nor sent, as a clause.
QString reason(KeyAccessGap gap);
// "Shortcuts and pasting can’t work in this desktop session: <reason>. …"
QString sentence(KeyAccessGap gap);
} // namespace mivato::KeyAccessGapText
