#pragma once
// A 34 px glass circle with a symbol that runs an action when clicked. The
// symbol is secondary text at rest and turns `hoverTint` (primary text when
// none is given) while the pointer is over it, easing over 0.12 s.
//
//     new GlassIconActionButton("doc.on.doc", std::nullopt, [this] { copy(); }, row);
#include "ui/kit/KitButton.h"
#include "ui/kit/ThemeColor.h"

#include <functional>
#include <optional>

namespace mivato {
class GlassIconActionButton : public KitButton {
    Q_OBJECT
public:
    GlassIconActionButton(const QString& systemImage, std::optional<ThemeColor> hoverTint, std::function<void()> action,
        QWidget* parent = nullptr);

    const QString& systemImage() const { return systemImage_; }
    ButtonLook lookIn(ColorScheme scheme) const override;
    QSize sizeHint() const override;

protected:
    QPainterPath shape() const override;
    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;

private:
    QString systemImage_;
    std::optional<ThemeColor> hoverTint_;
};
} // namespace mivato
