/*
 * Compares the line breaking of long texts with a plain QTextLayout as the reference, then drives
 * the widget built on it. The widget answers with an estimated height at first and takes the exact
 * lines from a worker, which a latch holds back so that the state in between can be examined.
 * Selection and copying are tested with mouse and key events on a shown block. Both halves rely on
 * offsets into the whole text, line feeds counted.
 */
#include "ui/kit/SelectableTextBlock.h"
#include "support/SpinUntil.h"
#include "support/WorkerLatch.h"
#include "ui/kit/KitFont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
QString words(int length)
{
    // The sentence has 48 characters. For 50 that makes 50 / 48 + 1 = 2 copies, 96 characters cut
    // down to 50; the extra copy covers the remainder of the division.
    const QString sentence = QStringLiteral("Ein diktierter Satz, mit ein paar Wörtern mehr. ");
    return sentence.repeated(length / sentence.size() + 1).left(length);
}

// Each paragraph broken by one QTextLayout over all of it.
std::vector<std::pair<int, int>> wholeLayoutBreaks(const QString& text, const QFont& font, int width)
{
    std::vector<std::pair<int, int>> breaks;
    int from = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // The width has to be set before the next createLine(), because it decides where this line
        // ends and the next begins. An empty paragraph still yields one line, of length 0.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            breaks.emplace_back(from + line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The extra 1 is the line feed that split() removed. In "ab\ncd" the second paragraph
        // starts at 0 + 2 + 1 = 3.
        from += int(paragraph.size()) + 1;
    }
    return breaks;
}
} // namespace

TEST(WrappedLinesTest, BreaksLikeOneLayoutOverTheWholeParagraph)
{
    // Paragraphs far longer than the window a paragraph is shaped in, a word
    // longer than a line, empty paragraphs and a line feed at the end.
    const QString giantWord = QString(40'000, QLatin1Char('m'));
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        { "empty", QString() },
        { "one short line", QStringLiteral("kurz") },
        { "long paragraph", words(100'000) },
        { "word longer than a line", words(300) + giantWord + words(300) },
        { "paragraphs", words(20'000) + QStringLiteral("\n\n") + words(50) + QStringLiteral("\n") },
    };
    const QFont font = kitFont(13);
    for (const auto& one : cases) {
        // The narrow width forces breaks inside ordinary words too, the wide one mostly between
        // them.
        for (int width : { 37, 480 }) {
            const WrappedLines lines = WrappedLines::of(one.text, font, width);
            std::vector<std::pair<int, int>> found;
            // Lines have to stack without gaps or overlap: every top is the sum of the heights
            // before it, and the total height is that sum after the last line.
            qreal top = 0;
            for (const WrappedLines::Line& line : lines.lines) {
                found.emplace_back(line.start, line.length);
                EXPECT_EQ(line.top, top) << one.name;
                top += line.height;
            }
            EXPECT_EQ(lines.height, top) << one.name;
            EXPECT_EQ(found, wholeLayoutBreaks(one.text, font, width)) << one.name << " at " << width;
        }
    }
}

TEST(SelectableTextBlockTest, ALongTextIsBrokenOffTheGuiThreadAndStaysWhole)
{
    const QString text = words(1'000'000);
    // Set up before the block exists, so that the worker cannot slip past the step before it is
    // held.
    test::WorkerLatch latch(SelectableTextBlock::linesStep);
    SelectableTextBlock block(text, kitFont(13), MivatoTheme::SemanticTone::normal);
    block.resize(600, 400);
    block.show();
    // Taken before the worker has delivered, so this height is an estimate.
    const int estimate = block.heightForWidth(600);

    ASSERT_TRUE(latch.waitUntilHeld());
    EXPECT_TRUE(test::guiThreadAnswers());
    block.repaint(); // paints the first lines meanwhile
    EXPECT_FALSE(block.isMeasured());
    latch.release();

    ASSERT_TRUE(test::spinUntil([&] { return block.isMeasured(); }, 60s));
    // Computed directly here as the reference for what the worker has to deliver.
    const WrappedLines exact = WrappedLines::of(text, kitFont(13), 600);
    EXPECT_EQ(block.heightForWidth(600), int(std::ceil(exact.height)));
    // A loose bound on the estimate: it has to stay below twice the exact height, or the space
    // reserved for the text would shrink drastically once the lines arrive.
    EXPECT_GT(block.heightForWidth(600), estimate / 2);
    // A second block of the same text finds the lines ready: no worker again.
    SelectableTextBlock again(text, kitFont(13), MivatoTheme::SemanticTone::normal);
    again.resize(600, 400);
    EXPECT_EQ(again.heightForWidth(600), block.heightForWidth(600));
    // Still the one worker from the first block; a second one reaching the step would have raised
    // the count.
    EXPECT_EQ(latch.held(), 1);
    block.selectAll();
    EXPECT_EQ(block.selectedText(), text);
}

TEST(SelectableTextBlockTest, MouseAndKeysSelectAndCopy)
{
    const QString text = QStringLiteral("alpha beta gamma\nsecond paragraph");
    SelectableTextBlock block(text, kitFont(13), MivatoTheme::SemanticTone::normal);
    block.resize(400, block.heightForWidth(400));
    block.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&block));

    // From the start of the text to below its end: all of it, line feed included.
    QTest::mousePress(&block, Qt::LeftButton, {}, QPoint(0, 2));
    QTest::mouseMove(&block, QPoint(block.width() - 1, block.height() - 1));
    // The release lies 5 pixels below the block, and the selection still has to end with the text.
    QTest::mouseRelease(&block, Qt::LeftButton, {}, QPoint(block.width() - 1, block.height() + 5));
    EXPECT_EQ(block.selectedText(), text);

    QTest::mouseDClick(&block, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(block.selectedText(), QStringLiteral("alpha"));
    block.setFocus();
    // The double click left the selection's start before "alpha", so Shift+Right moves its end
    // over the space.
    QTest::keyClick(&block, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(block.selectedText(), QStringLiteral("alpha "));

    // A known other text first, so that something left on the clipboard earlier cannot satisfy the
    // check below.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&block, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(test::spinUntil([] { return QGuiApplication::clipboard()->text() == u"alpha "; }, 5s));
    QTest::keyClick(&block, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(block.selectedText(), text);
}
