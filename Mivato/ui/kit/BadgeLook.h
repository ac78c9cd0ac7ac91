#pragma once
// The badge look shared by MivatoBadge and MivatoActiveBadge: 9 px text in
// the badge weight on a capsule. `neutral` is primary text on the `badge`
// fill, `active` is `success` text on `success` at 12 %; with reduce
// transparency either tone sits on opaque `raised`.
#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"

#include <QFont>
#include <QMargins>

class QPainter;

namespace mivato {
struct BadgeLook {
    // The one badge weight, read by the font and by the active badge's x-height.
    static constexpr QFont::Weight weight = QFont::DemiBold;
    static constexpr int fontSize = 9;
    static constexpr QMargins insets { 5, 1, 5, 1 };

    ThemeColor text;
    ThemeColor fill;
    qreal fillOpacity = 1.0;

    static BadgeLook lookFor(MivatoTheme::BadgeTone tone, bool reduceTransparency);
    static QFont font();

    void paintBackground(QPainter& painter, const QRectF& rect, ColorScheme scheme) const;
};
} // namespace mivato
