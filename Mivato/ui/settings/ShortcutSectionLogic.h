#pragma once
// The fixed rows of the Keyboard Shortcuts section: one per action, in the
// order of the actions, each with its name and a line on what it does, in
// the interface language at the time of the call.
//
//     for (const auto& row : ShortcutSectionLogic::rows()) ...
//
// Pure apart from the language lookup.
#include "settings/ShortcutAction.h"

#include <QString>
#include <vector>

namespace mivato::ShortcutSectionLogic {
struct Row {
    ShortcutAction id;
    QString title;
    QString caption;
};

std::vector<Row> rows();
} // namespace mivato::ShortcutSectionLogic
