// The call journal's rows: newest first, numbered afresh, with outcome texts, tones and local times.
#include "mcp/MCPJournalLogic.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::MCPJournalLogic;
using Outcome = MCPCallJournalEntry::Outcome;

namespace {
// Checks how journal entries turn into display rows and how a call's time is worded. The helpers
// build entries at fixed December 2026 moments on the Berlin clock, so the machine's own clock and
// zone don't decide a result. The rows test passes in its own time formatter and so stays
// independent of timeText, which the second test exercises alone with an explicit "now", zone and
// language.
const QTimeZone berlin("Europe/Berlin");

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), berlin);
}

// Only a denied entry gets a denial. The row text then names the kind of denial, "Denied (tool
// disabled)", and not the message given here.
MCPCallJournalEntry entry(const char* client, const char* tool, Outcome outcome, QDateTime when = at(18, 9, 5))
{
    MCPCallJournalEntry e { when, client, tool, outcome, std::nullopt };
    if (outcome == Outcome::denied)
        e.denial = MCPDenial::disabled("MCP is switched off.");
    return e;
}
} // namespace

TEST(MCPJournalLogicTest, RowsListTheNewestFirstWithFreshIdsAndKeepIdenticalEntriesApart)
{
    const std::vector<MCPCallJournalEntry> entries { entry("Claude Code", "vocabulary_list", Outcome::succeeded),
        entry("Codex", "model_remove", Outcome::awaitingConfirmation),
        entry("Codex", "model_remove", Outcome::awaitingConfirmation),
        entry("Claude Code", "history_search", Outcome::denied), entry("Cursor", "transcribe_file", Outcome::failed) };
    const auto rows = MCPJournalLogic::rows(entries, [](const QDateTime& t) { return t.toString("HH:mm"); });

    // Entries go in oldest first, so Cursor, pushed last, becomes row "0". The two Codex entries
    // are equal in every field; only their ids, "2" and "3", tell them apart.
    const std::vector<Row> expected {
        { "0", "09:05", "Cursor", "transcribe_file", "Failed", Tone::warning },
        { "1", "09:05", "Claude Code", "history_search", "Denied (tool disabled)", Tone::warning },
        { "2", "09:05", "Codex", "model_remove", "Awaiting confirmation", Tone::secondary },
        { "3", "09:05", "Codex", "model_remove", "Awaiting confirmation", Tone::secondary },
        { "4", "09:05", "Claude Code", "vocabulary_list", "Succeeded", Tone::secondary },
    };
    EXPECT_EQ(rows, expected);

    // A new call tops the list and every older row's id grows by one.
    auto more = entries;
    more.push_back(entry("Zed", "vocabulary_add", Outcome::succeeded));
    const auto after = MCPJournalLogic::rows(more, [](const QDateTime& t) { return t.toString("HH:mm"); });
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[0].clientName, "Zed");
    EXPECT_EQ(after[1].id, "1");
    EXPECT_EQ(after[1].clientName, "Cursor");
}

TEST(MCPJournalLogicTest, TimesShowTheClockTodayAndTheDayOtherwiseInTheInterfaceLanguage)
{
    const QDateTime now = at(18, 17, 40);
    // The 18th is "today" for these cases, so only the 17th gets a date in front.
    const struct {
        QDateTime when;
        AppLanguage language;
        const char* text;
    } cases[] = {
        { at(18, 9, 5), AppLanguage::english, "9:05 AM" },
        { at(17, 9, 5), AppLanguage::english, "Dec 17, 9:05 AM" },
        { at(18, 9, 5), AppLanguage::german, "09:05" },
        { at(17, 9, 5), AppLanguage::german, "17. Dez., 09:05" },
    };
    for (const auto& c : cases) {
        // ICU may put a narrow no-break space before "AM"; compare with plain spaces.
        QString text = timeText(c.when, now, berlin, c.language);
        text.replace(QChar(0x202F), ' ').replace(QChar(0x00A0), ' ');
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.when.toString(Qt::ISODate).toStdString();
    }
    // The day is the zone's: 23:30 UTC on the 17th is already the 18th in Berlin.
    const QDateTime lateUTC(QDate(2026, 12, 17), QTime(23, 30), QTimeZone::utc());
    // Berlin is one hour ahead of UTC in December, so 23:30 becomes 00:30 on the 18th. That is the
    // same day as now, hence no date.
    EXPECT_EQ(timeText(lateUTC, now, berlin, AppLanguage::german), "00:30");
}
