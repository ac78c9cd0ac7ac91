#pragma once
// The colour-scheme tile: a miniature window with a sidebar and a content
// pane, drawn in the tile's own scheme whatever the window's is. The system
// tile shows light on its leading half and dark on its trailing half.
//
//     auto* tile = new AppearanceOptionView(AppearanceSetting::light, row);
//     tile->setSelected(model.appearance() == AppearanceSetting::light);
//     connect(tile, &OptionTile::selected, ...);
//
// GUI thread only.
#include "settings/AppearanceSetting.h"
#include "ui/kit/ColorScheme.h"
#include "ui/settings/OptionTile.h"

namespace mivato {
class AppearanceOptionView : public OptionTile {
    Q_OBJECT
public:
    explicit AppearanceOptionView(AppearanceSetting setting, QWidget* parent = nullptr);

    AppearanceSetting setting() const { return setting_; }

    // The miniature window in `scheme`, filling `card`.
    static void paintMiniature(QPainter& painter, const QRectF& card, ColorScheme scheme);

protected:
    void paintCard(QPainter& painter, const QRectF& card) override;

private:
    AppearanceSetting setting_;
};
} // namespace mivato
