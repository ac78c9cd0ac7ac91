/*
 * Drives the real home view over a transcript history in a temporary home and preferences in
 * memory, with calendar and clock fixed. The view runs its loader in the background and fills
 * tiles and chart only when that has returned, so the tests append records first and then spin
 * until the view is loaded. They cover the stored period, the state before the first read, a new
 * read on activation, and reads that end too late.
 */
#include "ui/main/HomeView.h"
#include "history/TranscriptHistory.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "ui/main/LiveHistory.h"
#include "ui/main/UsageChart.h"
#include "ui/main/UsageTile.h"

#include <QComboBox>
#include <QGuiApplication>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
const StatsCalendar berlin { QTimeZone("Europe/Berlin"), Qt::Monday };
// A Friday, so this week began on Monday the 14th and last month is November with its 30 days.
const QDateTime now(QDate(2026, 12, 18), QTime(11, 0), QTimeZone("Europe/Berlin"));

TranscriptRecord dictation(const QDateTime& date, const QString& text, std::optional<double> duration = std::nullopt)
{
    TranscriptRecord record;
    record.date = date;
    record.text = text;
    record.duration = duration;
    record.outcome = TranscriptDeliveryOutcome::delivered();
    return record;
}

class HomeViewTest : public ::testing::Test {
protected:
    std::unique_ptr<HomeView> open()
    {
        auto view = std::make_unique<HomeView>(liveHistoryLoad, AppPreferences(store), berlin, [] { return now; });
        EXPECT_TRUE(test::spinUntil([&] { return view->isLoaded(); }, 10s));
        return view;
    }

    // Joins number and caption so that one comparison checks both; a tile not filled yet gives a
    // single space.
    QString tile(const HomeView& view, const char* name)
    {
        const auto* found = view.findChild<UsageTile*>(QString::fromLatin1(name));
        return found->value() + u' ' + found->caption();
    }

    test::TempHome home;
    MemoryPreferenceStore store;
};
} // namespace

TEST_F(HomeViewTest, ChoosingAPeriodStoresItAndAnUnknownOneOpensOnThisWeek)
{
    // The view stores names such as lastMonth, with a small first letter, so this spelling is none
    // of its own.
    store.setString(PreferenceKey::statsPeriod, QStringLiteral("ThisWeek"));
    // Twenty days back is 28 November: outside this week but inside last month. Three words in 30
    // seconds make the 6 words per minute expected below.
    TranscriptHistory().append(dictation(now.addDays(-20), QStringLiteral("a month back"), 30));
    const auto view = open();
    EXPECT_EQ(view->period(), StatsPeriod::thisWeek);
    auto* menu = view->findChild<QComboBox*>(QStringLiteral("periodMenu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Period"));
    EXPECT_EQ(menu->width(), 150);
    EXPECT_EQ(menu->currentText(), QStringLiteral("This week"));
    EXPECT_EQ(tile(*view, "wordsTile"), QStringLiteral("0 words dictated"));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("chartEmptyState"))->isVisibleTo(view.get()));

    menu->setCurrentIndex(menu->findText(QStringLiteral("Last month")));
    EXPECT_EQ(store.string(PreferenceKey::statsPeriod), QStringLiteral("lastMonth"));
    EXPECT_EQ(tile(*view, "wordsTile"), QStringLiteral("3 words dictated"));
    EXPECT_EQ(tile(*view, "sessionsTile"), QStringLiteral("1 time you spoke"));
    EXPECT_EQ(tile(*view, "speedTile"), QStringLiteral("6 words per minute"));
    const auto* chart = view->findChild<UsageChart*>(QStringLiteral("usageChart"));
    ASSERT_TRUE(chart->isVisibleTo(view.get()));
    ASSERT_EQ(chart->days().size(), 30u);
    view->resize(760, 600);
    view->show();
    QCoreApplication::processEvents();
    // Thirty bars fall in the range from 17 to 31, hence the narrowest width and labels four days
    // apart: 1, then 5.
    for (const QRectF& bar : chart->barRects())
        EXPECT_EQ(bar.width(), 14);
    EXPECT_EQ(chart->dayLabels()[0], QStringLiteral("1"));
    EXPECT_EQ(chart->dayLabels()[1], QString());
    EXPECT_EQ(chart->dayLabels()[4], QStringLiteral("5"));
    EXPECT_TRUE(chart->accessibleDescription().startsWith(QStringLiteral("Last month; ")));
}

TEST_F(HomeViewTest, ShowsNoNumbersUntilTheReadEndsAndReadsAgainOnActivation)
{
    TranscriptHistory history;
    history.append(dictation(now.addSecs(-600), QStringLiteral("one"), 30));
    std::atomic<bool> release = false;
    HomeView view(
        [&release] {
            // This must run off the GUI thread: there it would hold up the constructor, and the
            // test could never set release.
            while (!release)
                std::this_thread::sleep_for(5ms);
            return liveHistoryLoad();
        },
        AppPreferences(store), berlin, [] { return now; });
    EXPECT_FALSE(view.isLoaded());
    EXPECT_EQ(tile(view, "wordsTile"), QStringLiteral(" "));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("chartEmptyState"))->isVisibleTo(&view));
    EXPECT_FALSE(view.findChild<UsageChart*>()->isVisibleTo(&view));
    release = true;
    ASSERT_TRUE(test::spinUntil([&] { return view.isLoaded(); }, 10s));
    EXPECT_EQ(tile(view, "wordsTile"), QStringLiteral("1 word dictated"));
    EXPECT_EQ(tile(view, "sessionsTile"), QStringLiteral("1 time you spoke"));
    EXPECT_EQ(tile(view, "speedTile"), QStringLiteral("2 words per minute"));

    // A dictation made in another application meanwhile.
    history.append(dictation(now.addSecs(-60), QStringLiteral("two more"), 30));
    bool changed = false;
    // Connected after the first load, so changed can only come from a later read.
    QObject::connect(&view, &HomeView::statsChanged, [&changed] { changed = true; });
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(test::spinUntil([&] { return changed; }, 10s));
    EXPECT_EQ(tile(view, "wordsTile"), QStringLiteral("3 words dictated"));
    EXPECT_EQ(tile(view, "sessionsTile"), QStringLiteral("2 times you spoke"));
}

TEST_F(HomeViewTest, AnOlderReadThatEndsLateIsDropped)
{
    TranscriptHistory().append(dictation(now, QStringLiteral("newer")));
    std::atomic<int> calls = 0;
    std::atomic<bool> releaseFirst = false;
    auto view = std::make_unique<HomeView>(
        [&] {
            // Only the first call blocks, and it returns no records. If its late result were
            // taken, the session count would fall from 1 to 0.
            if (calls++ == 0) {
                while (!releaseFirst)
                    std::this_thread::sleep_for(5ms);
                return std::vector<TranscriptRecord> {};
            }
            return liveHistoryLoad();
        },
        AppPreferences(store), berlin, [] { return now; });
    view->reload();
    ASSERT_TRUE(test::spinUntil([&] { return view->isLoaded(); }, 10s));
    EXPECT_EQ(view->stats().sessions, 1);
    releaseFirst = true;
    // A condition that never holds makes this a plain wait, long enough for the released loader,
    // which polls every 5 ms, to hand over its result.
    test::spinUntil([] { return false; }, 200ms);
    EXPECT_EQ(view->stats().sessions, 1);

    // A read that ends after its screen is gone is dropped without harm.
    releaseFirst = false;
    calls = 0;
    view->reload();
    // The loader is still waiting here, so a destructor that joined it would hang. The wait at the
    // end also keeps calls and releaseFirst alive for the loader, which holds them by reference.
    view.reset();
    releaseFirst = true;
    test::spinUntil([] { return false; }, 100ms);
}
