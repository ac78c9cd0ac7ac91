#pragma once
// The recording-panel tile: a miniature of the panel's pill for the classic,
// mini and promo styles (a mark first for promo), a crossed-out eye for no
// panel, on the ink gradient of the window's scheme. The bars stand still,
// tallest in the middle.
//
//     auto* tile = new RecordingWindowOptionView(RecordingWindowStyle::mini, row);
//
// GUI thread only.
#include "settings/RecordingWindowStyle.h"
#include "ui/settings/OptionTile.h"

#include <QSizeF>
#include <vector>

namespace mivato {
class RecordingWindowOptionView : public OptionTile {
    Q_OBJECT
public:
    struct Pill {
        QSizeF size;
        qreal radius = 0;
        bool mark = false;
        int bars = 0;
        qreal tallest = 0;
    };

    explicit RecordingWindowOptionView(RecordingWindowStyle style, QWidget* parent = nullptr);

    RecordingWindowStyle style() const { return style_; }

    // The pill of a style; none for no panel.
    static std::optional<Pill> pill(RecordingWindowStyle style);
    // Bar i of n is f × tallest, f = 0.45 + 0.55 × cos(|i − c| ÷ c × π ÷ 2)
    // with c = (n − 1) ÷ 2; a single bar is the tallest.
    static std::vector<qreal> barHeights(int count, qreal tallest);

protected:
    void paintCard(QPainter& painter, const QRectF& card) override;

private:
    RecordingWindowStyle style_;
};
} // namespace mivato
