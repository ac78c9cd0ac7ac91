/*
 * Runs a store that keeps vocabulary entries as a JSON array in one file, and checks both the
 * entries it returns and the exact bytes it leaves on disk. The fixture gives each test a path
 * under a temporary home and a store whose flush callback does nothing; tests then plant bytes,
 * folders or special files at that path and call load or save. An existing file that can't be read
 * surfaces as VocabularyStoreError, a failed write as FileSystemError and an unencodable value as
 * EncodingError. Log checks need the LogCapture to be constructed before the call they observe.
 */
#include "text/vocabulary/VocabularyStore.h"
#include "base/EncodingError.h"
#include "base/FileSystemError.h"
#include "support/ForeignFile.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <future>
#include <gmock/gmock.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using namespace mivato;
using ::testing::ElementsAre;

namespace {
// Upper case without braces is the form the store writes. Planted files may use lower case and
// still compare equal, since both parse to the same QUuid.
const char* const idA = "0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B";
const char* const idB = "1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D";

// createdAt is in seconds and may be fractional or negative. QUuid::fromString returns a null id
// for text it can't parse instead of failing, so a mistyped constant would go unnoticed here.
VocabularyEntry entry(const char* id, const QString& word, const QString& replacement, double createdAt,
    std::optional<VocabularyEntry::Source> source)
{
    return { QUuid::fromString(QLatin1String(id)), word, replacement,
        VocabularyEntry::Timestamp(std::chrono::duration<double>(createdAt)), source };
}

class VocabularyStoreTest : public ::testing::Test {
protected:
    // Returns the kind of the VocabularyStoreError that the action throws. Another exception type
    // passes through and fails the test in gtest. If nothing is thrown, the value-initialized kind
    // could happen to equal the expected one, so ADD_FAILURE is what makes the test fail.
    VocabularyStoreError::Kind failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const VocabularyStoreError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "no VocabularyStoreError";
        return {};
    }

    // Members are initialized in declaration order: path needs home, and store needs path.
    // Destruction runs in reverse, so the store goes before the home it writes into.
    test::TempHome home;
    QString path = home.dataFolder() + "/vocabulary.json";
    VocabularyStore store { path, [](const QString&) {} };
};

TEST_F(VocabularyStoreTest, noFileOrAnEmptyFileIsAnEmptyVocabulary)
{
    test::LogCapture log;
    EXPECT_EQ(store.load(), VocabularyLoad::empty());
    // Loading must not create the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(path));
    test::writeFile(path, "");
    EXPECT_EQ(store.load(), VocabularyLoad::empty());
    test::writeFile(path, "[]");
    EXPECT_EQ(store.load(), VocabularyLoad::empty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(VocabularyStoreTest, skipsAndCountsElementsThatDoNotDecode)
{
    // The lower-case id must come back equal to the upper-case idA.
    const QByteArray valid
        = R"({"id":"0f8e7d6c-5b4a-4938-8271-605f4e3d2c1b","word":"a","replacement":"b","createdAt":1})";
    // Each row holds text to splice between two valid elements and the number of elements it adds
    // to the skipped count. The second row is five separate array elements, so it counts 5. In the
    // fifth, the id has braces: QUuid::fromString would accept that form, but the store has to
    // reject it.
    const std::pair<QByteArray, long long> damaged[] = {
        { R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","replacement":"","createdAt":2})", 1 },
        { R"(1, "word", null, [], true)", 5 },
        { R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":"x","replacement":"","createdAt":2,"source":"typed"})",
            1 },
        { R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":"x","replacement":"","createdAt":"2"})", 1 },
        { R"({"id":"{1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D}","word":"x","replacement":"","createdAt":2})", 1 },
        { R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":7,"replacement":"","createdAt":2})", 1 },
    };
    for (const auto& [elements, skipped] : damaged) {
        test::writeFile(path, "[" + valid + "," + elements + "," + valid + "]");
        test::LogCapture log;
        const VocabularyLoad load = store.load();
        const VocabularyEntry expected = entry(idA, "a", "b", 1, std::nullopt);
        // Both copies of the valid element survive although they share an id: load doesn't merge
        // duplicates here, and collapsedCount stays 0.
        EXPECT_THAT(load.entries, ElementsAre(expected, expected)) << elements.constData();
        EXPECT_EQ(load.skippedCount, skipped) << elements.constData();
        EXPECT_EQ(load.collapsedCount, 0);
        // One line per load carries the total, so five skipped elements give a single message
        // ending in 5. The capture is created inside the loop, which keeps the rows' messages
        // apart.
        EXPECT_THAT(log.messages("vocabulary"),
            ElementsAre(QStringLiteral("Пропущено записей словаря при чтении: %1").arg(skipped)));
    }
}

TEST_F(VocabularyStoreTest, aDamagedFileIsReportedAndLeftAlone)
{
    // Three ways to fail as a whole: valid JSON whose top level is an object, an array cut off in
    // the middle, and a string with the byte 0xFF, which can't occur in UTF-8.
    const std::pair<QByteArray, const char*> files[] = {
        { R"({"id":"x"})", "Файл словаря повреждён и не разобран целиком" },
        { R"([{"id":)", "Файл словаря повреждён и не разобран целиком" },
        { "[\"\xff\"]", "Файл словаря повреждён и не разобран целиком" },
    };
    for (const auto& [bytes, message] : files) {
        test::writeFile(path, bytes);
        test::LogCapture log;
        EXPECT_EQ(failureOf([&] { store.load(); }), VocabularyStoreError::Kind::fileCorrupted);
        // Keeping what it cannot read, a save over it refuses as well.
        EXPECT_EQ(failureOf([&] { store.save({ entry(idA, "a", "", 1, std::nullopt) }); }),
            VocabularyStoreError::Kind::fileCorrupted);
        EXPECT_EQ(test::readFile(path), bytes);
        // The load and the refused save each log the message once, hence two copies.
        EXPECT_EQ(log.messages("vocabulary"), QStringList({ message, message }));
    }

    // The file has to go first, because mkpath can't make a folder where a file stands. A folder
    // at the path has the same error kind as damaged content but its own log message.
    QFile::remove(path);
    QDir().mkpath(path);
    test::LogCapture log;
    EXPECT_EQ(failureOf([&] { store.load(); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_THAT(log.messages("vocabulary"), ElementsAre("Файл словаря существует, но не читается"));
}

TEST_F(VocabularyStoreTest, savesACompactArrayThatReadsBackTheSame)
{
    // The first and third entries share an id and the third has a time before zero; order,
    // repetition and sign all have to survive the round trip.
    const QList<VocabularyEntry> entries = {
        entry(idA, "Foo/bar", "", 1700000000.123456789, VocabularyEntry::Source::manual),
        entry(idB, "new york", "New York", 0.5, std::nullopt),
        entry(idA, "x", "y", -12.25, VocabularyEntry::Source::imported),
    };
    // The folder must be missing at this point, so that the save is what creates it and the
    // permissions checked below are the store's own.
    ASSERT_FALSE(QFileInfo::exists(home.dataFolder()));
    store.save(entries);
    // Qt's permission flags use one hex digit per class, so 0x0077 covers group and others. Only
    // the owner may have access to the folder.
    EXPECT_EQ(QFileInfo(home.dataFolder()).permissions() & 0x0077, 0);
    EXPECT_EQ(store.load().entries, entries);
    const QByteArray bytes = test::readFile(path);
    // Keys come out in alphabetical order. Near 1.7e9 neighbouring doubles lie about 2.4e-7 apart,
    // so 1700000000.123456789 is written with seven decimals, enough to read back the same double.
    EXPECT_TRUE(bytes.startsWith(R"([{"createdAt":1700000000.1234567,"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B",)"
                                 R"("replacement":"","source":"manual","word":"Foo\/bar"},{"createdAt":0.5,)"))
        << bytes.constData();
    EXPECT_FALSE(bytes.contains('\n'));

    // Saving no entries leaves a file with an empty array; it doesn't delete the file.
    store.save({});
    EXPECT_EQ(test::readFile(path), "[]");
    EXPECT_EQ(store.load(), VocabularyLoad::empty());
}

TEST_F(VocabularyStoreTest, keepsWhatItCannotDecodeUnlessToldToDrop)
{
    // Every field is well formed except source, whose value isn't one the store knows, so the
    // whole element counts as undecodable.
    const QByteArray unknown = R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":"later","replacement":"",)"
                               R"("createdAt":3,"source":"synced"})";
    test::writeFile(path,
        "[" + unknown
            + R"(,{"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B","word":"a",)"
              R"("replacement":"","createdAt":1},42])");
    const QList<VocabularyEntry> entries = { entry(idA, "b", "", 2, std::nullopt) };

    // With keep, the new entries come first and the undecodable elements of the old file follow in
    // their old order. Here [unknown, a, 42] becomes [b, unknown, 42]: the decodable old entry is
    // replaced, not merged.
    store.save(entries, VocabularyStoring::Undecodable::keep);
    const VocabularyLoad kept = store.load();
    EXPECT_EQ(kept.entries, entries);
    EXPECT_EQ(kept.skippedCount, 2);
    const nlohmann::json written = nlohmann::json::parse(test::readFile(path).toStdString());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1], nlohmann::json::parse(unknown.toStdString()));
    EXPECT_EQ(written[2], 42);

    // The two carried elements are gone from the file itself, so the next load has nothing to
    // skip.
    store.save(entries, VocabularyStoring::Undecodable::drop);
    EXPECT_EQ(store.load(), (VocabularyLoad { entries, 0, 0 }));
}

TEST_F(VocabularyStoreTest, slashesAreWrittenEscapedAndReadInBothForms)
{
    store.save({ entry(idA, "a/b", "</script>", 1, std::nullopt) });
    const QByteArray bytes = test::readFile(path);
    EXPECT_TRUE(bytes.contains(R"("word":"a\/b")")) << bytes.constData();
    EXPECT_TRUE(bytes.contains(R"("replacement":"<\/script>")")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("a/b"));

    // One element mixes both forms, an escaped slash in word and a bare one in replacement; both
    // must decode to a plain slash.
    test::writeFile(
        path, R"([{"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B","word":"a\/b","replacement":"c/d","createdAt":1}])");
    EXPECT_EQ(store.load().entries, QList<VocabularyEntry> { entry(idA, "a/b", "c/d", 1, std::nullopt) });
}

// Elements nested beyond what the store builds are skipped like damaged ones
// and written back exactly as they were.
TEST_F(VocabularyStoreTest, deeplyNestedElementsAreCarriedThroughASaveByteForByte)
{
    // Deep enough that a parser recursing once per level would risk running out of stack.
    const int depth = 200'000;
    const QByteArray deepArray = QByteArray(depth, '[') + QByteArray(depth, ']');
    // The known fields are all valid. Only the value under the extra key is too deep, and that
    // makes the whole entry count as skipped.
    const QByteArray deepEntry = R"({"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":"w","replacement":"",)"
                                 R"("createdAt":3,"later":)"
        + deepArray + "}";
    test::writeFile(path,
        "[ " + deepArray + " ,\n" + deepEntry
            + R"(,{"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B","word":"a","replacement":"","createdAt":1}])");
    test::LogCapture log;
    const VocabularyLoad loaded = store.load();
    EXPECT_EQ(loaded.entries, QList<VocabularyEntry> { entry(idA, "a", "", 1, std::nullopt) });
    EXPECT_EQ(loaded.skippedCount, 2);

    store.save({ entry(idA, "b/c", "", 2, std::nullopt) }, VocabularyStoring::Undecodable::keep);
    // Only the elements are kept byte for byte; the blanks and the newline between them are not.
    // The new entry is re-encoded, with 2.0 for its time and no source key when there is none,
    // while deepEntry keeps its own key order and its plain 3.
    EXPECT_EQ(test::readFile(path),
        R"([{"createdAt":2.0,"id":"0F8E7D6C-5B4A-4938-8271-605F4E3D2C1B","replacement":"","word":"b\/c"},)" + deepArray
            + "," + deepEntry + "]");
}

TEST_F(VocabularyStoreTest, aSpecialFileOrTrailingBytesAfterANulAreAnUnreadableFile)
{
    QDir().mkpath(home.dataFolder());
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened the path would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(failureOf([&] { store.load(); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_EQ(failureOf([&] { store.save({}); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_EQ(QFileInfo(path).isFile(), false); // the pipe is left alone

    QFile::remove(path);
    // Reading this device never reaches an end, so it has to be refused without waiting for one.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    EXPECT_EQ(failureOf([&] { store.load(); }), VocabularyStoreError::Kind::fileCorrupted);

    QFile::remove(path);
    // The explicit length of 11 is needed because the constructor would otherwise stop at the NUL.
    // A reader that stopped there too would see a valid empty array.
    const QByteArray withNul = QByteArray("[]\0[garbage", 11);
    test::writeFile(path, withNul);
    EXPECT_EQ(failureOf([&] { store.load(); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_EQ(test::readFile(path), withNul);
}

TEST_F(VocabularyStoreTest, aSaveGoesIntoOrThroughNothingButARegularFile)
{
    QDir().mkpath(home.dataFolder());
    const QList<VocabularyEntry> rules { entry(idA, "teh", "the", 1, VocabularyEntry::Source::manual) };
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        SCOPED_TRACE(foreign.name);
        ASSERT_TRUE(foreign.place(path));
        try {
            // With drop, the refusal is a FileSystemError about the target, unlike the default
            // save over a pipe in the previous test, which reports fileCorrupted.
            store.save(rules, VocabularyStoring::Undecodable::drop);
            ADD_FAILURE() << "saved";
        } catch (const FileSystemError& error) {
            EXPECT_EQ(error.kind(), FileSystemError::Kind::notRegularFile);
        }
        EXPECT_TRUE(foreign.isIntact(path));
        foreign.remove(path);
    }
}

TEST_F(VocabularyStoreTest, aSaveItCouldNotReadBackLeavesTheFileAsItWas)
{
    const QList<VocabularyEntry> rules { entry(idA, "teh", "the", 1, VocabularyEntry::Source::manual) };
    store.save(rules);
    // The text has a fifth as many characters as the limit has bytes, but each takes six bytes
    // once escaped, so the encoded file is about 6/5 of the limit. The size must therefore be
    // judged on the encoded form.
    const QString huge(VocabularyStore::maxFileBytes / 5, QChar(1)); // six-byte escapes
    try {
        store.save({ entry(idB, "long", huge, 2, std::nullopt) });
        ADD_FAILURE() << "saved";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.kind(), FileSystemError::Kind::tooLarge);
    }
    EXPECT_EQ(store.load().entries, rules);
}

TEST_F(VocabularyStoreTest, flushesInTheBackgroundAndOnlyLogsAFailure)
{
    std::promise<QString> flushed;
    // A promise can be set only once, so this store saves only once.
    VocabularyStore synced(path, [&](const QString& file) { flushed.set_value(file); });
    synced.save({});
    auto future = flushed.get_future();
    // The bounded wait turns a flush that never happens into a failure; get() alone would block
    // forever.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), path);

    test::LogCapture log;
    // Declared before the store that captures it by reference, so it outlives that store.
    std::promise<void> failed;
    VocabularyStore failing(path, [&](const QString&) {
        // The callback leaves by an exception, so the promise is set from a destructor during
        // unwinding. The waiting test wakes before the store has handled the exception, which is
        // why flush() is called before the log is read.
        struct Done {
            std::promise<void>& promise;
            ~Done() { promise.set_value(); }
        } done { failed };
        throw FileSystemError(FileSystemError::Kind::writeFailed, path, "cannot sync file: Input/output error");
    });
    failing.save({});
    ASSERT_EQ(failed.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The log line is written right after the failure, on the store's worker.
    failing.flush();
    EXPECT_THAT(log.messages("vocabulary"),
        ElementsAre("Не удалось сбросить словарь на диск (fsync): cannot sync file: Input/output error"));
    // The content was already in place when the sync failed, and the failure doesn't undo the
    // save.
    EXPECT_EQ(test::readFile(path), "[]");

    VocabularyStore::synchronizeFile(path);
    EXPECT_THROW(VocabularyStore::synchronizeFile(home.path() + "/missing.json"), FileSystemError);
}

TEST_F(VocabularyStoreTest, aFailedWriteKeepsTheOldFile)
{
    store.save({ entry(idA, "a", "", 1, std::nullopt) });
    const QByteArray before = test::readFile(path);
    // A folder where the file would be renamed to.
    VocabularyStore blocked(home.dataFolder() + "/sub/vocabulary.json", [](const QString&) {});
    // With a regular file named sub in the way, there can be no folder to hold
    // sub/vocabulary.json.
    test::writeFile(home.dataFolder() + "/sub", "not a folder");
    EXPECT_THROW(blocked.save({}), FileSystemError);
    EXPECT_EQ(test::readFile(path), before);

    // JSON has no number for infinity, so encoding fails, and it must do so before the existing
    // file is touched.
    const VocabularyEntry notFinite { QUuid::createUuid(), "a", "",
        VocabularyEntry::Timestamp(std::chrono::duration<double>(std::numeric_limits<double>::infinity())),
        std::nullopt };
    EXPECT_THROW(store.save({ notFinite }), EncodingError);
    EXPECT_EQ(test::readFile(path), before);
}

TEST_F(VocabularyStoreTest, livesInTheDataFolder)
{
    EXPECT_EQ(VocabularyStore().fileURL(), home.dataFolder() + "/vocabulary.json");
    test::writeFile(home.path() + "/file", "x");
    // No folder can be created below a regular file, so the default constructor itself throws,
    // before any load or save. The variable is changed last because it affects the whole process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/file"));
    EXPECT_EQ(failureOf([] { VocabularyStore(); }), VocabularyStoreError::Kind::baseDirectoryUnavailable);
}
} // namespace
