/*
 * Checks how the queue's job list is kept in a JSON file: the exact bytes written, what is
 * accepted when reading, and what happens to files that cannot be used. The tests write bytes
 * straight to the path and load them, or save jobs and read the bytes back after a flush. Three
 * outcomes of a load are kept apart: a malformed file is rejected whole and moved aside, a
 * well-formed record with an unusable value is dropped alone, and a path that is no regular file
 * is left untouched. Log lines are captured too, since they must report a failure without
 * revealing the jobs.
 */
#include "queue/TranscriptionQueueStore.h"
#include "queue/TranscriptionQueueFile.h"
#include "queue/TranscriptionQueueStoreError.h"
#include "support/ForeignFile.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using test::readFile;
using test::writeFile;

namespace {
// The same ids as idA and idB below, here in lower case. The store writes ids in upper case, so
// the expected bytes differ from these spellings.
const QUuid jobA = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
const QUuid jobB = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
const QUuid callC = QUuid::fromString(QStringLiteral("abcdef01-2345-4678-9abc-def012345678"));

// The parameters put the optional values last for short calls, while the job's own fields run id,
// source, language, state, title.
TranscriptionJob job(const QUuid& id, JobSource source, JobState state, std::optional<QString> language = {},
    std::optional<QString> title = {})
{
    return { id, std::move(source), std::move(language), std::move(state), std::move(title) };
}

// One stored element with the given source, state and extra members.
QByteArray element(const char* id, const char* source, const char* state, const char* extra = "")
{
    // Pastes the parts together without any escaping, so that tests can also build malformed
    // elements. The extra members follow the state and must bring their own leading comma, as in
    // ,"language":1.
    return QByteArray(R"({"id":")") + id + R"(","source":)" + source + R"(,"state":)" + state + extra + "}";
}
const char* const idA = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
const char* const idB = "11111111-2222-4333-8444-555555555555";
const char* const fileSource = R"({"file":{"path":"\/m\/a.mp3"}})";

class TranscriptionQueueStoreTest : public ::testing::Test {
protected:
    // Replaces the file behind the store's back and loads it through the fixture's store, which is
    // already running. Each load must therefore look at the file again.
    QList<TranscriptionJob> loadBytes(const QByteArray& bytes)
    {
        writeFile(path, bytes);
        return store.load();
    }

    // The order matters: the home must exist before the path is derived from its data folder, and
    // the path before the store is built on it.
    test::TempHome home;
    QString path = home.dataFolder() + "/transcription-queue.json";
    TranscriptionQueueStore store { path };
};
} // namespace

TEST_F(TranscriptionQueueStoreTest, WritesEachSourceAndStateAsExactCompactBytes)
{
    struct Case {
        TranscriptionJob job;
        QByteArray bytes;
    };
    // The expected bytes fix the format: keys in the order id, source, language, state, title, no
    // spaces, upper-case ids, and slashes written as \/. An absent language or title is left out,
    // while the empty title of the last case is written as "". Letters outside ASCII stay as they
    // are, and a progress of 0 is written as 0.
    const Case cases[] = {
        { job(jobA, JobSource::file(QStringLiteral("/home/u/a b.mp3")), JobState::waiting(), QStringLiteral("EN")),
            R"([{"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","source":{"file":{"path":"\/home\/u\/a b.mp3"}},)"
            R"("language":"EN","state":{"waiting":{}}}])" },
        { job(jobB, JobSource::link(QStringLiteral("https://youtu.be/x?a=1&b=\"2\"")), JobState::preparing(0),
              std::nullopt, QStringLiteral("Talk / Q&A")),
            R"([{"id":"11111111-2222-4333-8444-555555555555","source":{"link":{"url":"https:\/\/youtu.be\/x?a=1&b=\"2\""}},)"
            R"("state":{"preparing":{"_0":0}},"title":"Talk \/ Q&A"}])" },
        { job(jobA, JobSource::recording(callC, RecordingTrack::system, QStringLiteral("/r/system.m4a")),
              JobState::running(0.4)),
            R"([{"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","source":{"recording":{"id":"ABCDEF01-2345-4678-9ABC-DEF012345678",)"
            R"("track":"system","path":"\/r\/system.m4a"}},"state":{"running":{"_0":0.4}}}])" },
        { job(jobA, JobSource::recording(callC, RecordingTrack::microphone, QStringLiteral("/r/microphone.m4a")),
              JobState::done()),
            R"([{"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","source":{"recording":{"id":"ABCDEF01-2345-4678-9ABC-DEF012345678",)"
            R"("track":"microphone","path":"\/r\/microphone.m4a"}},"state":{"done":{}}}])" },
        { job(jobA, JobSource::file(QStringLiteral("/a\tb\\c")), JobState::failed(QStringLiteral("Ошибка: „nein“\n"))),
            "[{\"id\":\"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D\",\"source\":{\"file\":{\"path\":\"\\/a\\tb\\\\c\"}},"
            "\"state\":{\"failed\":{\"_0\":\"Ошибка: „nein“\\n\"}}}]" },
        { job(jobA, JobSource::file(QStringLiteral("/a.mp3")), JobState::cancelled(), std::nullopt, QString()),
            R"([{"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","source":{"file":{"path":"\/a.mp3"}},)"
            R"("state":{"cancelled":{}},"title":""}])" },
    };
    QList<TranscriptionJob> all;
    for (const Case& c : cases) {
        store.save({ c.job });
        // The bytes on disk are only compared after a flush, which waits for the save.
        store.flush();
        EXPECT_EQ(readFile(path), c.bytes);
        all.append(c.job);
    }
    // An empty list is written as "[]"; the file is not removed.
    store.save({});
    store.flush();
    EXPECT_EQ(readFile(path), "[]");
    // Only the owner may read or write the file, since it holds paths, links and titles.
    EXPECT_EQ(test::fileMode(path), 0600u);

    // A round trip gives the same jobs; only the language comes back lower-cased.
    store.save(all);
    QList<TranscriptionJob> expected = all;
    // Only the first job has a language. It is written as "EN", as given, and turned into "en"
    // when read.
    expected[0].language = QStringLiteral("en");
    EXPECT_EQ(store.load(), expected);
}

TEST_F(TranscriptionQueueStoreTest, TheDefaultStoreLivesInTheDataFolder)
{
    // Has to come first, because the rest of the test points the data folder somewhere else.
    EXPECT_EQ(TranscriptionQueueStore().fileURL(), home.dataFolder() + "/transcription-queue.json");

    // A data folder that cannot be made (a file stands where its parent belongs).
    writeFile(home.path() + "/blocked", "x");
    // The new data folder would lie below a regular file, so no call can create it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/blocked/data"));
    try {
        TranscriptionQueueStore unavailable;
        // Reached only if the constructor did not throw. The explicit try block is there because
        // the kind and the text of the error are checked as well.
        FAIL() << "expected TranscriptionQueueStoreError";
    } catch (const TranscriptionQueueStoreError& error) {
        EXPECT_EQ(error.kind(), TranscriptionQueueStoreError::Kind::baseDirectoryUnavailable);
        EXPECT_FALSE(error.localizedDescription().isEmpty());
    }
}

TEST_F(TranscriptionQueueStoreTest, SavingCreatesTheFolderAndAFailedSaveKeepsThePreviousFile)
{
    const QString nested = home.path() + "/new/folder/transcription-queue.json";
    TranscriptionQueueStore fresh(nested);
    // A missing file is an ordinary first start and loads as an empty list.
    EXPECT_EQ(fresh.load(), QList<TranscriptionJob> {});
    fresh.save({});
    fresh.flush();
    EXPECT_EQ(readFile(nested), "[]");

    // The word "secret" in the path is a marker: the log lines checked further down must not
    // contain it.
    const QList<TranscriptionJob> jobs { job(
        jobA, JobSource::file(QStringLiteral("/secret/title.mp3")), JobState::waiting()) };
    store.save(jobs);
    store.flush();
    const QByteArray before = readFile(path);

    test::LogCapture log;
    // JSON has no way to write NaN, so this list cannot be encoded. The file must keep its
    // previous bytes, and a load must return the previous jobs and not the refused ones.
    store.save({ job(jobB, JobSource::file(QStringLiteral("/x")), JobState::running(std::nan(""))) });
    store.flush();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(store.load(), jobs);

    // Nowhere to write: a file stands where the folder belongs.
    writeFile(home.path() + "/blocked", "x");
    // The temporary store is destroyed at the end of this statement without a flush, and its
    // failure must be in the log by then.
    TranscriptionQueueStore(home.path() + "/blocked/transcription-queue.json").save(jobs);

    const QStringList lines = log.messages("storage");
    // One line for the NaN and one for the blocked folder.
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith("transcription queue not saved")) << line.toStdString();
        EXPECT_FALSE(line.contains("secret")) << line.toStdString();
    }
    for (const auto& entry : log.lines())
        EXPECT_EQ(entry.type, QtCriticalMsg);
}

TEST_F(TranscriptionQueueStoreTest, OneElementThatDoesNotDecodeRejectsTheWholeFile)
{
    // The valid element comes first in each mixed list, so a decoder that kept what it had read so
    // far would return one job and fail the test.
    const QByteArray good = element(idA, fileSource, R"({"waiting":{}})");
    const auto among = [&](const QByteArray& bad) { return "[" + good + "," + bad + "]"; };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // These are faults of form: broken JSON, missing keys, wrong types, or a source or state that
    // does not name exactly one known case. Names are case-sensitive. A job id must have the plain
    // form with dashes; braces are refused although QUuid itself can read them. In "missing track"
    // the recording id is bad as well, but that alone would only drop the record, as the next test
    // shows.
    const Case cases[] = {
        { "not JSON", "[{\"id\":" },
        { "not a list", good },
        { "invalid UTF-8", "[\"\xff\"]" },
        { "missing state", among(R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","source":{"file":{"path":"\/a"}}})") },
        { "missing id", among(R"({"source":{"file":{"path":"\/a"}},"state":{"done":{}}})") },
        { "empty state", among(element(idA, fileSource, "{}")) },
        { "unknown state", among(element(idA, fileSource, R"({"paused":{}})")) },
        { "state name in capitals", among(element(idA, fileSource, R"({"Waiting":{}})")) },
        { "two states", among(element(idA, fileSource, R"({"done":{},"cancelled":{}})")) },
        { "two sources",
            among(element(idA, R"({"file":{"path":"\/a"},"link":{"url":"https:\/\/e.com"}})", R"({"done":{}})")) },
        { "no source case", among(element(idA, R"({"stream":{"path":"\/a"}})", R"({"done":{}})")) },
        { "missing path", among(element(idA, R"({"file":{}})", R"({"done":{}})")) },
        { "missing track", among(element(idA, R"({"recording":{"id":"x","path":"\/a"}})", R"({"done":{}})")) },
        { "missing progress", among(element(idA, fileSource, R"({"running":{}})")) },
        { "progress as text", among(element(idA, fileSource, R"({"preparing":{"_0":"0.5"}})")) },
        { "message as number", among(element(idA, fileSource, R"({"failed":{"_0":1}})")) },
        { "case value not an object", among(element(idA, fileSource, R"({"done":true})")) },
        { "path as number", among(element(idA, R"({"file":{"path":1}})", R"({"done":{}})")) },
        { "language as number", among(element(idA, fileSource, R"({"done":{}})", R"(,"language":1)")) },
        { "title as list", among(element(idA, fileSource, R"({"done":{}})", R"(,"title":["a"])")) },
        { "job id not a UUID", among(element("0A1B2C3D4E5F4A6B8C7D9E0F1A2B3C4D", fileSource, R"({"done":{}})")) },
        { "job id in braces", among(element("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", fileSource, R"({"done":{}})")) },
        { "element not an object", "[" + good + ",3]" },
    };
    for (const Case& c : cases) {
        // Index 1 is the alternative that holds the decoding error; the job list is the other one.
        EXPECT_EQ(TranscriptionQueueFile::decode(c.bytes).index(), 1u) << c.name;
        EXPECT_EQ(loadBytes(c.bytes), QList<TranscriptionJob> {}) << c.name;
        EXPECT_EQ(readFile(path + ".bad"), c.bytes) << c.name;
        // Frees the name for the next case, whose copy would otherwise go to ".bad.2".
        QFile::remove(path + ".bad");
    }
}

TEST_F(TranscriptionQueueStoreTest, RecordsThatCannotBeRebuiltAreDroppedAlone)
{
    const QByteArray recording
        = R"({"recording":{"id":"abcdef01-2345-4678-9abc-def012345678","track":"system","path":"\/r\/s.m4a"}})";
    // Seven well-formed elements, of which the second, sixth and seventh survive. The others have
    // a link with an unclosed bracket, an empty link, a recording id that is no UUID, and a track
    // spelled "System". Unknown extra members, a null title and a null language do no harm.
    const QByteArray bytes = "[" + element(idA, R"({"link":{"url":"https:\/\/[::1\/v"}})", R"({"done":{}})") + ","
        + element(idB, recording, R"({"waiting":{}})", R"(,"language":"EN","title":null,"extra":[1])") + ","
        + element(idA, R"({"link":{"url":""}})", R"({"done":{}})") + ","
        + element(idA, R"({"recording":{"id":"not-a-uuid","track":"system","path":"\/r\/s.m4a"}})", R"({"done":{}})")
        + ","
        + element(idA, R"({"recording":{"id":"ABCDEF01-2345-4678-9ABC-DEF012345678","track":"System","path":"\/a"}})",
            R"({"done":{}})")
        + ","
        + element(idA, R"({"link":{"url":"https:\/\/example.com\/v?x=1"},"other":{}})",
            R"({"failed":{"_0":"gone","more":1},"note":true})", R"(,"language":"xx","title":"T")")
        + ","
        + element(
            idB, R"({"file":{"path":"\/deleted\/since.mp3"}})", R"({"running":{"_0":0.4}})", R"(,"language":null)")
        + "]";
    // The survivors keep their order, and the id that occurs twice is not merged. The unknown
    // language "xx" becomes no language without costing the job, and the last file need not exist
    // any more.
    const QList<TranscriptionJob> expected {
        job(jobB, JobSource::recording(callC, RecordingTrack::system, QStringLiteral("/r/s.m4a")), JobState::waiting(),
            QStringLiteral("en")),
        job(jobA, JobSource::link(QStringLiteral("https://example.com/v?x=1")),
            JobState::failed(QStringLiteral("gone")), std::nullopt, QStringLiteral("T")),
        job(jobB, JobSource::file(QStringLiteral("/deleted/since.mp3")), JobState::running(0.4)),
    };
    test::LogCapture log;
    EXPECT_EQ(loadBytes(bytes), expected);
    // Dropping single records is not a rejection, so no copy is made and nothing is logged.
    EXPECT_FALSE(QFileInfo::exists(path + ".bad"));
    EXPECT_TRUE(log.messages("storage").isEmpty());
}

TEST_F(TranscriptionQueueStoreTest, ARejectedFileIsMovedAsideBeforeTheLaunchSaveReplacesIt)
{
    // One job written by a newer version with a state this one does not know.
    const QByteArray newer = "[" + element(idA, fileSource, R"({"waiting":{}})", R"(,"title":"Interview")") + ","
        + element(idB, fileSource, R"({"paused":{"_0":0.5}})") + "]";
    test::LogCapture log;
    // The load gives an empty list, and saving that list would wipe out the newer version's jobs.
    // The file therefore has to be moved away during the load, before the save below.
    EXPECT_EQ(loadBytes(newer), QList<TranscriptionJob> {});
    store.save({});
    store.flush();
    EXPECT_EQ(readFile(path), "[]");
    EXPECT_EQ(readFile(path + ".bad"), newer);
    ASSERT_EQ(log.messages("storage").size(), 1);
    const QString line = log.messages("storage").front();
    // Jobs are counted from one in the message, so the second element is job 2. The line names the
    // fault and the copy but not the title.
    EXPECT_TRUE(line.contains("job 2: the state has no known case")) << line.toStdString();
    EXPECT_TRUE(line.contains(path + ".bad")) << line.toStdString();
    EXPECT_FALSE(line.contains("Interview")) << line.toStdString();
    EXPECT_EQ(log.lines().front().type, QtCriticalMsg);

    // A second bad file never replaces the first copy.
    const QByteArray broken = "[{\"id\":";
    EXPECT_EQ(loadBytes(broken), QList<TranscriptionJob> {});
    EXPECT_EQ(readFile(path + ".bad"), newer);
    EXPECT_EQ(readFile(path + ".bad.2"), broken);
    // The file was moved and not copied, so nothing is left at the original path.
    EXPECT_FALSE(QFileInfo::exists(path));

    // The length is given because the zero byte would otherwise end the string. A zero byte after
    // a complete list is enough to reject the file.
    const QByteArray nul("[]\0", 3);
    EXPECT_EQ(loadBytes(nul), QList<TranscriptionJob> {});
    EXPECT_EQ(readFile(path + ".bad.3"), nul);

    // A missing, an empty and a good file leave no copy and no line.
    log.clear();
    // The last bad file has just been moved away, so this load finds no file at all.
    EXPECT_EQ(store.load(), QList<TranscriptionJob> {});
    EXPECT_EQ(loadBytes(""), QList<TranscriptionJob> {});
    EXPECT_EQ(loadBytes("[]"), QList<TranscriptionJob> {});
    // The three copies and the queue file itself. Hidden files are counted too, so a stray file of
    // any name would show.
    EXPECT_EQ(QDir(home.dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_TRUE(log.messages("storage").isEmpty());
}

TEST_F(TranscriptionQueueStoreTest, AFileThatIsNotRegularIsNeitherReadNorMoved)
{
    // Puts a directory where the file belongs. It must stay in place without a ".bad" copy, and
    // the problem is logged once.
    QDir().mkpath(path);
    test::LogCapture log;
    EXPECT_EQ(store.load(), QList<TranscriptionJob> {});
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(QFileInfo::exists(path + ".bad"));
    EXPECT_EQ(log.messages("storage").size(), 1);
}

TEST_F(TranscriptionQueueStoreTest, APathThatIsNoRegularFileIsLeftAsItIsAndTheQueueRunsFromMemory)
{
    const QList<TranscriptionJob> jobs { job(jobA, JobSource::file(QStringLiteral("/m/a.mp3")), JobState::waiting()) };
    QDir().mkpath(home.dataFolder());
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        SCOPED_TRACE(foreign.name);
        ASSERT_TRUE(foreign.place(path));
        // A new store for each kind, because whether a store is persistent is its own state and
        // must not carry over from the round before.
        TranscriptionQueueStore fresh(path);
        test::LogCapture log;
        EXPECT_EQ(fresh.load(), QList<TranscriptionJob> {});
        // Saving after such a load must neither replace the foreign entry nor add log lines: the
        // single line counted below covers the load and both saves.
        fresh.save(jobs);
        fresh.save({});
        fresh.flush();
        EXPECT_TRUE(foreign.isIntact(path));
        EXPECT_FALSE(fresh.isPersistent());
        EXPECT_EQ(log.messages("storage").size(), 1) << log.messages().join('\n').toStdString();
        foreign.remove(path);
    }
}

TEST_F(TranscriptionQueueStoreTest, AListItsFileCouldNotHoldIsNotSaved)
{
    const QList<TranscriptionJob> jobs { job(jobA, JobSource::file(QStringLiteral("/m/a.mp3")), JobState::waiting()) };
    store.save(jobs);
    // Control characters are written as six-byte escapes.
    const QString huge(TranscriptionQueueStore::maximumFileBytes / 5, QChar(1));
    test::LogCapture log;
    store.save({ job(jobB, JobSource::file(huge), JobState::waiting()) });
    // The refused save must leave the earlier one in force, although that one was not flushed.
    EXPECT_EQ(store.load(), jobs);
    ASSERT_EQ(log.messages("storage").size(), 1);
    EXPECT_TRUE(log.messages("storage").front().startsWith("transcription queue not saved"));
}

// A save killed before its rename leaves "<file>.XXXXXX" behind, one more
// with each crash. The store clears those when it starts, and only those.
TEST_F(TranscriptionQueueStoreTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart)
{
    const QList<TranscriptionJob> jobs { job(jobA, JobSource::file(QStringLiteral("/m/a.mp3")), JobState::waiting()) };
    store.save(jobs);
    store.flush(); // this store's own save is no leftover
    // A leftover is the file's own name, a dot and exactly six letters or digits.
    const QStringList leftovers { path + ".a1B2c3", path + ".Zz9Yy8" };
    for (const QString& leftover : leftovers)
        writeFile(leftover, "[{\"id\":");
    const QString folder = home.dataFolder();
    // Each name misses that pattern in one way: three characters, seven characters, a dash among
    // the six, and the right ending on another file's name.
    const QStringList kept { path + ".bad", path + ".a1B2c3d", path + ".ab-cd1", folder + "/preferences.json.a1B2c3" };
    for (const QString& other : kept)
        writeFile(other, "not ours to remove");
    // The directory and the link below do match the pattern by name, so they survive only if the
    // type of the entry is checked too.
    QDir().mkpath(path + ".Dir123");
    ASSERT_TRUE(QFile::link(folder + "/elsewhere", path + ".Lnk123"));

    // A second store on the same path plays the restarted program. It must clear the leftovers and
    // still load the jobs saved before.
    TranscriptionQueueStore restarted(path);
    EXPECT_EQ(restarted.load(), jobs);
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFileInfo::exists(leftover)) << leftover.toStdString();
    for (const QString& other : kept)
        EXPECT_EQ(readFile(other), "not ours to remove") << other.toStdString();
    EXPECT_TRUE(QFileInfo(path + ".Dir123").isDir());
    // The link points to a file that was not created, so a test for existence would follow it and
    // fail; isSymLink looks at the link itself.
    EXPECT_TRUE(QFileInfo(path + ".Lnk123").isSymLink());
}
