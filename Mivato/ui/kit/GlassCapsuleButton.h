#pragma once
// A compact capsule button for toolbars and rows. Hovering brightens the fill
// and the label (0.12 s ease-out); pressed it dims to 75 %, disabled the
// whole button sits at 40 % and never takes its hover colours.
//
//     auto* open = new GlassCapsuleButton(Localized::string("Open"), GlassCapsuleButton::Emphasis::quiet, row);
#include "ui/kit/KitButton.h"

namespace mivato {
class GlassCapsuleButton : public KitButton {
    Q_OBJECT
public:
    using Emphasis = ButtonEmphasis;

    GlassCapsuleButton(const QString& text, Emphasis emphasis, QWidget* parent = nullptr);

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
