#pragma once
// What a kit button shows in its current state: how strongly its background
// is filled, the colour of its label and the opacity of the whole button.
// Each button computes its look from its state; painting and tests read it.
#include <QColor>

namespace mivato {
// Shared by the ghost and the glass-capsule buttons. `destructive` is for the
// one button that deletes or removes: labelled and tinted in the danger colour.
enum class ButtonEmphasis { prominent, quiet, destructive };

struct ButtonLook {
    qreal fillOpacity = 1.0;
    QColor label;
    qreal opacity = 1.0;
};

// The colour `t` of the way from `from` to `to` (0 gives `from`, 1 gives `to`).
QColor mixed(const QColor& from, const QColor& to, qreal t);
} // namespace mivato
