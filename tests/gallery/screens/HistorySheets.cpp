// The dictation history: empty, unreadable, still reading, and cards of every kind.
#include "ScreenSheets.h"
#include "support/SpinUntil.h"

#include "ui/kit/DisclosureButton.h"
#include "ui/main/HistoryCard.h"
#include "ui/main/HistoryList.h"
#include "ui/main/HistoryView.h"

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// A fixed present for records and timestamps, so that the pictures do not change with the day they
// are made on. In Berlin, the zone the cards use, it is 16:00.
const QDateTime galleryNow(QDate(2026, 12, 18), QTime(15, 0), QTimeZone::utc());

// Dates count back from galleryNow: 5 minutes ago is 14:55 UTC, shown in Berlin time as 15:55.
// Leaving out the application gives a record without a target.
TranscriptRecord record(int minutesAgo, const QString& text, TranscriptDeliveryOutcome outcome,
    std::optional<QString> application = std::nullopt)
{
    TranscriptRecord result;
    result.date = galleryNow.addSecs(-60 * minutesAgo);
    result.text = text;
    result.outcome = std::move(outcome);
    result.targetApplication = std::move(application);
    return result;
}

// Runs from newest to oldest, and the sheets below pick records by index: 3 is the failed
// translation, whose deletion is refused, and 4 is the long text. A record added or moved here
// means changing those numbers too.
std::vector<TranscriptRecord> everyKind()
{
    std::vector<TranscriptRecord> records;
    records.push_back(record(5, QStringLiteral("Let's move the design review to Thursday afternoon."),
        TranscriptDeliveryOutcome::delivered(), QStringLiteral("Mail")));
    records.push_back(record(12, QStringLiteral("Remember to send the invoice."),
        TranscriptDeliveryOutcome::notDelivered(QString::fromUtf8(
            "Das Textfeld hat die Eingabe abgelehnt, weil die Anwendung während des Einfügens den Fokus "
            "verloren hat; der Text ist hier gesichert und kann kopiert werden.")),
        QStringLiteral("Kalender-Synchronisationsassistent für Arbeitsplatzrechner")));
    // Carries both texts: text is the French that was delivered and originalText is what was said.
    TranscriptRecord translated
        = record(40, QString::fromUtf8("Bonjour à toute l’équipe, la réunion commence à dix heures."),
            TranscriptDeliveryOutcome::delivered(), QStringLiteral("Slack"));
    translated.originalText = QStringLiteral("Hello team, the meeting starts at ten.");
    translated.translation
        = TranslationTrace { QStringLiteral("fr"), QStringLiteral("openrouter/free"), 0.0, std::nullopt };
    records.push_back(translated);
    // Keeps only the spoken text. Its trace names the target language and the error, without an
    // original to open.
    TranscriptRecord failed
        = record(65, QStringLiteral("The quarterly numbers look good."), TranscriptDeliveryOutcome::pending());
    failed.translation
        = TranslationTrace { QStringLiteral("de"), std::nullopt, std::nullopt, QStringLiteral("timeout") };
    records.push_back(failed);
    QString longText;
    // The sentence has 80 characters with its closing space, so 25 copies make exactly 2000. The
    // left(2000) below keeps that length if the sentence is reworded.
    while (longText.size() < 2000)
        longText += QStringLiteral("This is a long dictation that goes on and on to show how a card wraps its text. ");
    // 1800 minutes are 30 hours, which puts this card on the previous day, 17 December.
    records.push_back(
        record(60 * 30, longText.left(2000), TranscriptDeliveryOutcome::delivered(), QStringLiteral("Notes")));
    return records;
}

// Zone and clock are both passed in, so the times on the cards do not depend on the machine's own
// settings.
TimestampFormatter galleryTimestamps()
{
    return TimestampFormatter(QTimeZone("Europe/Berlin"), [] { return galleryNow; });
}

// Deletion succeeds unless the sheet passes its own function. The sheet with all cards passes one
// that returns false.
QWidget* history(
    HistoryLoad load, HistoryDelete remove = [](const QUuid&) { return true; })
{
    return ScreenSheets::onWindowBackdrop(new HistoryView(std::move(load), std::move(remove), galleryTimestamps()));
}

// Gives the read at most ten seconds. Sheets that show its result need this wait, since the
// settling in render() can end before the read does.
void waitForRead(QWidget* widget)
{
    auto* view = widget->findChild<HistoryView*>();
    test::spinUntil([view] { return view->isLoaded(); }, 10s);
}

const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { "history-empty", { 780, 520 }, [] { return history([] { return std::vector<TranscriptRecord> {}; }); },
            waitForRead },
        { "history-unreadable", { 780, 520 },
            [] {
                return history(
                    []() -> std::vector<TranscriptRecord> { throw std::runtime_error("the history cannot be read"); });
            },
            waitForRead },
        { "history-loading", { 780, 520 },
            [] {
                return history([] {
                    // The sheet has no afterShow, so its picture is taken while this read is still
                    // sleeping.
                    std::this_thread::sleep_for(1s);
                    return std::vector<TranscriptRecord> {};
                });
            } },
        { "history-cards", { 780, 1400 }, [] { return history(everyKind, [](const QUuid&) { return false; }); },
            [](QWidget* widget) {
                waitForRead(widget);
                auto* view = widget->findChild<HistoryView*>();
                // The translated card with its original opened, and a delete that failed.
                view->list()->revealCard(0);
                // Cards without an original have no such button, hence the check before the click.
                for (HistoryCard* card : view->list()->cards())
                    if (card->originalButton())
                        card->originalButton()->click();
                const QUuid failing = view->list()->record(3).id;
                bool answered = false;
                // Connected before remove() is called, so the answer cannot come in unheard.
                QObject::connect(view, &HistoryView::deleteFinished, [&answered] { answered = true; });
                view->remove(failing);
                test::spinUntil([&answered] { return answered; }, 10s);
                // Goes back to the first card, so the picture starts at the top whatever the steps
                // before did to the list.
                view->list()->revealCard(0);
            } },
        { "history-long-text", { 780, 900 }, [] { return history(everyKind); },
            [](QWidget* widget) {
                waitForRead(widget);
                widget->findChild<HistoryView*>()->list()->revealCard(4);
            } },
    };
} };
} // namespace
