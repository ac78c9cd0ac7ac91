#pragma once
// The one main action of a screen: a full-width button on the accent
// gradient. Disabled, only the gradient fades (to 18 %) and the label turns
// tertiary; a disabled button shows no pressed change.
//
//     auto* go = new PrimaryActionButton(Localized::string("Download"), page);
//     go->setEnabled(canDownload);
#include "ui/kit/KitButton.h"

namespace mivato {
class PrimaryActionButton : public KitButton {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 11;

    explicit PrimaryActionButton(const QString& text, QWidget* parent = nullptr);

    ButtonLook lookIn(ColorScheme scheme) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QPainterPath shape() const override;
    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;
};
} // namespace mivato
