/*
 * Draws a small still picture of a recording panel style. Painting fills the card, looks up the
 * measures of the style and, when there are some, draws the body, an optional mark and a row of
 * bars with computed heights. The picture is laid out from the card's centre in fixed sizes, so a
 * larger card gives more margin and not a larger pill.
 */
#include "ui/settings/RecordingWindowOptionView.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace mivato {
namespace {
constexpr qreal stackSpacing = 5;
constexpr qreal barWidth = 2;
constexpr qreal barSpacing = 2;
constexpr qreal markDiameter = 7;
constexpr QSizeF markLine { 16, 2.5 };
} // namespace

RecordingWindowOptionView::RecordingWindowOptionView(RecordingWindowStyle style, QWidget* parent)
    : OptionTile(title(style), parent)
    , style_(style)
{
    setObjectName(QStringLiteral("recordingWindow.") + rawValue(style));
}

std::optional<RecordingWindowOptionView::Pill> RecordingWindowOptionView::pill(RecordingWindowStyle style)
{
    switch (style) {
    case RecordingWindowStyle::classic:
        // The values are size, corner radius, mark, bar count and tallest bar. The radius is half
        // the height in each style, 11 of 22 here, which rounds the ends fully.
        return Pill { { 58, 22 }, 11, false, 9, 10 };
    case RecordingWindowStyle::mini:
        return Pill { { 34, 14 }, 7, false, 6, 7 };
    case RecordingWindowStyle::promo:
        return Pill { { 58, 14 }, 7, true, 6, 7 };
    case RecordingWindowStyle::none:
        break;
    }
    return std::nullopt;
}

std::vector<qreal> RecordingWindowOptionView::barHeights(int count, qreal tallest)
{
    std::vector<qreal> heights;
    const qreal centre = (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        // With 9 bars the centre is 4: bar 0 gets 0.45 of the tallest, 4.5 of 10, and bar 4 gets
        // all 10. A single bar has centre 0 and would divide by zero, so it skips the formula.
        const qreal f = count < 2 ? 1.0 : 0.45 + 0.55 * std::cos(std::abs(i - centre) / centre * std::numbers::pi / 2);
        heights.push_back(f * tallest);
    }
    return heights;
}

void RecordingWindowOptionView::paintCard(QPainter& painter, const QRectF& card)
{
    const ColorScheme scheme = colorSchemeOf(this);
    painter.fillRect(card, MivatoTheme::inkGradient().brush(card, scheme));
    const std::optional<Pill> shape = pill(style_);
    if (!shape) {
        const QRectF eye(card.center() - QPointF(9, 9), QSizeF(18, 18));
        SymbolImage::paint(painter, eye, QStringLiteral("eye.slash"), MivatoTheme::textTertiary().in(scheme));
        return;
    }

    const QRectF body(card.center() - QPointF(shape->size.width() / 2, shape->size.height() / 2), shape->size);
    painter.fillPath(ContinuousShape::roundedRect(body, shape->radius), MivatoTheme::raised().in(scheme));
    painter.fillPath(ContinuousShape::innerBorder(body, shape->radius, 1), MivatoTheme::stroke().in(scheme));

    const std::vector<qreal> heights = barHeights(shape->bars, shape->tallest);
    // There is one gap fewer than there are bars: 9 bars take 18 + 16 = 34.
    const qreal barsWidth = shape->bars * barWidth + (shape->bars - 1) * barSpacing;
    // The mark takes 7 + 5 + 16 + 5 = 33, its last gap parting it from the bars. With 6 bars of 22
    // in total that makes 55, which fits the 58 wide promo pill.
    const qreal markWidth = shape->mark ? markDiameter + stackSpacing + markLine.width() + stackSpacing : 0;
    qreal x = body.center().x() - (markWidth + barsWidth) / 2;
    const qreal middle = body.center().y();
    if (shape->mark) {
        const QRectF dot(x, middle - markDiameter / 2, markDiameter, markDiameter);
        painter.fillPath(ContinuousShape::circle(dot), MivatoTheme::accentGradient().brush(dot, scheme));
        x += markDiameter + stackSpacing;
        const QRectF line(QPointF(x, middle - markLine.height() / 2), markLine);
        painter.fillPath(ContinuousShape::capsule(line), MivatoTheme::textSecondary().in(scheme));
        x += markLine.width() + stackSpacing;
    }
    for (const qreal height : heights) {
        // Each bar is centred on the middle line, so it grows up and down alike.
        const QRectF bar(x, middle - height / 2, barWidth, height);
        painter.fillPath(ContinuousShape::capsule(bar), MivatoTheme::accentGradient().brush(bar, scheme));
        x += barWidth + barSpacing;
    }
}
} // namespace mivato
