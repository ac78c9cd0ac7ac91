// The home dashboard: empty, still reading, and a week, a month and all time of dictations.
#include "ScreenSheets.h"
#include "support/SpinUntil.h"

#include "settings/MemoryPreferenceStore.h"
#include "ui/main/HomeView.h"

#include <chrono>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Periods are counted back from this fixed moment, a Friday. With weeks starting on Monday, "this
// week" covers 14 to 18 December.
const QDateTime galleryNow(QDate(2026, 12, 18), QTime(15, 0), QTimeZone::utc());
const StatsCalendar galleryCalendar { QTimeZone("Europe/Berlin"), Qt::Monday };

std::vector<TranscriptRecord> sixtyDays()
{
    std::vector<TranscriptRecord> records;
    for (int back = 0; back < 60; ++back) {
        // Gives 0 to 5 dictations a day in an uneven but repeatable pattern: today has 0 + 1 = 1,
        // four days back 3 + 0 = 3. Only the day 40 back has none, as both terms are 0 there.
        const int dictations = (back * 7) % 5 + (back % 9 == 4 ? 0 : 1);
        for (int i = 0; i < dictations; ++i) {
            TranscriptRecord record;
            // One hour apart, from 14:00 UTC back to 10:00 at the earliest, so none falls after
            // galleryNow or on a neighbouring day.
            record.date = galleryNow.addDays(-back).addSecs(-3600 * (i + 1));
            // 20 to 159 words, with a duration from 30 to 89. The first dictation of yesterday has
            // 20 + 37 = 57 words and a duration of 43.
            record.text = QString(QStringLiteral("word ")).repeated(20 + (back * 37 + i * 11) % 140);
            record.duration = 30.0 + (back * 13 + i * 7) % 60;
            records.push_back(record);
        }
    }
    return records;
}

QWidget* home(StatsPeriod period, HistoryLoad load)
{
    // Static because the view still uses the store after this function returns. The sheets share
    // it, so the period is written anew before each view is built.
    static MemoryPreferenceStore store;
    AppPreferences preferences(store);
    preferences.setStatsPeriod(rawValue(period));
    return ScreenSheets::onWindowBackdrop(
        new HomeView(std::move(load), preferences, galleryCalendar, [] { return galleryNow; }));
}

void waitForRead(QWidget* widget)
{
    auto* view = widget->findChild<HomeView*>();
    test::spinUntil([view] { return view->isLoaded(); }, 10s);
}

const ScreenSheets::Registration sheets { [] {
    const QSize size(780, 600);
    return std::vector<ScreenSheet> {
        { "home-empty", size,
            [] { return home(StatsPeriod::thisWeek, [] { return std::vector<TranscriptRecord> {}; }); }, waitForRead },
        { "home-loading", size,
            [] {
                return home(StatsPeriod::thisWeek, [] {
                    // Keeps the read unfinished while the picture is taken, as this sheet does not
                    // wait for it.
                    std::this_thread::sleep_for(1s);
                    return std::vector<TranscriptRecord> {};
                });
            } },
        { "home-this-week", size, [] { return home(StatsPeriod::thisWeek, sixtyDays); }, waitForRead },
        { "home-last-month", size, [] { return home(StatsPeriod::lastMonth, sixtyDays); }, waitForRead },
        { "home-all-time", size, [] { return home(StatsPeriod::allTime, sixtyDays); }, waitForRead },
    };
} };
} // namespace
