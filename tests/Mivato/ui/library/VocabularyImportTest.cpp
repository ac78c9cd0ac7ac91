// The vocabulary import on the real panel and screen over a real store:
// which dropped or chosen file is read, the size limit and files that are
// not regular, encodings with and without the question, superseded reads,
// the guard, the report, and the example file.
#include "text/vocabulary/VocabularyImport.h"
#include "VocabularyTestSupport.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularyImportPanel.h"
#include "ui/library/VocabularyScreenModel.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <sys/stat.h>

// GoogleTest finds this overload by argument-dependent lookup, and QString is in the global
// namespace, so the function has to stand there too. Failed comparisons then print the quoted text
// instead of its characters one by one.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace mivato;
using namespace mivato::test;

namespace {
// Driven by synthetic events only: a platform of its own keeps this process
// off any shared display under ctest -j.
const bool offscreenPlatform = [] {
    // Qt picks its platform plugin while the application object is constructed, so a static
    // initialiser sets the variable ahead of main.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// Whether `spy` has seen `times` signals within 20 s; some arrive before the
// call that causes them returns.
bool settledTimes(QSignalSpy& spy, qsizetype times)
{
    // Counts by polling because QSignalSpy::wait() only notices signals sent after it starts.
    // qWait keeps the event loop turning, and 2000 rounds of 10 ms make the 20 s.
    for (int i = 0; i < 2000 && spy.count() < times; ++i)
        QTest::qWait(10);
    return spy.count() >= times;
}

// Adds the import steps to the screen fixture. imports() goes through the open screen, so open()
// has to run first; file() needs nothing but the temporary home.
class VocabularyImportTest : public VocabularyScreenFixture {
protected:
    VocabularyImportModel& imports() { return view().importModel(); }

    QUrl file(const QString& name, const QByteArray& bytes)
    {
        const QString at = home.path() + "/" + name;
        writeFile(at, bytes);
        return QUrl::fromLocalFile(at);
    }
    // Starts an import and waits until its outcome is applied.
    void importAndWait(const QList<QUrl>& urls)
    {
        // A fresh spy for each call counts this import alone, so one test can import several
        // times. On a timeout the ASSERT below leaves only this helper, and the calling test
        // carries on.
        QSignalSpy settled(&imports(), &VocabularyImportModel::settled);
        imports().beginImport(urls);
        // A quick read may settle before the drop returns.
        ASSERT_TRUE(!settled.isEmpty() || settled.wait(20000));
    }
    QMessageBox* waitForAlert()
    {
        // Polls for up to 20 s while the event loop runs, so the panel gets its chance to open the
        // alert. After that the result is null, which callers check with ASSERT_NE before they
        // touch a button.
        for (int i = 0; i < 2000 && !view().importPanel()->encodingAlert(); ++i)
            QTest::qWait(10);
        QMessageBox* alert = view().importPanel()->encodingAlert();
        // Laid out and shown before its buttons are clicked.
        if (alert)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(alert));
        return alert;
    }
};

TEST_F(VocabularyImportTest, twoDroppedFilesImportTheFirstAndAChosenMarkdownFileIsRefused)
{
    open();
    QMimeData dragged;
    dragged.setUrls({ file("first.csv", "alpha,Alpha\n"), file("second.csv", "beta,Beta\n") });
    // Attached before the drop, or a signal sent while the drop is being handled would be missed.
    QSignalSpy settled(&imports(), &VocabularyImportModel::settled);
    const QPoint inside = view().importPanel()->rect().center();
    QDragEnterEvent enter(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so isAccepted() can be read on the next
    // line. Both events only point at `dragged`, which therefore has to outlive them.
    QApplication::sendEvent(view().importPanel(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view().importPanel(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(!settled.isEmpty() || settled.wait(20000));
    // A partly accepted drop fills both texts: the problem names the file left out, and the report
    // counts what came from the first one.
    EXPECT_EQ(imports().problems(), QStringList { "“second.csv” was skipped: Mivato imports one file at a time." });
    EXPECT_EQ(imports().report(), "1 entry added.");
    EXPECT_EQ(storedWords(), QStringList { "alpha" });
    EXPECT_EQ(changes, 1);

    dialogs->files = { file("notes.md", "gamma,Gamma\n") };
    QTest::mouseClick(view().importPanel()->chooseButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs->asked, 1);
    // The extension alone refuses the file, so no read is running when the click returns and
    // nothing has to be waited for.
    EXPECT_FALSE(imports().isImporting());
    EXPECT_EQ(imports().problems(), QStringList { "“notes.md” was not imported. Mivato reads: csv, txt." });
    // The earlier "1 entry added." must be gone, or it would seem to belong to the refused file.
    EXPECT_EQ(imports().report(), std::nullopt);
    EXPECT_EQ(storedWords(), QStringList { "alpha" });
    EXPECT_EQ(changes, 1);
}

TEST_F(VocabularyImportTest, theSizeLimitAndFilesThatAreNotRegular)
{
    open();
    QByteArray atLimit = "alpha,Alpha\n";
    // Pads the file to exactly the limit: the row takes 12 bytes, so the limit minus 12 newlines
    // follow. The blank lines must count neither as entries nor as problems.
    atLimit.append(VocabularyLogic::importSizeLimit - atLimit.size(), '\n');
    importAndWait({ file("limit.csv", atLimit) });
    EXPECT_TRUE(imports().problems().isEmpty()) << imports().problems().join('\n').toStdString();
    EXPECT_TRUE(imports().report());
    EXPECT_EQ(storedWords(), QStringList { "alpha" });

    // One byte more than the file just accepted, which pins the limit as inclusive.
    importAndWait({ file("over.csv", atLimit + "\n") });
    EXPECT_EQ(imports().problems(),
        QStringList { "“over.csv” was not imported. The file is too large for a vocabulary: the limit is 4 MB. Import "
                      "a smaller file." });
    EXPECT_EQ(imports().report(), std::nullopt);

    // A pipe is refused at once instead of being waited on.
    const QString fifo = home.path() + "/x.csv";
    // Nobody opens the writing end, so an ordinary blocking open for reading would never return.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    importAndWait({ QUrl::fromLocalFile(fifo) });
    ASSERT_EQ(imports().problems().size(), 1);
    EXPECT_TRUE(imports().problems()[0].startsWith("“x.csv” was not imported. This is not a regular file"));
    // The one change is from limit.csv; neither refused file may add another.
    EXPECT_EQ(changes, 1);
}

TEST_F(VocabularyImportTest, windows1251IsReadWithoutAQuestion)
{
    open();
    QStringEncoder toCp1251("windows-1251");
    // Whether Qt offers this codec depends on how it was built, and without it the test cannot
    // make its input.
    ASSERT_TRUE(toCp1251.isValid());
    const QByteArray bytes = toCp1251.encode(
        QStringLiteral("мивато,Mivato\nнейронка,нейросеть\nпривет,Привет\nсинтезатор речи,синтезатор\n"));
    importAndWait({ file("russian.csv", bytes) });
    EXPECT_EQ(view().importPanel()->encodingAlert(), nullptr);
    EXPECT_TRUE(imports().problems().isEmpty()) << imports().problems().join('\n').toStdString();
    EXPECT_EQ(storedWords(), (QStringList { "мивато", "нейронка", "привет", "синтезатор речи" }));
}

TEST_F(VocabularyImportTest, aDoubtfulEncodingAsksAndImportAnywayNeedsNoSecondRead)
{
    open();
    // "日本語,にほんご" in Shift_JIS, a few times.
    const QByteArray row = QByteArray::fromHex("93fa967b8cea2c82c982d982f182b20a");
    const QUrl url = file("japanese.csv", row + row + row);

    // The wait also ends when the import stops to ask: settled is sent with pendingImport still
    // set, and nothing has been stored.
    importAndWait({ url });
    QMessageBox* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->text(), "Couldn’t detect the file’s encoding");
    EXPECT_FALSE(alert->informativeText().isEmpty());
    ASSERT_TRUE(imports().pendingImport());
    QTest::mouseClick(button(alert, "Cancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(imports().pendingImport(), std::nullopt);
    // Cancelling is an outcome of its own: the file is named without a reason, there is no report
    // and the store is not touched.
    EXPECT_EQ(imports().problems(), QStringList { "“japanese.csv” was not imported." });
    EXPECT_EQ(imports().report(), std::nullopt);
    EXPECT_EQ(changes, 0);

    // The same file raises the question again, so an earlier Cancel is not remembered.
    importAndWait({ url });
    alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    // Gone from disk: "Import Anyway" works on the bytes already read.
    ASSERT_TRUE(QFile::remove(url.toLocalFile()));
    // Watches only what follows the answer; the signal that came with the question went to the spy
    // inside importAndWait.
    QSignalSpy settled(&imports(), &VocabularyImportModel::settled);
    QTest::mouseClick(button(alert, "Import Anyway"), Qt::LeftButton);
    ASSERT_EQ(imports().pendingImport(), std::nullopt);
    ASSERT_TRUE(!settled.isEmpty() || settled.wait(20000));
    EXPECT_EQ(imports().pendingImport(), std::nullopt);
    if (imports().report()) {
        EXPECT_TRUE(imports().problems().isEmpty());
        // All three rows are identical, so a successful decoding merges them into a single entry.
        EXPECT_EQ(store->load().entries.size(), 1);
        EXPECT_EQ(changes, 1);
    } else {
        // Even the lenient decoding may fail; then the reason says why.
        ASSERT_EQ(imports().problems().size(), 1);
        EXPECT_TRUE(imports().problems()[0].startsWith("“japanese.csv” was not imported. "));
        // The path no longer exists, so a complaint about a regular file would mean it had been
        // opened a second time.
        EXPECT_FALSE(imports().problems()[0].contains("regular file"));
    }
}

TEST_F(VocabularyImportTest, aLateResultOfASupersededReadIsNeverApplied)
{
    // Reads of files named "slow…" wait until the test lets them go.
    std::map<QString, std::shared_ptr<QSemaphore>> gates { { "slow-1.csv", std::make_shared<QSemaphore>() },
        { "slow-2.csv", std::make_shared<QSemaphore>() } };
    QStringList appliedRows;
    // A separate model with its own apply and load steps, so neither the screen nor the store
    // takes part. The loader copies the map but shares the semaphores, which start at zero and
    // hold a read until release() is called.
    VocabularyImportModel imports(
        [&](VocabularyParsedFile parsed) -> QCoro::Task<std::optional<QString>> {
            for (const auto& row : parsed.rows)
                appliedRows << row.word;
            co_return QStringLiteral("done");
        },
        [gates](const QString& path) {
            const QString name = QFileInfo(path).fileName();
            // Only names in the map wait; fast.csv goes straight through. The wait has to happen
            // off the calling thread, or the first beginImport would never return.
            if (auto gate = gates.find(name); gate != gates.end())
                gate->second->acquire();
            return VocabularyImportModel::load(path);
        });
    QSignalSpy settled(&imports, &VocabularyImportModel::settled);
    imports.beginImport({ file("slow-1.csv", "first,1\n") });
    imports.beginImport({ file("fast.csv", "fast,2\n") });
    ASSERT_TRUE(settledTimes(settled, 1));
    EXPECT_EQ(appliedRows, QStringList { "fast" });
    EXPECT_FALSE(imports.isImporting());

    // A new read, then the first one's late result.
    imports.beginImport({ file("slow-2.csv", "second,3\n") });
    // slow-2.csv is still held, so the second signal can only come from the late slow-1.csv.
    // Waiting for it makes sure the stale result has been handled before the rows are checked.
    gates["slow-1.csv"]->release();
    ASSERT_TRUE(settledTimes(settled, 2));
    EXPECT_EQ(appliedRows, QStringList { "fast" });
    // The late result must not end the import that replaced it: slow-2.csv is still being read.
    EXPECT_TRUE(imports.isImporting());

    gates["slow-2.csv"]->release();
    ASSERT_TRUE(settledTimes(settled, 3));
    EXPECT_EQ(appliedRows, (QStringList { "fast", "second" }));
    EXPECT_FALSE(imports.isImporting());
}

namespace {
// The real store, each save held at a latch until the test lets it go.
struct HeldStore : VocabularyStoring {
    // Load passes straight through, while each save needs one permit from `gate`. `reached` tells
    // the test that a save has begun.
    explicit HeldStore(const QString& path)
        : real(path, [](const QString&) {})
    {
    }
    VocabularyLoad load() const override { return real.load(); }
    void save(const QList<VocabularyEntry>& entries, Undecodable undecodable) override
    {
        // Signals before it blocks. The other way round, the test would wait for `reached` while
        // the save waited for `gate`, and neither could go on.
        reached.release();
        gate.acquire();
        real.save(entries, undecodable);
    }
    VocabularyStore real;
    QSemaphore reached;
    QSemaphore gate;
};
} // namespace

// A file of many thousand rows once held the GUI thread for seconds while it
// was merged and saved.
TEST_F(VocabularyImportTest, aLargeFileIsMergedAndSavedWhileTheScreenGoesOn)
{
    // Written through the fixture's own store, which has no latch, and before open() so that the
    // screen starts with this entry.
    storeRules({ { "kept", "" } });
    const auto held = std::make_shared<HeldStore>(path);
    open(held);
    const int rows = 50'000;
    QByteArray csv;
    for (int row = 0; row < rows; ++row)
        csv += "word" + QByteArray::number(row) + ",Word " + QByteArray::number(row) + '\n';

    QSignalSpy settled(&imports(), &VocabularyImportModel::settled);
    imports().beginImport({ file("large.csv", csv) });
    // Tries without blocking, because a plain acquire() would stop the GUI thread's event loop,
    // the very thing this test needs to see running.
    while (!held->reached.tryAcquire())
        QTest::qWait(10);
    // The save is held: the screen still handles what it is sent and shows the import running.
    bool handled = false;
    // A queued call runs only when the GUI thread returns to its event loop, so `handled` stays
    // false if the merge or the save occupies that thread.
    QMetaObject::invokeMethod(
        qApp, [&] { handled = true; }, Qt::QueuedConnection);
    for (int i = 0; i < 2000 && !handled; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(imports().isImporting());
    EXPECT_TRUE(settled.isEmpty());

    // One permit lets exactly one save through, which is all this import may need.
    held->gate.release();
    ASSERT_TRUE(settledTimes(settled, 1));
    EXPECT_FALSE(imports().isImporting());
    EXPECT_EQ(imports().report().value_or("none"), "50,000 entries added.");
    const QList<VocabularyEntry> stored = held->real.load().entries;
    // The 50,000 rows join the one entry already there, making 50,001. "kept" stays in front and
    // the last row, numbered 49999, comes last.
    ASSERT_EQ(stored.size(), rows + 1);
    EXPECT_EQ(stored.front().word, "kept");
    EXPECT_EQ(stored.back().replacement, "Word 49999");
    EXPECT_EQ(view().model().entries().size(), rows + 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(VocabularyImportTest, aGuardedImportReportsNothingAndSkippedRowsStillWrite)
{
    storeRulesWithUndecodable({ { "alpha", "" } }, 1);
    // Taken after the set-up and before the screen opens, so the comparison below covers both
    // opening the file and the refused import.
    const QByteArray before = fileBytes();
    open();
    importAndWait({ file("words.csv", "beta,Beta\n") });
    // Report and problems both stay empty because the refusal is told by the model's writeFailure,
    // next to the button that lifts it.
    EXPECT_EQ(imports().report(), std::nullopt);
    EXPECT_TRUE(imports().problems().isEmpty());
    EXPECT_TRUE(view().model().writeFailure()->startsWith("Nothing was saved yet."));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(button(&view(), "Save Anyway"), Qt::LeftButton);
    // An empty word and one made only of spaces are both skipped. With no usable row left, the
    // import still has to succeed and list each line.
    importAndWait({ file("blank.csv", ",x\n  ,y\n") });
    EXPECT_EQ(imports().report().value_or("none"),
        "No entries imported.\n2 lines could not be read:\nLine 1: The word column is empty.\nLine 2: The word column "
        "is empty.");
    // The click and the second import together signal one change. "beta" is not stored, so lifting
    // the guard does not replay the refused import.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(storedWords(), QStringList { "alpha" });
    // The file has been rewritten, and the element that did not decode is gone from it.
    EXPECT_EQ(store->load().skippedCount, 0);
}

TEST_F(VocabularyImportTest, theExampleFileIsExactAndImportsSixRows)
{
    open();
    const QString at = home.path() + "/" + VocabularyImportModel::exampleFileName;
    dialogs->saveTo = QUrl::fromLocalFile(at);
    QTest::mouseClick(view().importPanel()->exampleButton(), Qt::LeftButton);
    EXPECT_EQ(imports().report(), "Example file saved as “mivato-vocabulary-example.csv”.");
    const QByteArray bytes = readFile(at);
    // Counts bytes, not characters: the text has 136 characters, and its 23 Cyrillic letters take
    // two bytes each in UTF-8, which gives 159. That leaves no room for a byte order mark.
    EXPECT_EQ(bytes.size(), 159);
    EXPECT_EQ(bytes,
        QStringLiteral("word,replacement\nmivato,Mivato\nOpenAI,\nspeech to text,speech-to-text\nbest "
                       "regards,\"Best regards, Nora\"\nмивато,Mivato\nнейронка,нейросеть\n")
            .toUtf8());

    std::optional<VocabularyParsedFile> parsed;
    // Parses the saved file without storing it: the apply step only keeps what it is given. From
    // here on the local `imports` hides the fixture's helper, hence view().importModel() further
    // down.
    VocabularyImportModel imports([&](VocabularyParsedFile file) -> QCoro::Task<std::optional<QString>> {
        parsed = file;
        co_return QString();
    });
    QSignalSpy settled(&imports, &VocabularyImportModel::settled);
    imports.beginImport({ QUrl::fromLocalFile(at) });
    ASSERT_TRUE(!settled.isEmpty() || settled.wait(20000));
    ASSERT_TRUE(parsed);
    // Seven lines give six rows, since the header is not an entry. The quoted field keeps its
    // comma and loses its quotes.
    ASSERT_EQ(parsed->rows.size(), 6);
    EXPECT_EQ(parsed->rows[1].word, "OpenAI");
    EXPECT_EQ(parsed->rows[1].replacement, "");
    EXPECT_EQ(parsed->rows[3].replacement, "Best regards, Nora");
    EXPECT_TRUE(parsed->skipped.isEmpty());

    // A save that cannot be written says so alone.
    dialogs->saveTo = QUrl::fromLocalFile(home.path() + "/missing/folder/example.csv");
    QTest::mouseClick(view().importPanel()->exampleButton(), Qt::LeftButton);
    // The earlier success report has to be cleared, so that the failure stands by itself.
    EXPECT_EQ(view().importModel().report(), std::nullopt);
    ASSERT_EQ(view().importModel().problems().size(), 1);
    EXPECT_TRUE(view().importModel().problems()[0].startsWith("Couldn’t save the example file: "));
}
} // namespace
