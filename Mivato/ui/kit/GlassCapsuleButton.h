#pragma once
// A compact capsule button for toolbars and rows. Hovering brightens the fill
// and the label (0.12 s ease-out); pressed it dims to 75 %, disabled the
// whole button sits at 40 % and never takes its hover colours. A
// `destructive` one keeps its danger label and brightens only its tint.
//
//     auto* open = new GlassCapsuleButton(Localized::string("Open"), GlassCapsuleButton::Emphasis::quiet, row);
#include "ui/kit/TextKitButton.h"

namespace mivato {
class GlassCapsuleButton : public TextKitButton {
    Q_OBJECT
public:
    GlassCapsuleButton(const QString& text, Emphasis emphasis, QWidget* parent = nullptr);

    ButtonLook lookIn(ColorScheme scheme) const override;

protected:
    QPainterPath shape() const override;
};
} // namespace mivato
