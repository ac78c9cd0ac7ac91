/*
 * Checks the rules of the folder watcher as plain functions of their arguments, with no watcher,
 * timer or real folder involved. Names are filtered first, sizes are then read until they settle,
 * and finished files go into a bounded list that the preferences store as JSON. State is passed in
 * and handed back by value, so a caller must keep the result of one call for the next.
 */
#include "queue/FolderWatchLogic.h"

#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"

#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::FolderWatchLogic;

// The two answers are independent: “.hidden.mp3” is ignored and still has a supported extension,
// so a caller has to ask both. The endings of unfinished downloads count only as a whole
// extension, in either case: “talk.mp3.PART” is ignored, “talk.partial” and “part” are not.
TEST(FolderWatchLogic, FileNameRules)
{
    const QStringList extensions { "mp3", "m4a", "wav" };
    struct Case {
        const char* name;
        bool ignored;
        bool supported;
    };
    const Case cases[] = {
        { "talk.mp3", false, true },
        { "Talk.MP3", false, true }, // the extension's case does not matter
        { "meeting.M4a", false, true },
        { "notes.txt", false, false },
        { "README", false, false }, // no extension
        { "trailing.", false, false },
        { ".hidden.mp3", true, true },
        { ".DS_Store", true, false },
        { "talk.mp3.part", true, false },
        { "talk.mp3.PART", true, false },
        { "talk.mp3.crdownload", true, false },
        { "talk.mp3.Download", true, false },
        { "talk.partial", false, false },
        { "part", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isIgnoredFileName(c.name), c.ignored);
        EXPECT_EQ(isSupportedFileName(c.name, extensions), c.supported);
    }
}

TEST(FolderWatchLogic, RecordingMovesAnEqualEntryToTheEndAndDropsTheOldestAboveTheCapacity)
{
    // Entries are equal only when path and size both match. Recording a.mp3 with size 1 moves that
    // entry to the end, while a.mp3 with size 3 stays as a different file.
    const std::vector<ProcessedFileID> start { { "/w/a.mp3", 1 }, { "/w/b.mp3", 2 }, { "/w/a.mp3", 3 } };
    EXPECT_EQ(recordProcessedFile("/w/a.mp3", 1, start),
        (std::vector<ProcessedFileID> { { "/w/b.mp3", 2 }, { "/w/a.mp3", 3 }, { "/w/a.mp3", 1 } }));
    EXPECT_EQ(recordProcessedFile("/w/c.mp3", 9, {}), (std::vector<ProcessedFileID> { { "/w/c.mp3", 9 } }));

    // The list is filled to its capacity of 2000. Recording entry 5 again moves it and leaves the
    // count alone, so entry 0 survives; a new file would make 2001, so entry 0 is dropped.
    std::vector<ProcessedFileID> full;
    for (int i = 0; i < 2000; ++i)
        full.push_back({ QStringLiteral("/w/%1.mp3").arg(i), i });
    const std::vector<ProcessedFileID> again = recordProcessedFile("/w/5.mp3", 5, full);
    ASSERT_EQ(again.size(), 2000u);
    EXPECT_EQ(again.front(), (ProcessedFileID { "/w/0.mp3", 0 }));
    EXPECT_EQ(again.back(), (ProcessedFileID { "/w/5.mp3", 5 }));

    const std::vector<ProcessedFileID> over = recordProcessedFile("/w/new.mp3", 1, full);
    ASSERT_EQ(over.size(), 2000u);
    EXPECT_EQ(over.front(), (ProcessedFileID { "/w/1.mp3", 1 }));
    EXPECT_EQ(over.back(), (ProcessedFileID { "/w/new.mp3", 1 }));
}

TEST(FolderWatchLogic, AFileIsReadyAtTheThirdEqualReading)
{
    // The count of equal readings runs 1 for 10, then 1, 2 for the two 20s, then 1, 2, 3 for the
    // 30s. Each change of size starts again at 1, because the new reading counts as the first of
    // its own run.
    std::optional<PathState> state;
    const std::uint64_t sizes[] = { 10, 20, 20, 30, 30, 30 };
    std::vector<bool> ready;
    for (const std::uint64_t size : sizes) {
        const Reading reading = read(state, size);
        state = reading.state;
        ready.push_back(reading.ready);
    }
    EXPECT_EQ(ready, (std::vector<bool> { false, false, false, false, false, true }));
    EXPECT_EQ(state, PathState::queued());
    // Once announced, no size changes anything.
    EXPECT_EQ(read(PathState::queued(), 99), (Reading { PathState::queued(), false }));
    // One equal reading short of ready, a single byte more is enough to start over.
    EXPECT_EQ(read(PathState::tracking({ 20, 2 }), 21), (Reading { PathState::tracking({ 21, 1 }), false }));
}

TEST(FolderWatchLogic, WatchedFolderStateFollowsTheStoredPathAndTheFolder)
{
    using Kind = WatchedFolderState::Kind;
    // Without a stored path the second argument makes no difference. With one, the path is kept
    // even when the folder is missing, so it can still be shown.
    EXPECT_EQ(watchedFolderState(std::nullopt, false), (WatchedFolderState { Kind::notConfigured, {} }));
    EXPECT_EQ(watchedFolderState(std::nullopt, true), (WatchedFolderState { Kind::notConfigured, {} }));
    EXPECT_EQ(watchedFolderState(QStringLiteral("/w"), true), (WatchedFolderState { Kind::available, "/w" }));
    EXPECT_EQ(watchedFolderState(QStringLiteral("/w"), false), (WatchedFolderState { Kind::unavailable, "/w" }));
}

TEST(FolderWatchLogic, TheRootTheSystemsFoldersAndTheFolderOfHomesCannotBeWatched)
{
    // Besides the system's folders, the parent of the home is refused: “/home” is allowed once the
    // home is /srv/users/ann. Paths are compared in tidied form, so “/home/ann/..” counts as
    // “/home”, and as whole names, so “/usr-archive” is not taken for “/usr”.
    const struct {
        const char* folder;
        const char* home;
        bool refused;
    } cases[] = {
        { "/", "/home/ann", true },
        { "//", "/home/ann", true },
        { "/usr", "/home/ann", true },
        { "/usr/", "/home/ann", true },
        { "/etc", "/home/ann", true },
        { "/var", "/home/ann", true },
        { "/proc", "/home/ann", true },
        { "/sys", "/home/ann", true },
        { "/dev", "/home/ann", true },
        { "/boot", "/home/ann", true },
        { "/run", "/home/ann", true },
        { "/home", "/home/ann", true },
        { "/home/ann/..", "/home/ann", true },
        { "/srv/users", "/srv/users/ann/", true },
        // Folders of one's own, and folders below the system's, are the user's choice.
        { "/home/ann", "/home/ann", false },
        { "/home/ann/Inbox", "/home/ann", false },
        { "/home", "/srv/users/ann", false },
        { "/run/media/ann/stick", "/home/ann", false },
        { "/tmp/inbox", "/home/ann", false },
        { "/usr-archive", "/home/ann", false },
        { "/mnt", "/", false },
    };
    for (const auto& c : cases) {
        const std::optional<QString> refusal = watchedFolderRefusal(c.folder, c.home);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.folder << " with home " << c.home;
    }
    // The message names the tidied path, without the trailing slash that was passed in.
    EXPECT_EQ(watchedFolderRefusal("/usr/", "/home/ann"),
        QString("“/usr” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose "
                "a folder of your own."));
}

TEST(FolderWatchLogic, ProcessedListIsStoredWithEscapedSlashesAndReadBack)
{
    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    // 1LL << 40 is 1099511627776, beyond 32 bits: the size must be written as a whole number, not
    // rounded or in exponent form.
    const std::vector<ProcessedFileID> files { { "/w/a b.mp3", 10 }, { "/w/ü/\"q\".m4a", 1LL << 40 } };
    preferences.setWatchedFolderProcessedFiles(files);
    EXPECT_EQ(store.data(PreferenceKey::watchedFolderProcessedFiles),
        QByteArray(R"([{"path":"\/w\/a b.mp3","size":10},{"path":"\/w\/ü\/\"q\".m4a","size":1099511627776}])"));
    EXPECT_EQ(preferences.watchedFolderProcessedFiles(), files);
    // Text written without the escape reads the same.
    store.setData(PreferenceKey::watchedFolderProcessedFiles, R"([{"size":3,"path":"/x/y.wav","extra":true}])");
    // Reading goes by key, so the order of the keys does not matter and an unknown one is passed
    // over.
    EXPECT_EQ(preferences.watchedFolderProcessedFiles(), (std::vector<ProcessedFileID> { { "/x/y.wav", 3 } }));
}
