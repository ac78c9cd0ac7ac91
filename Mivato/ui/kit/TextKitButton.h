#pragma once
// A kit button that shows one line of text in an emphasis, on the control
// fill within its shape: sized to its text plus fixed insets, and at the
// least to an ellipsis, the label elided between the side insets. The ghost
// and glass capsule buttons are these; each says how its state looks and
// which shape it has.
//
// GUI thread only.
#include "ui/kit/KitButton.h"

namespace mivato {
class TextKitButton : public KitButton {
    Q_OBJECT
public:
    using Emphasis = ButtonEmphasis;

    Emphasis emphasis() const { return emphasis_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    struct Insets {
        int horizontal = 0;
        int vertical = 0;
    };
    TextKitButton(const QString& text, Emphasis emphasis, bool tracksHover, Insets insets, QWidget* parent);

    // The fill's strength for the emphasis: a destructive button's danger tint
    // stays faint, so its danger-coloured label keeps its contrast.
    qreal fillOpacityFor(qreal controlFillOpacity) const;

    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;

private:
    QSize sizeAround(const QString& text) const;

    Emphasis emphasis_;
    Insets insets_;
};
} // namespace mivato
