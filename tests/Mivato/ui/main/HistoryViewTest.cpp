/*
 * Runs the history screen on real widgets against a history file in a temporary home, and checks
 * what the cards show and what reaches the disk. Tests first append records or damage the file,
 * then open the view, which loads on its own and has to be waited for. A fixed clock and time zone
 * make the displayed times predictable. Loading and deleting are functions handed to the view, so
 * some tests replace them to force a failure or hold back the answer.
 */
#include "ui/main/HistoryView.h"
#include "history/TranscriptHistory.h"
#include "support/HistoryRecords.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"
#include "support/WorkerLatch.h"
#include "ui/kit/DisclosureButton.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/SelectableTextBlock.h"
#include "ui/main/HistoryList.h"
#include "ui/main/LiveHistory.h"
#include "ui/main/SymbolGlyph.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// Fixed so that the expected times never depend on the day or the machine. Berlin is one hour
// ahead of UTC in December, so this is 13:00 UTC.
const QDateTime now(QDate(2026, 12, 18), QTime(14, 0), QTimeZone("Europe/Berlin"));

// Builds a record dated the given number of minutes before the fixed time and stored in UTC. With
// 10 minutes the date is 12:50 UTC, which the Berlin formatter shows as 1:50 PM.
TranscriptRecord dictation(
    int minutesAgo, const QString& text, TranscriptDeliveryOutcome outcome = TranscriptDeliveryOutcome::delivered())
{
    TranscriptRecord record;
    record.date = now.addSecs(-60 * minutesAgo).toUTC();
    record.text = text;
    record.outcome = std::move(outcome);
    return record;
}

// Finds a part of the card by its object name. A missing part and a hidden one both give an empty
// string, so a comparison with QString() means "not shown" and does not tell the two apart.
QString textOf(const HistoryCard* card, const char* name)
{
    const auto* part = card->findChild<QWidget*>(QString::fromLatin1(name));
    if (!part || !part->isVisibleTo(card))
        return {};
    if (const auto* block = qobject_cast<const SelectableTextBlock*>(part))
        return block->text();
    // What is not a text block is taken to be a label, so this must not be called with the name of
    // any other kind of widget.
    return qobject_cast<const QLabel*>(part)->text();
}

class HistoryViewTest : public ::testing::Test {
protected:
    // Shows the view and spins the event loop until loading has ended. A timeout records a failure
    // but still returns the view. Tests that need to see the state before loading ends must build
    // the view themselves.
    std::unique_ptr<HistoryView> open(HistoryDelete remove = liveHistoryDelete)
    {
        auto view = std::make_unique<HistoryView>(
            liveHistoryLoad, std::move(remove), TimestampFormatter(QTimeZone("Europe/Berlin"), [] { return now; }));
        view->resize(720, 900);
        view->show();
        EXPECT_TRUE(test::spinUntil([&] { return view->isLoaded(); }, 10s));
        return view;
    }

    std::vector<HistoryCard*> cards(const HistoryView& view) { return view.list()->cards(); }

    // Clicks Delete and waits for the action's answer, which may come at once.
    bool clickDelete(HistoryView& view, HistoryCard* card)
    {
        bool answered = false;
        // Connected before the click, because an answer given during the click would otherwise be
        // missed. The connection is cut before returning, since the lambda refers to a local
        // variable.
        const auto connection = QObject::connect(&view, &HistoryView::deleteFinished, [&answered] { answered = true; });
        card->deleteButton()->click();
        const bool done = test::spinUntil([&] { return answered; }, 10s);
        QObject::disconnect(connection);
        return done;
    }

    // Constructed before the test body runs, so the temporary home is in place before a test
    // creates its history, and it outlives the views made there.
    test::TempHome home;
};
} // namespace

TEST_F(HistoryViewTest, ListsNewestFirstAndMarksWhatWasNotPasted)
{
    TranscriptHistory history;
    const TranscriptRecord older = dictation(30, QStringLiteral("older"));
    TranscriptRecord tieFirst = dictation(10, QStringLiteral("tie first"),
        TranscriptDeliveryOutcome::notDelivered(QStringLiteral("The field <b>refused</b> the text.")));
    tieFirst.targetApplication = QStringLiteral("Mail");
    TranscriptRecord tieSecond = dictation(10, QStringLiteral("tie second"));
    // Both records get exactly the same date, so their order can come only from their order in the
    // file.
    tieSecond.date = tieFirst.date;
    const TranscriptRecord yesterday = dictation(24 * 60, QStringLiteral("yesterday"));
    for (const TranscriptRecord& record : { older, tieFirst, tieSecond, yesterday })
        history.append(record);

    const auto view = open();
    // Appended as older, first tie, second tie, yesterday; expected by age as 10, 10, 30 and 1440
    // minutes. Within the tie the file order is kept and not reversed.
    ASSERT_EQ(view->list()->count(), 4u);
    EXPECT_EQ(view->list()->record(0).text, QStringLiteral("tie first"));
    EXPECT_EQ(view->list()->record(1).text, QStringLiteral("tie second"));
    EXPECT_EQ(view->list()->record(2).text, QStringLiteral("older"));
    EXPECT_EQ(view->list()->record(3).text, QStringLiteral("yesterday"));
    EXPECT_FALSE(view->emptyState()->isVisible());

    const std::vector<HistoryCard*> shown = cards(*view);
    ASSERT_EQ(shown.size(), 4u);
    HistoryCard* notPasted = shown[0];
    EXPECT_TRUE(notPasted->isNotPasted());
    EXPECT_EQ(textOf(notPasted, "status"), QStringLiteral("Not pasted"));
    EXPECT_EQ(textOf(notPasted, "application"), QStringLiteral("· Mail"));
    EXPECT_EQ(textOf(notPasted, "reason"), QStringLiteral("The field <b>refused</b> the text."));
    // A label left on automatic format would read the tags as markup and hide them. Plain text
    // shows the reason exactly as it was recorded.
    EXPECT_EQ(notPasted->findChild<QLabel*>(QStringLiteral("reason"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(notPasted->findChild<SymbolGlyph*>()->name(), QStringLiteral("exclamationmark.triangle.fill"));
    // The character before PM is a narrow no-break space, so an ordinary space in the expected
    // text would not match.
    EXPECT_EQ(textOf(notPasted, "timestamp"), QStringLiteral("1:50\u202fPM"));

    HistoryCard* pasted = shown[1];
    EXPECT_FALSE(pasted->isNotPasted());
    EXPECT_EQ(textOf(pasted, "status"), QStringLiteral("Pasted"));
    EXPECT_EQ(textOf(pasted, "application"), QString());
    EXPECT_EQ(textOf(pasted, "reason"), QString());
    EXPECT_FALSE(pasted->findChild<SymbolGlyph*>());
    // 1440 minutes before the fixed time is the same hour on the day before, and a record from
    // another day shows its date as well.
    EXPECT_EQ(textOf(shown[3], "timestamp"), QStringLiteral("Dec 17, 2:00\u202fPM"));

    // The border: the warning colour at half strength along the card's edge, only on the not-pasted card.
    const QImage marked = notPasted->grab().toImage();
    const QImage plain = pasted->grab().toImage();
    // The middle of the top edge lies on the border and away from the corners. Both cards are
    // sampled at the same point, so the border is what should make the difference.
    const QPoint edge(notPasted->width() / 2, 0);
    EXPECT_NE(marked.pixelColor(edge), plain.pixelColor(edge));
}

TEST_F(HistoryViewTest, ShowsTranslationsAndOpensTheOriginalFromTheKeyboard)
{
    TranscriptHistory history;
    TranscriptRecord translated = dictation(1, QStringLiteral("Bonjour"));
    translated.originalText = QStringLiteral("Hello");
    translated.translation = TranslationTrace { QStringLiteral("fr"), QStringLiteral("model/x"), 0.001, std::nullopt };
    TranscriptRecord failed = dictation(2, QStringLiteral("Hello again"));
    failed.translation = TranslationTrace { QStringLiteral("fr"), QStringLiteral("model/x"), std::nullopt,
        QStringLiteral("The service did not answer.") };
    TranscriptRecord noModel = dictation(3, QStringLiteral("Hi"));
    // A translation was asked for, but there is neither a model nor an error text. The card must
    // call this failed as well, and not claim a translation.
    noModel.translation = TranslationTrace { QStringLiteral("fr"), std::nullopt, std::nullopt, std::nullopt };
    for (const TranscriptRecord& record : { translated, failed, noModel })
        history.append(record);

    const auto view = open();
    std::vector<HistoryCard*> shown = cards(*view);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(textOf(shown[0], "translation"), QStringLiteral("Translated with model/x"));
    // The card shows a fixed sentence; the recorded error text is not part of this line.
    EXPECT_EQ(textOf(shown[1], "translation"), QStringLiteral("Translation failed — original inserted"));
    EXPECT_EQ(textOf(shown[2], "translation"), QStringLiteral("Translation failed — original inserted"));
    // The failed record carries no separate original text, so there is nothing to disclose.
    EXPECT_FALSE(shown[1]->originalButton());

    DisclosureButton* original = shown[0]->originalButton();
    ASSERT_TRUE(original);
    EXPECT_EQ(original->text(), QStringLiteral("Original"));
    EXPECT_FALSE(original->isChecked());
    // The original stays hidden until it is opened, and the helper reports a hidden part as empty.
    EXPECT_EQ(textOf(shown[0], "originalText"), QString());
    original->setFocus();
    QTest::keyClick(original, Qt::Key_Space);
    EXPECT_TRUE(original->isChecked());
    EXPECT_EQ(textOf(shown[0], "originalText"), QStringLiteral("Hello"));
    auto* originalText = shown[0]->findChild<SelectableTextBlock*>(QStringLiteral("originalText"));
    originalText->selectAll();
    EXPECT_EQ(originalText->selectedText(), QStringLiteral("Hello"));

    // Tab goes on from "Original" to Copy and then Delete.
    QWidget* next = original->nextInFocusChain();
    // Stops at the first widget that takes Tab, or at Copy itself. If another tab stop lay between
    // them, the walk would end there and the comparison below would fail.
    while (next != shown[0]->copyButton() && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, shown[0]->copyButton());
    EXPECT_TRUE(shown[0]->deleteButton()->focusPolicy() & Qt::TabFocus);
}

TEST_F(HistoryViewTest, ARecordOfAMegabyteOpensWhileTheGuiThreadStaysFree)
{
    TranscriptHistory history;
    history.append(dictation(30, QStringLiteral("the oldest")));
    const QString sentence = QStringLiteral("A long dictation that goes on and on. ");
    // The sentence has 38 characters, so it is repeated 26,315 times, which gives 999,970
    // characters.
    const TranscriptRecord long_ = dictation(1, sentence.repeated(1'000'000 / sentence.size()));
    history.append(long_);

    // Set up before the view opens, because showing the long record is what starts the measuring.
    // The latch holds the worker at that step, so the checks below run while the measuring is
    // certainly unfinished.
    test::WorkerLatch latch(SelectableTextBlock::linesStep);
    const auto view = open();
    ASSERT_TRUE(latch.waitUntilHeld());
    EXPECT_TRUE(test::guiThreadAnswers());
    std::vector<HistoryCard*> shown = cards(*view);
    ASSERT_FALSE(shown.empty());
    // The full text is available from the card while its lines are still being measured.
    EXPECT_EQ(textOf(shown[0], "text"), long_.text);
    // From here on the worker can finish; waiting for the measured state before this would run
    // into the timeout.
    latch.release();

    auto* text = shown[0]->findChild<SelectableTextBlock*>(QStringLiteral("text"));
    ASSERT_TRUE(test::spinUntil([&] { return text->isMeasured(); }, 60s));
    // The block gets its final height after the measuring, in a later pass of the event loop, so
    // this is waited for and not checked at once.
    EXPECT_TRUE(test::spinUntil([&] { return text->height() == text->heightForWidth(text->width()); }, 10s));
    text->selectAll();
    EXPECT_EQ(text->selectedText(), long_.text);
    // Past the long card, the older record.
    QScrollBar* bar = view->list()->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_TRUE(test::spinUntil(
        [&] {
            // The cards are fetched anew on each try, because scrolling can change which cards the
            // list holds. The local name hides the fixed time declared at the top.
            const std::vector<HistoryCard*> now = cards(*view);
            return std::any_of(now.begin(), now.end(),
                [](HistoryCard* card) { return textOf(card, "text") == u"the oldest" && card->isVisible(); });
        },
        10s));
}

TEST_F(HistoryViewTest, CopyPutsExactlyTheTextOnTheClipboard)
{
    // The outer spaces, the line break and the tags would each reveal a copy that trims, joins
    // lines or interprets markup.
    const QString text = QStringLiteral("  Exactly this,\nwith <i>markup</i> and spaces  ");
    TranscriptHistory().append(dictation(1, text));
    const auto view = open();
    // Puts known other text on the clipboard first, so that the check cannot pass on content left
    // from before.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    ASSERT_EQ(cards(*view).size(), 1u);
    cards(*view)[0]->copyButton()->click();
    EXPECT_TRUE(test::spinUntil([&] { return QGuiApplication::clipboard()->text() == text; }, 5s));
}

TEST_F(HistoryViewTest, DeleteRemovesExactlyThatRecordAndLeavesTheEmptyStateAfterTheLast)
{
    TranscriptHistory history;
    const TranscriptRecord keep = dictation(5, QStringLiteral("keep me"));
    const TranscriptRecord drop = dictation(1, QStringLiteral("drop me"));
    history.append(keep);
    history.append(drop);
    const auto view = open();
    ASSERT_EQ(cards(*view).size(), 2u);
    // The newer record comes first although it was appended last, so index 0 is the one to delete.
    ASSERT_EQ(cards(*view)[0]->recordID(), drop.id);

    ASSERT_TRUE(clickDelete(*view, cards(*view)[0]));
    // Reads the file itself, so the test proves the record is gone from the disk and not merely
    // from the screen.
    const auto lines = test::historyRecords(history.fileURL());
    ASSERT_EQ(lines.size(), 1u);
    // The file holds ids in upper case without braces, while Qt writes them in lower case, hence
    // the conversion.
    EXPECT_EQ(lines[0]["id"], keep.id.toString(QUuid::WithoutBraces).toUpper().toStdString());
    ASSERT_EQ(view->list()->count(), 1u);
    EXPECT_EQ(cards(*view)[0]->recordID(), keep.id);

    // The remaining card has moved up to index 0, and deleting it empties both the file and the
    // list.
    ASSERT_TRUE(clickDelete(*view, cards(*view)[0]));
    EXPECT_TRUE(test::historyRecords(history.fileURL()).empty());
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_FALSE(view->list()->isVisible());
}

TEST_F(HistoryViewTest, AFailedDeleteKeepsTheCardAndSaysSo)
{
    TranscriptHistory history;
    const TranscriptRecord record = dictation(1, QStringLiteral("still here"));
    history.append(record);
    int attempts = 0;
    // Reports failure without touching the file. The counter is declared before the view, so the
    // captured reference stays valid as long as the view may call this.
    const auto view = open([&attempts](const QUuid&) {
        ++attempts;
        return false;
    });
    ASSERT_EQ(cards(*view).size(), 1u);
    EXPECT_EQ(textOf(cards(*view)[0], "deleteError"), QString());

    // A true result means that an answer came, not that the record was deleted; a refused delete
    // has to report its end too.
    ASSERT_TRUE(clickDelete(*view, cards(*view)[0]));
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(cards(*view).size(), 1u);
    EXPECT_EQ(cards(*view)[0]->recordID(), record.id);
    EXPECT_EQ(textOf(cards(*view)[0], "deleteError"), QStringLiteral("Couldn’t delete this dictation. Try again."));
    EXPECT_FALSE(view->emptyState()->isVisible());
    EXPECT_EQ(test::historyRecords(history.fileURL()).size(), 1u);
}

TEST_F(HistoryViewTest, ShowsNeitherCardsNorTheEmptyStateUntilTheReadEnds)
{
    // Shared between the test and the thread that runs the load, hence atomic. It is declared
    // before the view because the load function refers to it.
    std::atomic<bool> release = false;
    HistoryView view(
        [&release] {
            // Holds the load until the test lets it go. That works because loading runs off the
            // GUI thread; otherwise the checks between show() and the release could not be
            // reached.
            while (!release)
                std::this_thread::sleep_for(5ms);
            return std::vector<TranscriptRecord> {};
        },
        liveHistoryDelete);
    view.resize(600, 400);
    view.show();
    EXPECT_FALSE(view.list()->isVisible());
    EXPECT_FALSE(view.emptyState()->isVisible());
    release = true;
    ASSERT_TRUE(test::spinUntil([&] { return view.isLoaded(); }, 10s));
    // The load returned no records, so the empty state may appear now, but not a moment earlier.
    EXPECT_TRUE(view.emptyState()->isVisible());
}

// A history that exists but cannot be read is no empty history: the screen
// says it cannot read it instead of "Nothing dictated yet".
TEST_F(HistoryViewTest, AHistoryThatCannotBeReadIsNotShownAsEmpty)
{
    const TranscriptHistory history;
    // A directory at the file's path exists but cannot be read as a file, which sets this case
    // apart from a history that was never written.
    ASSERT_TRUE(QDir().mkpath(history.fileURL())) << "a folder where the history file belongs";
    // The helper waits for the view to count as loaded, so a read that fails has to end the
    // loading as well.
    const auto view = open();
    EXPECT_FALSE(view->list()->isVisible());
    EXPECT_FALSE(view->emptyState()->isVisible());
    ASSERT_TRUE(view->unreadableState()->isVisible());
    QStringList texts;
    for (const QLabel* label : view->unreadableState()->findChildren<QLabel*>())
        texts << label->text();
    // Looks for the whole text of a label, not a part of it; on failure the message lists the
    // texts that were found.
    EXPECT_TRUE(texts.contains(QStringLiteral("The dictation history can’t be read")))
        << texts.join(u'|').toStdString();
}
