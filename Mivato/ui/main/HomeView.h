#pragma once
// The home dashboard: how many words and dictations, and how fast, in the
// period chosen from its menu, with a chart of the words of each day. The
// period is stored under "statsPeriod" as soon as it is chosen.
//
// The history is read off the GUI thread when the screen is made and again
// each time the application becomes active; until the first read ends the
// tiles show no numbers. The statistics are summed when the records, the
// period or the day change, never while painting.
//
//     auto* home = new HomeView(liveHistoryLoad, AppPreferences(store));
#include "settings/AppPreferences.h"
#include "ui/main/HistoryLoading.h"
#include "ui/main/StatsCalendar.h"
#include "ui/main/StatsPeriod.h"
#include "ui/main/UsageSample.h"
#include "ui/main/UsageStats.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QTimer;

namespace mivato {
class KitComboBox;
class UsageChart;
class UsageTile;

class HomeView : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `calendar` and `now` default to the system's zone, first weekday and clock.
    HomeView(HistoryLoad load, AppPreferences preferences, StatsCalendar calendar = StatsCalendar::system(),
        Clock now = {}, QWidget* parent = nullptr);

    StatsPeriod period() const { return period_; }
    void setPeriod(StatsPeriod period);
    // Whether the first read of the history has ended.
    bool isLoaded() const { return loaded_; }
    const UsageStats& stats() const { return stats_; }

    // Reads the history again (also done on every activation of the application).
    void reload();

signals:
    // The statistics were summed anew (after a read, a period change or midnight).
    void statsChanged();

private:
    QWidget* makeHeader();
    QWidget* makeChartBlock();
    void recompute();
    void present();
    void scheduleMidnight();

    HistoryLoading* loading_;
    AppPreferences preferences_;
    StatsCalendar calendar_;
    Clock now_;
    StatsPeriod period_;
    std::vector<UsageSample> samples_;
    UsageStats stats_;
    bool loaded_ = false;

    KitComboBox* periodMenu_ = nullptr;
    UsageTile* wordsTile_ = nullptr;
    UsageTile* sessionsTile_ = nullptr;
    UsageTile* speedTile_ = nullptr;
    QLabel* chartSubtitle_ = nullptr;
    UsageChart* chart_ = nullptr;
    QWidget* chartEmpty_ = nullptr;
    QWidget* chartPending_ = nullptr;
    QTimer* midnight_ = nullptr;
};
} // namespace mivato
