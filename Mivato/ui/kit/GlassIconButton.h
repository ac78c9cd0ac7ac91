#pragma once
// A round glass button of a given diameter with a symbol in primary text;
// pressed it dims to 70 %.
//
//     auto* close = new GlassIconButton("xmark", 28, panel);
#include "ui/kit/KitButton.h"

namespace mivato {
class GlassIconButton : public KitButton {
    Q_OBJECT
public:
    GlassIconButton(const QString& systemImage, qreal diameter, QWidget* parent = nullptr);

    const QString& systemImage() const { return systemImage_; }
    qreal diameter() const { return diameter_; }
    ButtonLook lookIn(ColorScheme scheme) const override;
    QSize sizeHint() const override;

protected:
    QPainterPath shape() const override;
    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;

private:
    QString systemImage_;
    qreal diameter_;
};
} // namespace mivato
