// The history tools' arguments: limit, the strict date forms of the window
// (read in an injected zone), and which failure is reported first.
#include "mcp/MCPHistoryLogic.h"
#include "mcp/MCPHistoryTools.h"

#include <gmock/gmock.h>

using namespace mivato;
using Logic = MCPHistoryLogic::ArgumentError;

namespace {
// A fixed offset without daylight saving, so a plain date means 22:00 UTC of the day before
// whatever zone the machine is in.
const QTimeZone plusTwo(2 * 3600);

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

std::variant<MCPHistoryTools::Selection, Logic> parse(const MCPValue& arguments)
{
    return MCPHistoryTools::Selection::parse(arguments, plusTwo);
}

// An argument set that parses gives the marker text, so a case that expected a failure shows a
// readable difference.
std::string failure(const MCPValue& arguments)
{
    const auto parsed = parse(arguments);
    const auto* error = std::get_if<Logic>(&parsed);
    return error ? error->message : "(parsed)";
}

std::string couldNotRead(const std::string& name, const std::string& raw)
{
    // The argument is quoted as it was received, with its blanks, and not in the trimmed form that
    // was tried as a date.
    return "Could not read \"" + name + "\" as a date: \"" + raw
        + "\". Use ISO 8601 \u2014 \"2026-08-30T14:05:00Z\" or \"2026-08-30\".";
}
} // namespace

TEST(MCPHistoryLogic, LimitIsAnIntegerFromOneCappedAtFiveHundred)
{
    const std::string notInteger = "\"limit\" must be an integer number of entries.";
    const std::string notPositive = "\"limit\" must be greater than zero.";
    struct Case {
        MCPValue arguments;
        // A number is the limit that must come out, a string the message of the failure.
        std::variant<int, std::string> expected;
    };
    // No arguments, arguments that are not an object and a null limit all give the default of 50.
    // A limit over 500 is lowered and not refused, so 501 gives 500. The kind of number counts as
    // well as its value: 20.0 is refused although it is whole.
    const std::vector<Case> cases {
        { MCPValue(), 50 },
        { MCPValue::object({}), 50 },
        { MCPValue::array({ 3 }), 50 },
        { MCPValue::object({ { "limit", nullptr } }), 50 },
        { MCPValue::object({ { "limit", 1 } }), 1 },
        { MCPValue::object({ { "limit", 500 } }), 500 },
        { MCPValue::object({ { "limit", 501 } }), 500 },
        { MCPValue::object({ { "limit", 100000 } }), 500 },
        { MCPValue::object({ { "limit", 0 } }), notPositive },
        { MCPValue::object({ { "limit", -3 } }), notPositive },
        { MCPValue::object({ { "limit", 2.5 } }), notInteger },
        { MCPValue::object({ { "limit", 20.0 } }), notInteger },
        { MCPValue::object({ { "limit", "20" } }), notInteger },
        { MCPValue::object({ { "limit", true } }), notInteger },
        // The first failure wins: the limit before an unreadable since.
        { MCPValue::object({ { "limit", 0 }, { "since", "yesterday" } }), notPositive },
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.arguments);
        if (const int* limit = std::get_if<int>(&c.expected)) {
            ASSERT_TRUE(std::holds_alternative<MCPHistoryTools::Selection>(parsed));
            EXPECT_EQ(std::get<MCPHistoryTools::Selection>(parsed).limit, *limit);
        } else {
            EXPECT_EQ(failure(c.arguments), std::get<std::string>(c.expected));
        }
    }
}

TEST(MCPHistoryLogic, AcceptsExactlyTheThreeDateForms)
{
    struct Case {
        const char* text;
        std::optional<QDateTime> expected;
    };
    // An offset is taken off to reach UTC: 14:05 at +02:00 is 12:05, and 14:05 at -05:30 is 19:35.
    // Blanks and tabs around the text are dropped, but a line feed before it is not. A time
    // without a zone is refused, as are a day the month does not have and hour 24.
    const std::vector<Case> cases {
        { "2026-08-30T14:05:00Z", utc(2026, 8, 30, 14, 5) },
        { "2026-08-30T14:05:00.250Z", utc(2026, 8, 30, 14, 5, 0, 250) },
        { "2026-08-30T14:05:00.250+02:00", utc(2026, 8, 30, 12, 5, 0, 250) },
        { "2026-08-30T14:05:00-05:30", utc(2026, 8, 30, 19, 35) },
        { "  \t2026-08-30T14:05:00Z \t ", utc(2026, 8, 30, 14, 5) },
        // A plain date is the midnight that begins the day in the given zone.
        { "2026-08-30", utc(2026, 8, 29, 22, 0) },
        { "2026-08-30T14:05:00", std::nullopt },
        { "2026-08-30 14:05:00Z", std::nullopt },
        { "2026-08-30T14:05Z", std::nullopt },
        { "2026-08-30T14:05:00.Z", std::nullopt },
        { "2026-08-30T14:05:00+0200", std::nullopt },
        { "2026-08-30T24:00:00Z", std::nullopt },
        { "2026-02-30", std::nullopt },
        { "2026-8-30", std::nullopt },
        { "\n2026-08-30", std::nullopt },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "yesterday", std::nullopt },
    };
    // QDateTime compares moments in time, so a result held in another zone still equals the
    // expected UTC value.
    for (const Case& c : cases)
        EXPECT_EQ(MCPHistoryLogic::parseDate(QString::fromUtf8(c.text), plusTwo), c.expected) << c.text;
}

TEST(MCPHistoryLogic, WindowFailuresQuoteTheArgumentAsReceived)
{
    // A value of the wrong type gets its own message, apart from the one for a string that is no
    // date.
    EXPECT_EQ(failure(MCPValue::object({ { "since", 42 } })), "\"since\" must be an ISO 8601 string.");
    EXPECT_EQ(failure(MCPValue::object({ { "until", MCPValue::array({}) } })), "\"until\" must be an ISO 8601 string.");
    EXPECT_EQ(failure(MCPValue::object({ { "since", "" } })), couldNotRead("since", ""));
    EXPECT_EQ(failure(MCPValue::object({ { "until", " 2026-08-30T14:05:00 " } })),
        couldNotRead("until", " 2026-08-30T14:05:00 "));
    // Since is read before until.
    EXPECT_EQ(failure(MCPValue::object({ { "since", "x" }, { "until", 1 } })), couldNotRead("since", "x"));
    // A megabyte is quoted only by its start, as the id is.
    const std::string huge(1024 * 1024, '9');
    EXPECT_EQ(failure(MCPValue::object({ { "since", huge } })), couldNotRead("since", std::string(80, '9') + "\u2026"));
    // The plain date begins at 22:00:00 UTC on 30 August in this zone, one second after the given
    // end, so the window is refused although the two texts lie a day apart.
    EXPECT_EQ(failure(MCPValue::object({ { "since", "2026-08-31" }, { "until", "2026-08-30T21:59:59Z" } })),
        "\"since\" is later than \"until\" \u2014 the window is empty. Did you swap them?");

    // Both texts name 12:00 UTC. Equal ends are allowed and both belong to the window, so it holds
    // that one millisecond and neither neighbour.
    const auto same
        = parse(MCPValue::object({ { "since", "2026-08-30T12:00:00Z" }, { "until", "2026-08-30T14:00:00+02:00" } }));
    ASSERT_TRUE(std::holds_alternative<MCPHistoryTools::Selection>(same));
    const auto window = std::get<MCPHistoryTools::Selection>(same).window;
    EXPECT_TRUE(window.contains(utc(2026, 8, 30, 12, 0)));
    EXPECT_FALSE(window.contains(utc(2026, 8, 30, 12, 0, 0, 1)));
    EXPECT_FALSE(window.contains(utc(2026, 8, 30, 11, 59, 59, 999)));

    // Null counts as absent for both ends and leaves the window open.
    const auto open = parse(MCPValue::object({ { "since", nullptr }, { "until", nullptr } }));
    EXPECT_EQ(std::get<MCPHistoryTools::Selection>(open).window, MCPHistoryLogic::Window {});
}

TEST(MCPHistoryLogic, PageKeepsStoredOrderForEqualDatesAndCountsBeforeTheLimit)
{
    std::vector<TranscriptRecord> records(5);
    const QDateTime noon = utc(2026, 8, 30, 12, 0);
    const std::vector<QDateTime> dates { noon.addSecs(-60), noon, noon, noon, noon.addSecs(60) };
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].date = dates[i];
        records[i].text = QString::number(i);
    }
    // Records 0 to 3 lie in the window, as its end includes noon, so the total is 4. With the
    // newest first and a limit of 3, the three at noon keep their stored order and record 0 drops
    // out.
    const auto page = MCPHistoryLogic::page(records, { noon.addSecs(-60), noon }, 3);
    EXPECT_EQ(page.totalCount, 4);
    std::vector<QString> texts;
    for (const auto& record : page.records)
        texts.push_back(record.text);
    EXPECT_EQ(texts, (std::vector<QString> { "1", "2", "3" }));
    // An open window takes all five, and a limit above their number changes nothing.
    EXPECT_EQ(MCPHistoryLogic::page(records, {}, 50).records.size(), 5u);
}
