#pragma once
// The words-per-day bar chart, painted: the counts on a y axis at the leading
// side, one bar per day in the accent gradient, grid lines and ticks in the
// chart grid colour. Its accessible description reads the subtitle and every
// day's count.
#include "base/AppLanguage.h"
#include "ui/main/UsageDay.h"

#include <QTimeZone>
#include <QWidget>
#include <vector>

namespace mivato {
class UsageChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int chartHeight = 190;

    explicit UsageChart(QWidget* parent = nullptr);

    // `zone` places each day's start on its calendar date.
    void setDays(std::vector<UsageDay> days, const QTimeZone& zone, AppLanguage language, const QString& subtitle);
    const std::vector<UsageDay>& days() const { return days_; }

    // The bar rectangles as painted, for tests and the accessible frame.
    std::vector<QRectF> barRects() const;
    // The x-axis labels as painted, empty where a day has no mark.
    std::vector<QString> dayLabels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Plot {
        QRectF area;
        std::vector<double> axis;
    };
    Plot plot() const;
    QString countText(double value) const;

    std::vector<UsageDay> days_;
    std::vector<QDate> dates_;
    AppLanguage language_ = AppLanguage::english;
};
} // namespace mivato
