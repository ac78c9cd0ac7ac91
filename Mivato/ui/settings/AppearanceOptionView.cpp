/*
 * Paints the miniature window of an appearance tile. paintMiniature() derives every position from
 * the card's rectangle and fixed offsets, so two passes over one card in different schemes line up
 * exactly. paintCard() relies on that for the system tile, which is a dark pass with a light one
 * over its left half.
 */
#include "ui/settings/AppearanceOptionView.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"

#include <QPainter>

namespace mivato {
namespace {
constexpr qreal sidebarWidth = 22;
constexpr qreal topInset = 9;
} // namespace

AppearanceOptionView::AppearanceOptionView(AppearanceSetting setting, QWidget* parent)
    : OptionTile(title(setting), parent)
    , setting_(setting)
{
    setObjectName(QStringLiteral("appearance.") + rawValue(setting));
}

void AppearanceOptionView::paintMiniature(QPainter& painter, const QRectF& card, ColorScheme scheme)
{
    const QRectF sidebar(card.left(), card.top(), sidebarWidth, card.height());
    painter.fillRect(sidebar, MivatoTheme::surface().in(scheme));
    const QColor tertiary = MivatoTheme::textTertiary().in(scheme);
    for (int i = 0; i < 3; ++i) {
        const QRectF line(sidebar.left() + 5, sidebar.top() + topInset + i * (2 + 4), 11, 2);
        painter.fillPath(ContinuousShape::capsule(line), tertiary);
    }

    const QRectF content(sidebar.right(), card.top(), card.width() - sidebarWidth, card.height());
    painter.fillRect(content, MivatoTheme::inkGradient().brush(content, scheme));
    const qreal left = content.left() + 6;
    const QRectF title(left, content.top() + topInset, 24, 5);
    painter.fillPath(ContinuousShape::capsule(title), MivatoTheme::accentGradient().brush(title, scheme));
    const QRectF first(left, title.bottom() + 5, 32, 3);
    painter.fillPath(ContinuousShape::capsule(first), tertiary);
    const QRectF second(left, first.bottom() + 5, 18, 3);
    painter.fillPath(ContinuousShape::capsule(second), tertiary);
}

void AppearanceOptionView::paintCard(QPainter& painter, const QRectF& card)
{
    switch (setting_) {
    case AppearanceSetting::light:
        paintMiniature(painter, card, ColorScheme::light);
        return;
    case AppearanceSetting::dark:
        paintMiniature(painter, card, ColorScheme::dark);
        return;
    case AppearanceSetting::system:
        break;
    }
    paintMiniature(painter, card, ColorScheme::dark);
    painter.save();
    // Intersecting keeps a clip the caller may have set, which replacing would drop. On an 80 wide
    // card the light pass covers the left 40, and restore() lifts the clip again.
    painter.setClipRect(QRectF(card.left(), card.top(), card.width() / 2, card.height()), Qt::IntersectClip);
    paintMiniature(painter, card, ColorScheme::light);
    painter.restore();
}
} // namespace mivato
