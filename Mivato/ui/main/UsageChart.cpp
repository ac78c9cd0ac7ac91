/*
 * Paints words per day as bars over a value axis with grid lines and day labels. setDays() stores
 * the days, their calendar dates and the language, then asks for a repaint. plot() derives the
 * axis and drawing area from that data and the current size, and both barRects() and paintEvent()
 * use it, so bars and grid share one scale. days_ and dates_ run in parallel and must keep the
 * same length. Geometry is worked out left to right and mirrored for right-to-left layouts.
 */
#include "ui/main/UsageChart.h"

#include "base/Localized.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ThemeGradient.h"
#include "ui/main/HomeViewLogic.h"
#include "ui/main/UsageChartLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace mivato {
namespace {
constexpr qreal tickLength = 4;
constexpr qreal labelGap = 4;
constexpr qreal barRadius = 4;
} // namespace

UsageChart::UsageChart(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(chartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(kitFont(10));
    setAccessibleName(Localized::string("Words per day"));
}

void UsageChart::setDays(
    std::vector<UsageDay> days, const QTimeZone& zone, AppLanguage language, const QString& subtitle)
{
    days_ = std::move(days);
    language_ = language;
    dates_.clear();
    // The bars are only painted, so assistive tools get the same data as text: the subtitle, then
    // one "date: count" entry for each day.
    QStringList spoken { subtitle };
    const QLocale locale = appLanguageLocale(language);
    for (const UsageDay& day : days_) {
        // The zone decides which calendar day an instant belongs to: 23:30 UTC is already the next
        // day at UTC+2.
        dates_.push_back(day.day.toTimeZone(zone).date());
        spoken << QStringLiteral("%1: %2").arg(
            locale.toString(dates_.back(), QLocale::ShortFormat), HomeViewLogic::countText(day.words, language));
    }
    setAccessibleName(Localized::string("Words per day"));
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    update();
}

QSize UsageChart::sizeHint() const
{
    return { 320, chartHeight };
}

QString UsageChart::countText(double value) const
{
    return HomeViewLogic::countText(qint64(std::llround(value)), language_);
}

UsageChart::Plot UsageChart::plot() const
{
    qint64 maximum = 0;
    for (const UsageDay& day : days_)
        maximum = std::max(maximum, day.words);
    Plot result;
    result.axis = UsageChartLayout::axisValues(double(maximum));
    const QFontMetricsF metrics(font());
    qreal labelWidth = 0;
    // Fractional axis values get a grid line but no text, so they take no part in the label width.
    for (double value : result.axis)
        if (UsageChartLayout::isWholeNumber(value))
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(countText(value)));
    // The top label is centred on its grid line, so half a text height must stay free above the
    // area. Below it there is room for a tick, a gap and one line of day labels.
    const qreal top = metrics.height() / 2;
    const qreal bottom = height() - metrics.height() - labelGap - tickLength;
    // A widest label of 20.3 gives 21 + 4 + 4 = 29. In a widget 320 wide the area is then 320 - 29
    // - 1 = 290; the spare pixel keeps the line ends inside, and the lower bound of 0 avoids
    // negative sizes.
    const qreal leading = std::ceil(labelWidth) + labelGap + tickLength;
    result.area = QRectF(leading, top, std::max<qreal>(0, width() - leading - 1), std::max<qreal>(0, bottom - top));
    return result;
}

std::vector<QRectF> UsageChart::barRects() const
{
    std::vector<QRectF> rects;
    if (days_.empty())
        return rects;
    const Plot p = plot();
    // The last axis value is the full height, so the axis must not be empty. When it is 0,
    // dividing by 1 instead gives bars of height 0.
    const double top = p.axis.back() > 0 ? p.axis.back() : 1;
    const qreal slot = p.area.width() / qreal(days_.size());
    // Capping the width at the slot keeps neighbouring bars from overlapping. Seven days in 290
    // give slots of about 41.4, with the first centre about 20.7 from the left.
    const qreal width = std::min<qreal>(UsageChartLayout::barWidth(int(days_.size())), slot);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        const qreal h = p.area.height() * qreal(double(days_[i].words) / top);
        const qreal centre = p.area.left() + slot * (qreal(i) + 0.5);
        QRectF bar(centre - width / 2, p.area.bottom() - h, width, h);
        // The old right edge decides the new left one: in a widget 320 wide, a bar from 40 to 60
        // moves to 260 to 280.
        if (layoutDirection() == Qt::RightToLeft)
            bar.moveLeft(this->width() - bar.right());
        rects.push_back(bar);
    }
    return rects;
}

std::vector<QString> UsageChart::dayLabels() const
{
    const int bars = int(days_.size());
    const QLocale locale = appLanguageLocale(language_);
    std::vector<QString> labels;
    for (int i = 0; i < bars; ++i) {
        // Skipped days get an empty label instead of none, so that labels and bars keep the same
        // index. A stride of 5 labels days 0, 5, 10 and so on.
        if (i % UsageChartLayout::markStride(bars) != 0) {
            labels.emplace_back();
            continue;
        }
        labels.push_back(UsageChartLayout::dayLabel(bars) == UsageChartLayout::DayLabel::weekday
                ? locale.dayName(dates_[std::size_t(i)].dayOfWeek(), QLocale::ShortFormat)
                : locale.toString(dates_[std::size_t(i)].day()));
    }
    return labels;
}

void UsageChart::paintEvent(QPaintEvent*)
{
    if (days_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QColor grid = MivatoTheme::chartGrid().in(this);
    const QColor label = MivatoTheme::textSecondary().in(this);
    const Plot p = plot();
    const QFontMetricsF metrics(font());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto mirrored = [&](qreal x) { return rtl ? width() - x : x; };
    // Must match the scale in barRects(), or the bars would not line up with the grid.
    const double top = p.axis.back() > 0 ? p.axis.back() : 1;

    painter.setFont(font());
    for (double value : p.axis) {
        // With a top of 200 and an area 100 high, the value 50 lies 25 above the bottom.
        const qreal y = p.area.bottom() - p.area.height() * qreal(value / top);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(mirrored(p.area.left() - tickLength), y), QPointF(mirrored(p.area.right()), y));
        if (!UsageChartLayout::isWholeNumber(value))
            continue;
        painter.setPen(label);
        const QString text = countText(value);
        const qreal textWidth = metrics.horizontalAdvance(text);
        const qreal right = p.area.left() - tickLength - labelGap;
        // Mirrored, the label's inner edge becomes the left side of its box, so the text grows
        // away from the plot and the alignment flips with it.
        const QRectF box(
            rtl ? width() - right : right - textWidth, y - metrics.height() / 2, textWidth, metrics.height());
        painter.drawText(box, Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), text);
    }

    const std::vector<QRectF> bars = barRects();
    const std::vector<QString> labels = dayLabels();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (labels[i].isEmpty())
            continue;
        // barRects() has already mirrored the bars, so this x must not be mirrored again.
        const qreal x = bars[i].center().x();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, p.area.top()), QPointF(x, p.area.bottom() + tickLength));
        painter.setPen(label);
        const qreal textWidth = metrics.horizontalAdvance(labels[i]);
        painter.drawText(
            QRectF(x - textWidth / 2 - 2, p.area.bottom() + tickLength + labelGap, textWidth + 4, metrics.height()),
            Qt::AlignCenter, labels[i]);
    }

    // Painted last, so the bars cover the day lines running through their centres.
    for (const QRectF& bar : bars) {
        if (bar.height() <= 0)
            continue;
        // The radius may not exceed half of either side: a bar 3 high gets 1.5 instead of 4.
        const qreal radius = std::min({ barRadius, bar.width() / 2, bar.height() / 2 });
        painter.fillPath(ContinuousShape::roundedRect(bar, radius),
            MivatoTheme::accentGradientVertical().brush(bar, scheme, layoutDirection()));
    }
}
} // namespace mivato
