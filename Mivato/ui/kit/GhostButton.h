#pragma once
// A quiet text button on a soft rounded fill, for secondary actions.
// `prominent` labels it in the accent colour, `quiet` in secondary text,
// `destructive` in the danger colour on a faint danger tint.
// It has no disabled look of its own and does not track the pointer.
//
//     auto* more = new GhostButton(Localized::string("Show all"), GhostButton::Emphasis::prominent, row);
//     connect(more, &QAbstractButton::clicked, ...);
#include "ui/kit/TextKitButton.h"

namespace mivato {
class GhostButton : public TextKitButton {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 8;

    GhostButton(const QString& text, Emphasis emphasis, QWidget* parent = nullptr);

    ButtonLook lookIn(ColorScheme scheme) const override;

protected:
    QPainterPath shape() const override;
};
} // namespace mivato
