#pragma once
// The card look: a rounded rectangle filled with `raised` and an inner
// border. A plain card is see-through (30 %) with a 1 px `stroke` border; a
// highlighted card (the selected or active one, the caller decides) is opaque
// with a 1.5 px accent-gradient border. With reduce transparency every card
// is opaque.
//
//     auto* card = new MivatoBlock(page);
//     auto* layout = new QVBoxLayout(card);   // margins default to 16 by 14
//     card->setHighlighted(isActive);
#include "ui/kit/ColorScheme.h"

#include <QWidget>

class QPainter;

namespace mivato {
struct BlockLook {
    qreal fillOpacity = 0.3;
    qreal borderWidth = 1.0;
    bool borderIsGradient = false;
};

class MivatoBlock : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 12;

    explicit MivatoBlock(QWidget* parent = nullptr);

    static BlockLook lookFor(bool highlighted, bool reduceTransparency);
    // Paints the card look into `rect`; also for widgets that draw a card themselves.
    static void paint(QPainter& painter, const QRectF& rect, const BlockLook& look, ColorScheme scheme,
        Qt::LayoutDirection direction);

    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    BlockLook look() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool highlighted_ = false;
};
} // namespace mivato
