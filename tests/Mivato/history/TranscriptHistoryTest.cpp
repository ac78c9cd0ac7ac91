/*
 * Runs TranscriptHistory on a JSON Lines file in a temporary home and compares the file's bytes as
 * well as the decoded records. Appends and outcome updates are queued, so a test that reads the
 * file directly flushes first or makes a call such as load or prune, which sees the writes queued
 * before it. A queued write that fails is reported in the storage log category, while load and
 * prune throw to their caller. Further tests plant damaged lines or special files, or write from a
 * second thread and from child processes that run this same binary.
 */
#include "history/TranscriptHistory.h"
#include "base/EncodingError.h"
#include "base/FileSystemError.h"
#include "history/TranscriptHistoryError.h"
#include "support/ForeignFile.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace mivato;
using test::readFile;
using test::writeFile;

namespace {
const QUuid idA = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
const QUuid idB = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));

QDateTime at(double secondsSince1970)
{
    // Rounds to the nearest millisecond; plain truncation could turn a time such as 99.999 into
    // one millisecond less and upset the cut-off tests.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(secondsSince1970 * 1000)), Qt::UTC);
}

TranscriptRecord record(const QUuid& id, double date, const QString& text = QStringLiteral("hello"))
{
    TranscriptRecord r;
    r.id = id;
    r.date = at(date);
    r.text = text;
    return r;
}

// Whether a failed write of the history was logged since `log` began.
bool loggedFailure(const test::LogCapture& log, const QString& start)
{
    const QStringList messages = log.messages(QStringLiteral("storage"));
    return std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return m.startsWith(start); });
}

// Gives the line as the store itself encodes it, so tests can both plant records and predict the
// exact bytes of a rewrite.
QByteArray lineOf(const TranscriptRecord& r)
{
    return JsonLinesFile::encode(toJson(r)) + '\n';
}

class TranscriptHistoryTest : public ::testing::Test {
protected:
    test::TempHome home;
    QString path = home.dataFolder() + "/history.jsonl";
    // Takes path, which in turn is built from home, so the declaration order matters.
    TranscriptHistory history { path };
};
} // namespace

TEST_F(TranscriptHistoryTest, WritesOneCompactLinePerRecordWithOptionalsOmitted)
{
    TranscriptRecord r = record(idA, 1700000000.5, QStringLiteral("a/b"));
    history.append(r);
    history.flush();
    // Unset optionals are absent instead of null, the slash is written as \/, and the line feed is
    // part of the record.
    EXPECT_EQ(readFile(path),
        QByteArray(R"({"date":1700000000.5,"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","outcome":{"pending":{}},)"
                   R"("text":"a\/b"})"
                   "\n"));
    // The file is readable and writable by its owner only, and the folder around it is closed to
    // everyone else.
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::stat(QFile::encodeName(home.dataFolder()).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    TranscriptRecord full = record(idB, 1700000001);
    full.outcome = TranscriptDeliveryOutcome::notDelivered(QStringLiteral("no focus"));
    full.targetApplication = QStringLiteral("Editor");
    full.duration = 2.25;
    full.originalText = QStringLiteral("hallo");
    full.translation = TranslationTrace { QStringLiteral("en"), QStringLiteral("m/1"), 0.001, std::nullopt };
    history.append(full);
    // No flush is needed before load: the append queued just above must already be included.
    EXPECT_EQ(history.load(), (std::vector<TranscriptRecord> { r, full }));
}

TEST_F(TranscriptHistoryTest, ReadsEachLineOnItsOwnAndSkipsOnlyBadOnes)
{
    // Tolerated here: lower-case digits in the id, a whole-number date, a null optional, and
    // unknown members both in the record and inside its outcome.
    const QByteArray good
        = R"({"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","date":1700000000,"text":"t","outcome":{"delivered":{},"x":1},"targetApplication":null,"extra":true})";
    // Each entry breaks one rule: a date in quotes, two outcomes, no outcome, notDelivered without
    // its detail, an id in braces, no id, and a duration in quotes. The last two are not JSON and
    // not valid UTF-8.
    const QByteArray bad[] = {
        R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":"1700000000","text":"t","outcome":{"pending":{}}})",
        R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t","outcome":{"delivered":{},"pending":{}}})",
        R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t","outcome":{}})",
        R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t","outcome":{"notDelivered":{}}})",
        R"({"id":"{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}","date":1,"text":"t","outcome":{"pending":{}}})",
        R"({"date":1,"text":"t","outcome":{"pending":{}}})",
        R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t","outcome":{"pending":{}},"duration":"2"})",
        "not json",
        // One invalid UTF-8 byte in a text hides only its own line.
        "{\"id\":\"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D\",\"date\":1,\"text\":\"\xff\",\"outcome\":{\"pending\":{}}}",
    };
    // Empty lines between records are skipped.
    QByteArray content = "\n" + good + "\n\n";
    for (const QByteArray& line : bad)
        content += line + "\n";
    // The last line has no line feed and must still be read.
    content += good;
    writeFile(path, content);

    const std::vector<TranscriptRecord> records = history.load();
    // The same good line appears twice and gives two records, so loading does not merge equal ids.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, idA);
    EXPECT_EQ(records[0].outcome, TranscriptDeliveryOutcome::delivered());
    EXPECT_FALSE(records[0].targetApplication);
}

TEST_F(TranscriptHistoryTest, MissingFileLoadsEmptyAndIsNeverCreatedByReaders)
{
    EXPECT_TRUE(history.load().empty());
    history.remove(idA);
    // The cut-off lies far in the future, so a result of 0 comes from the missing file and not
    // from the date.
    EXPECT_EQ(history.prune(at(2e9)), 0);
    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered()); // no record: logged, nothing written
    history.flush();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(TranscriptHistoryTest, UpdateOutcomeChangesFirstMatchOnlyAndKeepsOrGivesTarget)
{
    TranscriptRecord first = record(idA, 1);
    first.targetApplication = QStringLiteral("Mail");
    history.append(first);
    history.append(record(idB, 2));
    // Repeats the first id, to show that an update stops at the first match while remove takes out
    // both.
    history.append(record(idA, 3));

    // No target is passed, so the stored "Mail" must survive; the later update passes "Notes" and
    // replaces it.
    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered());
    std::vector<TranscriptRecord> records = history.load();
    EXPECT_EQ(records[0].outcome, TranscriptDeliveryOutcome::delivered());
    EXPECT_EQ(records[0].targetApplication, QStringLiteral("Mail"));
    EXPECT_EQ(records[2].outcome, TranscriptDeliveryOutcome::pending());

    history.updateOutcome(idA, TranscriptDeliveryOutcome::notDelivered("x"), QStringLiteral("Notes"));
    records = history.load();
    EXPECT_EQ(records[0].outcome, TranscriptDeliveryOutcome::notDelivered("x"));
    EXPECT_EQ(records[0].targetApplication, QStringLiteral("Notes"));

    history.remove(idA);
    records = history.load();
    // Both records with idA are gone after a single remove.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, idB);

    const QByteArray before = readFile(path);
    test::LogCapture log;
    // The id no longer exists: the update is logged as failed and the file keeps its bytes.
    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered());
    history.flush();
    EXPECT_TRUE(loggedFailure(log, QStringLiteral("failed to update history outcome")));
    EXPECT_EQ(readFile(path), before);
}

// Appends and outcome updates are queued for the store's worker: they reach
// the file in the order they were made, and the last ones are on disk once
// the store is gone, as when the application quits.
TEST_F(TranscriptHistoryTest, QueuedWritesLandInOrderAndAllBeforeTheStoreIsGone)
{
    std::vector<TranscriptRecord> expected;
    {
        // The inner scope destroys the writer without a flush, so its destructor has to finish the
        // 100 queued operations.
        TranscriptHistory writer(path);
        for (int i = 0; i < 50; ++i) {
            TranscriptRecord made = record(QUuid::createUuid(), i);
            writer.append(made);
            made.outcome
                = i % 2 ? TranscriptDeliveryOutcome::delivered() : TranscriptDeliveryOutcome::notDelivered("x");
            // Each update needs its own append to be in the file already, so any reordering would
            // leave a record pending.
            writer.updateOutcome(made.id, made.outcome);
            expected.push_back(made);
        }
    }
    // A fresh object has no queue of its own to draw on, so this shows what really reached the
    // file.
    EXPECT_EQ(TranscriptHistory(path).load(), expected);
}

TEST_F(TranscriptHistoryTest, PruneKeepsTheCutOffAndWritesNothingWhenNothingGoes)
{
    history.append(record(idA, 100));
    // One millisecond before the cut-off of 100 used below, and placed between the others because
    // pruning goes by date and not by position.
    history.append(record(idB, 99.999));
    history.append(record(idA, 101));
    history.flush();

    const QByteArray before = readFile(path);
    // Equal bytes alone would not reveal a rewrite with the same content; the modification time
    // does.
    const QDateTime modified = QFileInfo(path).lastModified();
    EXPECT_EQ(history.prune(at(99.999)), 0);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    // Only 99.999 is earlier than 100; the record dated exactly 100 stays.
    EXPECT_EQ(history.prune(at(100)), 1);
    const std::vector<TranscriptRecord> records = history.load();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].date, at(100));
}

TEST_F(TranscriptHistoryTest, NonFiniteNumbersAreNotWritten)
{
    TranscriptRecord r = record(idA, 1);
    r.duration = std::nan("");
    // JSON has no form for NaN. The error comes out of append itself and not through the log, so
    // the caller learns of it and nothing is written.
    EXPECT_THROW(history.append(r), EncodingError);
    EXPECT_TRUE(readFile(path).isEmpty());
}

// An append cut short leaves a last line without its line feed; the next record
// must not be glued onto it.
TEST_F(TranscriptHistoryTest, AppendAfterAnUnfinishedLineStartsANewLine)
{
    const TranscriptRecord kept = record(idA, 1);
    // The planted fragment stops inside the id and has no line feed, so a plain append would join
    // the new record to it and lose both.
    writeFile(path, lineOf(kept) + R"({"id":"11111111-2222)");
    const TranscriptRecord next = record(idB, 2);
    history.append(next);
    // The fragment is skipped on reading, and the new record stands on a line of its own.
    EXPECT_EQ(history.load(), (std::vector<TranscriptRecord> { kept, next }));
    EXPECT_TRUE(readFile(path).endsWith(lineOf(next)));
}

// Rewrites keep lines this build cannot decode (damage, or a newer version's
// records) exactly as they were.
TEST_F(TranscriptHistoryTest, RewritesCarryUndecodableLinesUnchanged)
{
    // Well-formed JSON whose only trouble is an outcome kind that this code does not know.
    const QByteArray newer
        = R"({"id":"22222222-2222-4333-8444-555555555555","date":5,"text":"t","outcome":{"queued":{}}})";
    // The byte c3 opens a two-byte UTF-8 sequence and 28 cannot continue one, so decoding and
    // encoding again would change the line.
    const QByteArray damaged = "{\"id\":\"\xc3\x28\"}";
    writeFile(path, lineOf(record(idA, 1)) + newer + "\n" + damaged + "\n" + lineOf(record(idB, 2)));

    history.updateOutcome(idB, TranscriptDeliveryOutcome::delivered());
    history.remove(idA);
    // The record dated 1 has already been removed and idB is dated 2, so nothing falls before 1.5.
    // The unreadable lines are not judged by date.
    EXPECT_EQ(history.prune(at(1.5)), 0);
    TranscriptRecord b = record(idB, 2);
    b.outcome = TranscriptDeliveryOutcome::delivered();
    EXPECT_EQ(readFile(path), newer + "\n" + damaged + "\n" + lineOf(b));
}

// The retention pass prunes from a background thread while the main thread
// appends; no append may fall between a prune's read and its rewrite.
TEST_F(TranscriptHistoryTest, BackgroundPruneNeverLosesAConcurrentAppend)
{
    QByteArray seed;
    // All of these are dated long after the cut-off of 100, so they survive every prune and make
    // each rewrite copy at least 500 lines, which widens the window for a lost append.
    for (int i = 0; i < 500; ++i)
        seed += lineOf(record(QUuid::createUuid(), 1e9 + i));
    writeFile(path, seed);

    std::atomic<bool> done = false;
    std::atomic<int> prunes = 0;
    std::thread pruner([&] {
        // A separate object on the same path, so ordering inside a single object's queue cannot be
        // what protects the appends.
        TranscriptHistory background { path };
        while (!done) {
            // Dated before the cut-off, so the prune that follows has a record to drop and must
            // rewrite the file; otherwise it would write nothing and the race would not occur.
            background.append(record(QUuid::createUuid(), 10));
            background.prune(at(100));
            ++prunes;
        }
    });
    std::vector<QUuid> appended;
    // Goes on past 300 if no prune has finished yet, so the two threads are sure to have
    // overlapped.
    for (int i = 0; i < 300 || prunes == 0; ++i) {
        appended.push_back(QUuid::createUuid());
        history.append(record(appended.back(), 2e9));
        // Each append on disk before the next, so they fall among the prunes.
        history.flush();
    }
    done = true;
    // Joining also destroys the background store, so its last writes are over before the file is
    // read.
    pruner.join();

    EXPECT_GT(prunes.load(), 0);
    QSet<QUuid> present;
    for (const TranscriptRecord& r : history.load())
        present.insert(r.id);
    for (const QUuid& id : appended)
        EXPECT_TRUE(present.contains(id));
}

// Nesting beyond what the store builds makes a line unreadable like any other
// damage: skipped, never matched, and carried through rewrites byte for byte.
TEST_F(TranscriptHistoryTest, DeeplyNestedLinesAreCarriedThroughUnreadAndNeverCrashARewrite)
{
    const int depth = 200'000;
    // Apart from the deep "future" member this is a valid record with idA, so a reader that merely
    // ignored unknown members would match it in the update below.
    const QByteArray deepUnknown = R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t",)"
                                   R"("outcome":{"pending":{}},"future":)"
        + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    // The same depth built from objects instead of arrays, in case the two are handled apart.
    const QByteArray deepLine = QByteArray(R"({"a":)").repeated(depth) + "1" + QByteArray(depth, '}');
    writeFile(path, deepUnknown + "\n" + deepLine + "\n" + lineOf(record(idB, 2)));

    EXPECT_EQ(history.load(), std::vector<TranscriptRecord> { record(idB, 2) });
    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered()); // unread: not found, nothing written
    history.updateOutcome(idB, TranscriptDeliveryOutcome::delivered());
    history.append(record(idA, 3));
    // Only idB, dated 2, goes. The deep line also says date 1, but it is not read as a record and
    // so is neither counted nor dropped.
    EXPECT_EQ(history.prune(at(2.5)), 1);
    EXPECT_EQ(readFile(path), deepUnknown + "\n" + deepLine + "\n" + lineOf(record(idA, 3)));
}

TEST_F(TranscriptHistoryTest, AnOutcomeUpdateKeepsEveryOtherMemberExactlyAsWritten)
{
    // Values that parsing and writing again would alter: integers beyond 64 bits or beyond a
    // double's precision, a trailing zero in 1.10, an escaped and a plain slash side by side, and
    // an escaped letter.
    const QByteArray members = R"("big":123456789012345678901234567890,"max":18446744073709551615,)"
                               R"("neg":-9223372036854775808,"frac":1.10,"id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d",)"
                               R"("path":"a\/b/c","esc":"\u00e9","date":1,"text":"t")";
    writeFile(path, "{" + members + R"(,"outcome":{"pending":{}}})" + "\n");

    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered(), QStringLiteral("x/y"));
    history.flush();
    // Only the outcome is replaced, and the new member follows it. The added text escapes its
    // slash, while the untouched path keeps both of its spellings.
    EXPECT_EQ(readFile(path), "{" + members + R"(,"outcome":{"delivered":{}},"targetApplication":"x\/y"})" + "\n");
    // The target now exists, so its value must be replaced and not written a second time.
    history.updateOutcome(idA, TranscriptDeliveryOutcome::pending(), QStringLiteral("z"));
    history.flush();
    EXPECT_EQ(readFile(path), "{" + members + R"(,"outcome":{"pending":{}},"targetApplication":"z"})" + "\n");
    TranscriptRecord expected = record(idA, 1, "t");
    expected.targetApplication = "z";
    EXPECT_EQ(history.load(), std::vector<TranscriptRecord> { expected });
}

TEST_F(TranscriptHistoryTest, ALineWithANulByteAndMoreAfterItIsNotARecord)
{
    QByteArray withNul = lineOf(record(idA, 1));
    // Drops the line feed so that the NUL and the bytes after it belong to the same line as the
    // record.
    withNul.chop(1);
    withNul += QByteArray("\0garbage", 8);
    writeFile(path, withNul + "\n" + lineOf(record(idB, 2)));
    EXPECT_EQ(history.load(), std::vector<TranscriptRecord> { record(idB, 2) });
    // Up to the NUL the line is a complete record with idA, so a reader that stopped there would
    // find it and rewrite the line.
    history.updateOutcome(idA, TranscriptDeliveryOutcome::delivered());
    history.flush();
    EXPECT_EQ(readFile(path), withNul + "\n" + lineOf(record(idB, 2)));
}

TEST_F(TranscriptHistoryTest, APipeOrDeviceInPlaceOfTheFileIsAClearErrorNeverAHang)
{
    // The history creates its folder on writing, but here the pipe is placed before any write, so
    // the folder has to be made by hand.
    QDir().mkpath(home.dataFolder());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Returns the kind of the FileSystemError that was thrown, or an empty value when the action
    // succeeded, so a call that wrongly succeeds fails the comparison. Other exceptions pass
    // through.
    const auto kindOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const FileSystemError& error) {
            return std::optional(error.kind());
        }
        return std::optional<FileSystemError::Kind>();
    };
    EXPECT_EQ(kindOf([&] { history.load(); }), FileSystemError::Kind::notRegularFile);
    EXPECT_EQ(kindOf([&] { history.prune(at(1)); }), FileSystemError::Kind::notRegularFile);
    {
        test::LogCapture log;
        // The write happens on the worker, so the failure is logged and append itself does not
        // throw.
        history.append(record(idA, 1));
        history.flush();
        EXPECT_TRUE(loggedFailure(log, QStringLiteral("failed to write history")));
    }

    QFile::remove(path);
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    EXPECT_EQ(kindOf([&] { history.load(); }), FileSystemError::Kind::notRegularFile);
}

TEST_F(TranscriptHistoryTest, NothingIsWrittenIntoOrThroughAnythingButARegularFile)
{
    QDir().mkpath(home.dataFolder());
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        // Adds the kind's name to the failure messages, since the checks below are the same on
        // each pass.
        SCOPED_TRACE(foreign.name);
        ASSERT_TRUE(foreign.place(path));
        test::LogCapture log;
        history.append(record(idA, 1));
        history.flush();
        EXPECT_TRUE(loggedFailure(log, QStringLiteral("failed to write history")));
        EXPECT_TRUE(foreign.isIntact(path));
        // Clears the path so that the next kind can be placed there.
        foreign.remove(path);
    }
}

TEST_F(TranscriptHistoryTest, AnAppendThatWouldPassTheReadLimitIsRefused)
{
    history.append(record(idA, 1));
    history.flush();
    // Sparse: only the length counts, not the disk it takes.
    const qint64 nearlyFull = JsonLinesFile::maxFileBytes - 16;
    // Leaves 16 bytes below the limit, fewer than the 36 characters of an id alone, so no record
    // can fit.
    ASSERT_TRUE(QFile::resize(path, nearlyFull));
    test::LogCapture log;
    history.append(record(idB, 2));
    history.flush();
    EXPECT_TRUE(loggedFailure(log, QStringLiteral("failed to write history")));
    // The length is unchanged, so the refusal comes before any part of the line is written.
    EXPECT_EQ(QFileInfo(path).size(), nearlyFull);
}

namespace {
// Carries "path|mode" to the child process; when it is unset, the writer test skips itself.
constexpr const char* writerVariable = "MIVATO_TEST_HISTORY_WRITER";
constexpr int recordsPerWriter = 150;
} // namespace

// Two copies of the application writing one history: appends from both, and
// the rewrites of outcome updates from one, never lose a committed record.
TEST_F(TranscriptHistoryTest, TwoProcessesWritingAtOnceLoseNoRecord)
{
    // Gives the updating child its target: it keeps rewriting the outcome of idA while the other
    // child appends.
    TranscriptRecord seed = record(idA, 1);
    history.append(seed);
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* mode : { "append", "append-and-update" }) {
        auto writer = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(writerVariable, path + "|" + mode);
        writer->setProcessEnvironment(environment);
        writer->setProcessChannelMode(QProcess::MergedChannels);
        // Starts this same test binary, limited by the filter to the writer test.
        writer->start(QCoreApplication::applicationFilePath(), { "--gtest_filter=TranscriptHistoryWriter.*" });
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers) {
        // Both children have been started before the first wait, so they run at the same time.
        ASSERT_TRUE(writer->waitForFinished(180'000));
        const QByteArray output = writer->readAll();
        ASSERT_EQ(writer->exitCode(), 0) << output.toStdString();
        // The exit code is also 0 when the writer test is skipped or the filter matches nothing,
        // so the output must show that one test really passed.
        ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }

    QStringList texts;
    for (const TranscriptRecord& r : history.load())
        texts.append(r.text);
    // One seed and 150 records from each of two writers make 301.
    EXPECT_EQ(texts.size(), 1 + 2 * recordsPerWriter);
    for (const char* prefix : { "append-", "append-and-update-" }) {
        for (int i = 0; i < recordsPerWriter; ++i)
            EXPECT_TRUE(texts.contains(prefix + QString::number(i))) << prefix << i;
    }
    EXPECT_EQ(readFile(path).count('\n'), 1 + 2 * recordsPerWriter); // no torn or doubled lines
}

TEST(TranscriptHistoryWriter, WritesForAnotherProcess)
{
    if (!qEnvironmentVariableIsSet(writerVariable))
        GTEST_SKIP() << "run by TwoProcessesWritingAtOnceLoseNoRecord";
    const QStringList parts = qEnvironmentVariable(writerVariable).split('|');
    // Also catches a path that contains the separator, which would split into more than two parts.
    ASSERT_EQ(parts.size(), 2);
    TranscriptHistory history { parts[0] };
    const QString& mode = parts[1];
    for (int i = 0; i < recordsPerWriter; ++i) {
        // The text, such as "append-7", is what the parent process looks for afterwards.
        history.append(record(QUuid::createUuid(), 10 + i, mode + "-" + QString::number(i)));
        // The outcome alternates so that each update differs from the one before. There is no
        // flush at the end: the writes still queued are finished when history is destroyed.
        if (mode == "append-and-update")
            history.updateOutcome(
                idA, i % 2 ? TranscriptDeliveryOutcome::delivered() : TranscriptDeliveryOutcome::pending());
    }
}

TEST(TranscriptHistoryConstruction, NotBuiltWhenTheDataFolderCannotBeMade)
{
    test::TempHome home;
    writeFile(home.path() + "/blocker", "a file, not a folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/blocker/data"));
    // Caught by hand instead of with EXPECT_THROW, because the error's value is compared and not
    // only its type.
    try {
        TranscriptHistory history;
        FAIL() << "expected baseDirectoryUnavailable";
    } catch (const TranscriptHistoryError& error) {
        EXPECT_EQ(error, TranscriptHistoryError::baseDirectoryUnavailable());
    }
    // Back to a usable folder, so the default constructor must now succeed and name history.jsonl
    // in it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    EXPECT_EQ(TranscriptHistory().fileURL(), home.dataFolder() + "/history.jsonl");
}
