#pragma once
// A quiet text button on a soft rounded fill, for secondary actions.
// `prominent` labels it in the accent colour, `quiet` in secondary text.
// It has no disabled look of its own and does not track the pointer.
//
//     auto* more = new GhostButton(Localized::string("Show all"), GhostButton::Emphasis::prominent, row);
//     connect(more, &QAbstractButton::clicked, ...);
#include "ui/kit/KitButton.h"

namespace mivato {
class GhostButton : public KitButton {
    Q_OBJECT
public:
    using Emphasis = ButtonEmphasis;
    static constexpr qreal cornerRadius = 8;

    GhostButton(const QString& text, Emphasis emphasis, QWidget* parent = nullptr);

    Emphasis emphasis() const { return emphasis_; }
    ButtonLook lookIn(ColorScheme scheme) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QPainterPath shape() const override;
    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;

private:
    Emphasis emphasis_;
};
} // namespace mivato
