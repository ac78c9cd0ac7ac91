/*
 * Drives a RecordingStore over a folder in a temporary home and checks both the bytes on disk and
 * what the store lists back. Tests go through save where they can, and plant record.json files by
 * hand for input that save would not produce, then compare the results of list, prune and remove.
 * A record's path is derived from its identifier, so the tests reach the same file as the store.
 * The construction test points XDG_DATA_HOME at a plain file, then at a usable folder before it
 * builds a store that must succeed.
 */
#include "history/RecordingStore.h"
#include "base/FileSystemError.h"
#include "history/RecordingStoreError.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;
using test::readFile;
using test::writeFile;

namespace {
QDateTime since2001(qint64 seconds)
{
    // 978307200 is 2001-01-01 00:00:00 UTC in Unix seconds, so since2001(0) is that midnight and
    // since2001(10) is ten seconds later.
    return QDateTime::fromSecsSinceEpoch(978307200 + seconds, Qt::UTC);
}

// Sets no id, so the record keeps the one CallRecording gives it. Tests that save several of these
// rely on the ids being distinct.
CallRecording recording(qint64 startedAt, CallRecordingState state = CallRecordingState::ready())
{
    CallRecording r;
    r.startedAt = since2001(startedAt);
    r.duration = 61.5;
    r.state = state;
    return r;
}

class RecordingStoreTest : public ::testing::Test {
protected:
    test::TempHome home;
    QString root = home.dataFolder() + "/Recordings";
    // Members are initialised in declaration order, and root is built from home, so these three
    // must stay in this order.
    RecordingStore store { root };

    QString recordPath(const QUuid& id) const
    {
        // QUuid prints lower-case digits, while the store's folders carry upper-case ones; without
        // toUpper the path would miss on a case-sensitive file system.
        return root + "/" + id.toString(QUuid::WithoutBraces).toUpper() + "/record.json";
    }
};
} // namespace

TEST_F(RecordingStoreTest, WritesSortedPrettyRecordsWith2001DatesAndReadsThemBack)
{
    CallRecording r = recording(700000000);
    r.id = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
    // The 250 ms must come back as the fraction in startedAt: 700000000.25, counted from 2001 and
    // not from 1970.
    r.startedAt = since2001(700000000).addMSecs(250);
    r.lines = { { RecordingTrack::system, QStringLiteral("hi"), 0.5, 1.25 } };
    r.language = QStringLiteral("en");
    store.save(r);
    // Compared byte for byte: keys in alphabetical order, two spaces per level, and no line feed
    // after the closing brace.
    EXPECT_EQ(readFile(recordPath(r.id)), QByteArray(R"({
  "duration": 61.5,
  "id": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D",
  "language": "en",
  "lines": [
    {
      "endTime": 1.25,
      "startTime": 0.5,
      "text": "hi",
      "track": "system"
    }
  ],
  "startedAt": 700000000.25,
  "state": {
    "kind": "ready"
  }
})"));
    EXPECT_EQ(store.list(), std::vector<CallRecording> { r });
    EXPECT_EQ(store.trackURL(r.id, RecordingTrack::microphone),
        root + "/0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D/microphone.m4a");

    // Each pass saves under the same id, so the record is replaced and list must still return one
    // entry. An unset language leaves its key out instead of writing null.
    for (const CallRecordingState& state : { CallRecordingState::recording(), CallRecordingState::transcribing(0.25),
             CallRecordingState::failed(QStringLiteral("no audio")) }) {
        r.state = state;
        r.language.reset();
        store.save(r);
        EXPECT_FALSE(readFile(recordPath(r.id)).contains("language"));
        EXPECT_EQ(store.list(), std::vector<CallRecording> { r });
    }
}

TEST_F(RecordingStoreTest, ReadsLenientStatesAndSkipsWhatCannotBeRead)
{
    // Writes a record whose id equals its folder name and whose startedAt is the name's first
    // digit, so "3000…" starts at 3 and sorts ahead of "1000…".
    const auto write = [&](const QString& folder, const QByteArray& state, const QByteArray& extra = {}) {
        writeFile(root + "/" + folder + "/record.json",
            R"({"duration":1,"id":")" + folder.toUtf8() + R"(","lines":[)" + extra + R"(],"startedAt":)"
                + QByteArray::number(folder.at(0).digitValue()) + R"(,"state":)" + state + "}");
    };
    // These three are read despite their gaps: a null progress becomes 0, a missing failure
    // message becomes an empty one, and an unknown kind becomes a failed state that names it.
    write("10000000-0000-4000-8000-000000000000", R"({"kind":"transcribing","progress":null})");
    write("20000000-0000-4000-8000-000000000000", R"({"kind":"failed"})");
    write("30000000-0000-4000-8000-000000000000", R"({"kind":"archived","x":1})");
    // One line with an unknown track drops the whole record, not just that line.
    write("40000000-0000-4000-8000-000000000000", R"({"kind":"ready"})",
        R"({"endTime":1,"startTime":0,"text":"a","track":"remote"})");
    // A folder name with a leading dot is passed over, even though its record is well formed.
    write(".50000000-0000-4000-8000-000000000000", R"({"kind":"ready"})");
    // A kind that is not a string makes the record unreadable, unlike an unknown string, which is
    // still listed.
    write("60000000-0000-4000-8000-000000000000", R"({"kind":5})");
    writeFile(root + "/70000000-0000-4000-8000-000000000000", "a plain file");
    QDir().mkpath(root + "/80000000-0000-4000-8000-000000000000");

    const std::vector<CallRecording> listed = store.list();
    // Folders 1, 2 and 3 are left, and the latest start comes first, so index 0 is folder 3 and
    // index 2 is folder 1.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].state,
        CallRecordingState::failed(
            QStringLiteral("Unknown state “archived” — this recording was made by a newer version of Mivato.")));
    EXPECT_EQ(listed[1].state, CallRecordingState::failed(QString()));
    EXPECT_EQ(listed[2].state, CallRecordingState::transcribing(0));
}

// A record that is a pipe, a device, nested beyond what is built, or carries
// bytes after a NUL is skipped like any unreadable record, without waiting.
TEST_F(RecordingStoreTest, SpecialOrHostileRecordsAreSkippedWithoutAHang)
{
    const CallRecording kept = recording(5);
    store.save(kept);
    const QUuid ids[] = { QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid() };
    // Neither mkfifo nor a link creates parent folders, so each record's folder has to exist
    // first.
    for (const QUuid& id : ids)
        store.makeDirectory(id);
    // Opening a pipe for reading normally blocks until a writer appears, and reading /dev/zero
    // never reaches an end, so either would stall a plain read of the record.
    ASSERT_EQ(::mkfifo(QFile::encodeName(recordPath(ids[0])).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", recordPath(ids[1])));
    CallRecording deep = recording(6);
    deep.id = ids[2];
    QByteArray deepBytes = RecordingStore::encode(deep);
    // Position 1 is just after the opening brace, so the text stays valid JSON with one extra
    // member; only its 200,000 levels of nesting make it unreadable.
    deepBytes.insert(1, "\"x\":" + QByteArray(200'000, '[') + QByteArray(200'000, ']') + ",");
    writeFile(recordPath(ids[2]), deepBytes);
    CallRecording trailing = recording(7);
    trailing.id = ids[3];
    // The length of 8 is given because the text starts with a NUL, where a constructor that looks
    // for the terminator would stop at once.
    writeFile(recordPath(ids[3]), RecordingStore::encode(trailing) + QByteArray("\0garbage", 8));

    const std::vector<CallRecording> listed = store.list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, kept.id);
}

TEST_F(RecordingStoreTest, EqualStartsKeepTheListingOrderAndLatestComesFirst)
{
    std::vector<CallRecording> saved;
    for (int i = 0; i < 5; ++i) {
        saved.push_back(recording(i < 4 ? 100 : 200));
        store.save(saved.back());
    }
    // Unsorted gives the folder's own order, which records with equal starts must keep. Sorting
    // here by name would break the comparison below.
    QStringList listingOrder = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    const std::vector<CallRecording> listed = store.list();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[0].id, saved[4].id);
    // With the latest recording taken out, entry i here lines up with listed[i + 1].
    listingOrder.removeAll(saved[4].id.toString(QUuid::WithoutBraces).toUpper());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(listed[size_t(i) + 1].id.toString(QUuid::WithoutBraces).toUpper(), listingOrder[i]);
}

TEST_F(RecordingStoreTest, PruneRemovesOnlyOldFinishedRecordingsWithTheirTracks)
{
    // Nothing has been saved yet, so pruning and listing must cope with an empty store.
    EXPECT_EQ(store.prune(since2001(1000)), 0);
    EXPECT_TRUE(store.list().empty());

    const CallRecording oldReady = recording(10);
    const CallRecording oldFailed = recording(11, CallRecordingState::failed("x"));
    const CallRecording oldRecording = recording(12, CallRecordingState::recording());
    const CallRecording oldTranscribing = recording(13, CallRecordingState::transcribing(0.5));
    // Starts exactly at the cut-off and must stay, since only earlier starts are pruned.
    const CallRecording atCutOff = recording(1000);
    for (const CallRecording& r : { oldReady, oldFailed, oldRecording, oldTranscribing, atCutOff })
        store.save(r);
    writeFile(store.trackURL(oldReady.id, RecordingTrack::microphone), "aac");

    // Four recordings are older than 1000, but the two still recording or transcribing are spared,
    // which leaves the ready and the failed one.
    EXPECT_EQ(store.prune(since2001(1000)), 2);
    // Looks at the folder and not only the record, so a leftover microphone track would show up.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(recordPath(oldReady.id)).path()));
    std::vector<QUuid> left;
    for (const CallRecording& r : store.list())
        left.push_back(r.id);
    EXPECT_EQ(left, (std::vector<QUuid> { atCutOff.id, oldTranscribing.id, oldRecording.id }));

    store.remove(atCutOff.id);
    // Removing an id that was never saved is no error and leaves the other two alone.
    store.remove(QUuid::createUuid());
    EXPECT_EQ(store.list().size(), 2u);
}

// A record copied into another recording's folder names an identifier that is
// not its folder's: listing it would make delete and prune act on the folder
// named inside it.
TEST_F(RecordingStoreTest, ARecordInAFolderOfAnotherNameIsNeitherListedNorActedOn)
{
    const CallRecording keep = recording(10, CallRecordingState::recording());
    store.save(keep);
    const QString stray = root + "/AAAAAAAA-0000-4000-8000-000000000000";
    CallRecording copy = keep;
    // The copy is ready and starts at 10, so it would qualify for pruning if it were listed, and
    // its id leads to the folder of keep, which is still recording.
    copy.state = CallRecordingState::ready();
    writeFile(stray + "/record.json", RecordingStore::encode(copy));

    EXPECT_EQ(store.list(), std::vector<CallRecording> { keep });
    EXPECT_EQ(store.prune(since2001(1000)), 0);
    EXPECT_TRUE(QFileInfo::exists(recordPath(keep.id)));
    EXPECT_TRUE(QFileInfo::exists(stray + "/record.json"));
}

TEST(RecordingStoreConstruction, NotBuiltWhenTheDataFolderCannotBeMade)
{
    test::TempHome home;
    writeFile(home.path() + "/blocker", "x");
    // No folder can be created beneath a plain file, so making the data folder fails even for
    // root.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/blocker"));
    EXPECT_THROW(RecordingStore {}, RecordingStoreError);
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    RecordingStore store;
    EXPECT_EQ(store.rootURL(), home.dataFolder() + "/Recordings");
    // Building a store settles its path but does not create the Recordings folder.
    EXPECT_FALSE(QFileInfo::exists(store.rootURL()));
}
