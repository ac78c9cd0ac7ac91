/*
 * Shows usage figures for a chosen period, computed from samples held in memory. A read delivers
 * samples_, recompute turns them into stats_ for the current period and day, and present copies
 * stats_ into the tiles and the chart block. A period change and the midnight timer enter at
 * recompute and reuse the samples, while activating the application starts a new read. Until the
 * first delivery sets loaded_, present shows blank tiles and a placeholder, and no statistics are
 * computed.
 */
#include "ui/main/HomeView.h"

#include "base/Localized.h"
#include "ui/kit/KitComboBox.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/main/HomeViewLogic.h"
#include "ui/main/SymbolGlyph.h"
#include "ui/main/UsageChart.h"
#include "ui/main/UsageTile.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace mivato {
// An empty clock falls back to the system time in UTC. A stored period that is not recognised
// falls back to this week; reading it needs preferences_ to be initialised before period_, which
// the declaration order in the class ensures.
HomeView::HomeView(HistoryLoad load, AppPreferences preferences, StatsCalendar calendar, Clock now, QWidget* parent)
    : QWidget(parent)
    , loading_(new HistoryLoading(std::move(load), this))
    , preferences_(preferences)
    , calendar_(std::move(calendar))
    , now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
    , period_(statsPeriodFromRawValue(preferences_.statsPeriod()).value_or(StatsPeriod::thisWeek))
    , midnight_(new QTimer(this))
{
    auto* scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus);
    makeSlimScrollBar(scroll->verticalScrollBar());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; the scroll area takes ownership in setWidget below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(20);
    column->addWidget(makeHeader());

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(14);
    wordsTile_ = new UsageTile(Localized::string("Words"), QStringLiteral("text.word.spacing"), content);
    sessionsTile_ = new UsageTile(Localized::string("Dictations"), QStringLiteral("mic"), content);
    speedTile_ = new UsageTile(Localized::string("Speed"), QStringLiteral("speedometer"), content);
    wordsTile_->setObjectName(QStringLiteral("wordsTile"));
    sessionsTile_->setObjectName(QStringLiteral("sessionsTile"));
    speedTile_->setObjectName(QStringLiteral("speedTile"));
    for (UsageTile* tile : { wordsTile_, sessionsTile_, speedTile_ })
        tiles->addWidget(tile, 1, Qt::AlignVCenter);
    column->addLayout(tiles);
    column->addWidget(makeChartBlock());
    column->addStretch(1);
    scroll->setWidget(content);
    // The frame's background shows through; QScrollArea would fill both.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    midnight_->setSingleShot(true);
    // Single-shot and armed anew after each timeout, because the wait until the next midnight is
    // not constant: a clock change can make a day 23 or 25 hours long.
    connect(midnight_, &QTimer::timeout, this, [this] {
        recompute();
        scheduleMidnight();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            reload();
    });
    // Puts the widgets into their waiting look first, since the read started next delivers only
    // later.
    present();
    reload();
}

QWidget* HomeView::makeHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        makeLabel(Localized::string("Home"), { .size = 26, .weight = QFont::Bold }, header), 0, Qt::AlignBaseline);
    row->addStretch(1);
    periodMenu_ = new KitComboBox(QStringLiteral("periodMenu"), header);
    periodMenu_->setFixedWidth(150);
    periodMenu_->setAccessibleName(Localized::string("Period"));
    for (StatsPeriod period : allStatsPeriods)
        periodMenu_->addItem(title(period), rawValue(period));
    periodMenu_->setCurrentIndex(periodMenu_->findData(rawValue(period_)));
    // Connected only after the menu is filled and the saved period selected, so that building the
    // menu cannot run setPeriod and overwrite the stored choice.
    connect(periodMenu_, &KitComboBox::currentIndexChanged, this, [this](int index) {
        // The index is used directly in allStatsPeriods, so the menu must keep the order in which
        // the loop above added the periods. A negative index means that nothing is selected.
        if (index >= 0)
            setPeriod(allStatsPeriods[std::size_t(index)]);
    });
    row->addWidget(periodMenu_, 0, Qt::AlignBaseline);
    return header;
}

QWidget* HomeView::makeChartBlock()
{
    auto* block = new MivatoBlock;
    block->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto* header = new QHBoxLayout;
    header->addWidget(makeLabel(Localized::string("Words per day"), { .size = 13, .weight = QFont::DemiBold }, block),
        0, Qt::AlignBaseline);
    header->addStretch(1);
    chartSubtitle_ = makeLabel(QString(), { .size = 11, .tone = MivatoTheme::SemanticTone::secondary }, block);
    header->addWidget(chartSubtitle_, 0, Qt::AlignBaseline);
    column->addLayout(header);

    chart_ = new UsageChart(block);
    chart_->setObjectName(QStringLiteral("usageChart"));
    column->addWidget(chart_);

    // The chart, this notice and the placeholder below occupy the same place in the column, and
    // present shows one of them. Notice and placeholder take the chart's height constant, so that
    // switching does not make the block jump.
    chartEmpty_ = new QWidget(block);
    chartEmpty_->setObjectName(QStringLiteral("chartEmptyState"));
    chartEmpty_->setFixedHeight(UsageChart::chartHeight);
    auto* empty = new QVBoxLayout(chartEmpty_);
    empty->setSpacing(6);
    empty->addStretch(1);
    empty->addWidget(new SymbolGlyph(QStringLiteral("chart.bar"), MivatoTheme::textTertiary(), 22, chartEmpty_), 0,
        Qt::AlignHCenter);
    auto* nothing = makeLabel(Localized::string("Nothing dictated in this period."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary }, chartEmpty_);
    nothing->setAlignment(Qt::AlignCenter);
    empty->addWidget(nothing, 0, Qt::AlignHCenter);
    empty->addStretch(1);
    column->addWidget(chartEmpty_);

    chartPending_ = new QWidget(block);
    chartPending_->setFixedHeight(UsageChart::chartHeight);
    column->addWidget(chartPending_);
    return block;
}

// Serves both the menu and outside callers. period_ is changed before the menu's index is set,
// because that change signals back into this method; the nested call then finds the period equal
// and returns, so the period is stored and the statistics summed only once.
void HomeView::setPeriod(StatsPeriod period)
{
    if (period == period_)
        return;
    period_ = period;
    preferences_.setStatsPeriod(rawValue(period));
    const int index = periodMenu_->findData(rawValue(period));
    if (periodMenu_->currentIndex() != index)
        periodMenu_->setCurrentIndex(index);
    recompute();
}

void HomeView::reload()
{
    // Samples are extracted on the pool, so only the finished vector reaches the GUI thread. If
    // the application is activated again during a read, the loader delivers just the newer one.
    loading_->read<std::vector<UsageSample>>(
        [](std::vector<TranscriptRecord> records) { return UsageSample::of(records); },
        [this](std::vector<UsageSample> samples) {
            samples_ = std::move(samples);
            loaded_ = true;
            recompute();
            // Armed after every delivery; starting a running QTimer restarts it, so repeated reads
            // do not pile up timeouts.
            scheduleMidnight();
        });
}

// Before the first read ends this only refreshes the presentation, such as the chart's subtitle,
// and sends no signal. A period chosen that early is not lost: the delivery calls this again and
// sums with the period set by then.
void HomeView::recompute()
{
    if (loaded_)
        stats_ = UsageStats::make(samples_, period_, now_(), calendar_);
    present();
    if (loaded_)
        emit statsChanged();
}

void HomeView::present()
{
    const AppLanguage language = Localized::currentLanguage();
    chartSubtitle_->setText(HomeViewLogic::chartSubtitle(period_));
    if (!loaded_) {
        for (UsageTile* tile : { wordsTile_, sessionsTile_, speedTile_ })
            tile->setValue(QString(), QString());
        chart_->hide();
        chartEmpty_->hide();
        chartPending_->show();
        return;
    }
    wordsTile_->setValue(HomeViewLogic::countText(stats_.words, language), HomeViewLogic::wordsCaption(stats_.words));
    sessionsTile_->setValue(
        HomeViewLogic::countText(stats_.sessions, language), HomeViewLogic::sessionsCaption(stats_.sessions));
    speedTile_->setValue(HomeViewLogic::speedText(stats_.averageWordsPerMinute, language),
        HomeViewLogic::speedCaption(stats_.averageWordsPerMinute));
    // The chart depends on words, not on the number of days or dictations: days of 0, 0 and 5
    // words show it, while days of 0, 0 and 0 words give it an empty list and show the notice
    // instead.
    const bool anyWords
        = std::any_of(stats_.days.begin(), stats_.days.end(), [](const UsageDay& day) { return day.words > 0; });
    chartPending_->hide();
    chart_->setDays(anyWords ? stats_.days : std::vector<UsageDay> {}, calendar_.zone, language,
        HomeViewLogic::chartSubtitle(period_));
    chart_->setVisible(anyWords);
    chartEmpty_->setVisible(!anyWords);
}

// Waits for the start of the next day as the calendar defines it, not for a fixed 24 hours.
void HomeView::scheduleMidnight()
{
    const QDateTime now = now_();
    const QDateTime next = calendar_.startOfDay(calendar_.dayOf(now).addDays(1));
    const qint64 wait = now.msecsTo(next);
    // The extra second aims past the boundary: ten seconds before midnight the timer is set to
    // 11000 ms. The upper bound keeps the value within QTimer's int. A timeout that still comes
    // early does no harm, since it sums the same day again and arms the remaining wait.
    if (wait > 0)
        midnight_->start(int(std::min<qint64>(wait + 1000, std::numeric_limits<int>::max())));
}
} // namespace mivato
