/*
 * Watches real temporary folders and records each event the watcher emits while the test spins the
 * event loop. A file is announced once its size has held still for three readings, so tests change
 * the folder, wait for the event they expect and only then take the next step. A second watcher on
 * a marker folder serves as the clock for silence. Losing the folder ends the announcements for
 * good, whereas a sleep only interrupts them until the wake.
 */
#include "queue/FolderWatcher.h"

#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
// The limit at which a wait fails, not a delay: a wait is over as soon as its condition holds.
constexpr std::chrono::milliseconds generous = 15s;

// The file is closed, and so flushed, on return. A failed assertion leaves only this helper; the
// calling test goes on.
void write(const QString& path, const QByteArray& data = QByteArray(1000, 'x'))
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// Collects what a watcher announces, with the moment each event arrived.
struct Heard {
    QList<FolderWatchEvent> events;
    // Runs parallel to events: the same index gives the moment, in milliseconds since this object
    // was made.
    QList<qint64> times;
    QElapsedTimer clock;

    // The watcher is already built when this connects, so the tests rely on its first events
    // coming later, from the event loop. The handler keeps this, so the object must stay at its
    // address while the watcher can emit.
    explicit Heard(FolderWatcher& watcher)
    {
        clock.start();
        QObject::connect(&watcher, &FolderWatcher::eventOccurred, &watcher, [this](const FolderWatchEvent& event) {
            events.append(event);
            times.append(clock.elapsed());
        });
    }
    // Keeps the order of announcement and any repeats, which the tests for a replaced file and for
    // exact lists depend on.
    QStringList ready() const
    {
        QStringList paths;
        for (const FolderWatchEvent& event : events)
            if (const auto* file = std::get_if<FolderWatchEvent::FileReady>(&event.value))
                paths.append(file->path);
        return paths;
    }
    int unavailable() const
    {
        return int(std::count_if(events.begin(), events.end(), [](const FolderWatchEvent& event) {
            return std::holds_alternative<FolderWatchEvent::Unavailable>(event.value);
        }));
    }
};

class FolderWatcherTest : public ::testing::Test {
protected:
    // Stays the first member: the paths below are built from it, and being destroyed last it
    // removes the folders after the marker's watcher is gone.
    QTemporaryDir base;
    QString folder = base.path() + QStringLiteral("/Inbox");
    // A second folder watched alongside: once a file written there after a
    // step is announced, the watcher under test has had every chance to
    // announce whatever that step made, so silence can be checked without
    // guessing a delay.
    QString markerFolder = base.path() + QStringLiteral("/Marker");
    std::unique_ptr<FolderWatcher> marker;
    std::unique_ptr<Heard> markerHeard;
    int markers = 0;

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(markerFolder));
        marker = std::make_unique<FolderWatcher>(markerFolder);
        markerHeard = std::make_unique<Heard>(*marker);
    }

    QString in(const QString& name) const { return folder + QLatin1Char('/') + name; }

    // Writes a new file into the marker folder and waits for its announcement.
    void waitForMarker()
    {
        // A fresh number each time, since a name used before would already be in the list and the
        // wait would end at once.
        const QString path = markerFolder + QStringLiteral("/marker%1.mp3").arg(++markers);
        write(path);
        ASSERT_TRUE(spinUntil([&] { return markerHeard->ready().contains(path); }, generous));
    }
};
} // namespace

TEST_F(FolderWatcherTest, ASlowlyWrittenFileIsAnnouncedOnceAfterItsLastWriteAndThreeEqualReadings)
{
    FolderWatcher watcher(folder);
    Heard heard(watcher);
    const QString path = in("lecture.mp3");
    // Written by the writer thread and read by the test's, hence atomic.
    std::atomic<qint64> lastWrite { -1 };
    std::thread writer([&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // Twenty flushed blocks of 4096 bytes, 100 ms apart, let the size on disk grow for about
        // two seconds up to 81920. An announcement during that time would come too early.
        for (int i = 0; i < 20; ++i) {
            file.write(QByteArray(4096, char('a' + i % 26)));
            file.flush();
            lastWrite = heard.clock.elapsed();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // The result is kept and asserted after the join, because leaving the test with a thread still
    // joinable would terminate the program.
    const bool announced = spinUntil([&] { return !heard.events.isEmpty(); }, generous);
    writer.join();
    ASSERT_TRUE(announced);
    EXPECT_EQ(heard.ready(), QStringList { path });
    EXPECT_EQ(QFileInfo(path).size(), 20 * 4096);
    // The three equal readings all follow the last write; the poll supplies
    // two of them half a second apart each.
    EXPECT_GE(heard.times.first() - lastWrite.load(), 900);

    // Later readings of the finished file announce nothing more.
    waitForMarker();
    // A second marker needs its own three readings, which gives a repeated announcement the time
    // to show up.
    waitForMarker();
    EXPECT_EQ(heard.events.size(), 1);
}

TEST_F(FolderWatcherTest, AnnouncesRenamedDownloadsAndFilesInNewSubfoldersButNeverOtherEntries)
{
    write(in("existing.wav"));
    FolderWatcher watcher(folder);
    Heard heard(watcher);
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("existing.wav")); }, generous));

    write(in("song.mp3.part"));
    write(in(".hidden.mp3"));
    write(in("notes.txt"));
    write(in("README"));
    // A folder and a symbolic link, both with a supported name: only regular files may be
    // announced, whatever the name says.
    ASSERT_TRUE(QDir().mkpath(in("album.mp3")));
    ASSERT_TRUE(QFile::link(in("existing.wav"), in("link.mp3")));
    write(in("Loud.MP3"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("Loud.MP3")); }, generous));

    // The contents do not change; the new name alone turns an ignored entry into a file to be
    // measured.
    ASSERT_TRUE(QFile::rename(in("song.mp3.part"), in("song.mp3")));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("song.mp3")); }, generous));

    // A folder made after the start, and one inside it, are watched too.
    ASSERT_TRUE(QDir().mkpath(in("2026/December")));
    // The file can be there before the watcher has taken up the new folders, so they have to be
    // searched as well as watched.
    write(in("2026/December/call.m4a"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("2026/December/call.m4a")); }, generous));
    write(in("2026/late.m4a"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("2026/late.m4a")); }, generous));

    waitForMarker();
    // Each file was awaited before the next was made, so the order is fixed, and the exact list
    // also rules out the other entries and repeats.
    EXPECT_EQ(heard.ready(),
        (QStringList {
            in("existing.wav"), in("Loud.MP3"), in("song.mp3"), in("2026/December/call.m4a"), in("2026/late.m4a") }));
    EXPECT_EQ(heard.unavailable(), 0);
    // The folder is only read.
    EXPECT_TRUE(QFileInfo::exists(in("notes.txt")) && QFileInfo::exists(in(".hidden.mp3")));
}

TEST_F(FolderWatcherTest, AFileReplacedUnderTheSameNameIsMeasuredAfresh)
{
    write(in("take.mp3"), QByteArray(100, 'a'));
    FolderWatcher watcher(folder);
    Heard heard(watcher);
    ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 1; }, generous));
    // The extension “new” is not supported, so this file is not announced itself. The plain rename
    // call follows because QFile::rename refuses to overwrite an existing file.
    write(in("take.new"), QByteArray(200, 'b'));
    ::rename(QFile::encodeName(in("take.new")).constData(), QFile::encodeName(in("take.mp3")).constData());
    // The path was already announced, and for an announced path a different size alone changes
    // nothing. The second event shows that the replacement made the watcher forget that state.
    ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 2; }, generous));
    EXPECT_EQ(heard.ready(), (QStringList { in("take.mp3"), in("take.mp3") }));
}

TEST_F(FolderWatcherTest, TheFolderGoingAwayIsReportedOnceWithItsName)
{
    // The first three lose a folder that was being watched; the last two start with a path that
    // cannot be watched at all. They must end in the same single event.
    enum class Loss { deleted, renamed, replaced, neverThere, notAFolder };
    for (const Loss loss : { Loss::deleted, Loss::renamed, Loss::replaced, Loss::neverThere, Loss::notAFolder }) {
        SCOPED_TRACE(int(loss));
        const QString path = base.path() + QStringLiteral("/Watched %1").arg(int(loss));
        if (loss == Loss::notAFolder) {
            write(path);
        } else if (loss != Loss::neverThere) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        FolderWatcher watcher(path);
        Heard heard(watcher);
        // The watcher has read the folder once a file in it is announced.
        if (loss != Loss::neverThere && loss != Loss::notAFolder) {
            write(path + QStringLiteral("/first.mp3"));
            ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 1; }, generous));
        }
        switch (loss) {
        case Loss::deleted:
            ASSERT_TRUE(QDir(path).removeRecursively());
            break;
        case Loss::renamed:
            ASSERT_TRUE(QDir().rename(path, path + QStringLiteral(" (old)")));
            break;
        // The path leads to a folder again almost at once, yet the loss must be reported: the
        // watcher follows the folder it opened, not whatever bears its name.
        case Loss::replaced:
            ASSERT_TRUE(QDir().rename(path, path + QStringLiteral(" (old)")));
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Loss::neverThere:
        case Loss::notAFolder:
            break;
        }
        ASSERT_TRUE(spinUntil([&] { return heard.unavailable() == 1; }, generous));
        // The loss has to be the last event; std::get throws if anything else came after it.
        const auto& message = std::get<FolderWatchEvent::Unavailable>(heard.events.last().value).message;
        EXPECT_EQ(message,
            QStringLiteral("The watched folder “Watched %1” is unavailable. It may have been disconnected, "
                           "deleted, or moved.")
                .arg(int(loss)));

        // Passive from now on: new files, wakes and further changes say nothing.
        const qsizetype before = heard.events.size();
        // Which files are written depends on the case: a replaced folder gets one in the new
        // folder and one in the old, a renamed one only the latter, and a deleted one none.
        if (QFileInfo(path).isDir())
            write(path + QStringLiteral("/second.mp3"));
        if (QFileInfo(path + QStringLiteral(" (old)")).isDir())
            write(path + QStringLiteral(" (old)/third.mp3"));
        // A wake normally scans and watches again; after a loss it must do neither, even where a
        // folder with the right name exists.
        watcher.suspendForSleep();
        watcher.restartAfterWake();
        waitForMarker();
        EXPECT_EQ(heard.events.size(), before);
    }
}

TEST_F(FolderWatcherTest, AWakeFindsAFileAddedWhileChangesWereNotRead)
{
    FolderWatcher watcher(folder);
    Heard heard(watcher);
    write(in("before.mp3"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 1; }, generous));

    // What happens from here to the wake must be found by scanning, including a folder that is
    // itself new and holds a file.
    watcher.suspendForSleep();
    write(in("asleep.mp3"));
    ASSERT_TRUE(QDir().mkpath(in("sub")));
    write(in("sub/deeper.mp3"));
    watcher.restartAfterWake();
    ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 3; }, generous));
    // The order in which a scan finds files is not fixed, so sets are compared. With three events
    // and three different paths, before.mp3 cannot have been announced twice.
    const QStringList ready = heard.ready();
    EXPECT_EQ(QSet<QString>(ready.begin(), ready.end()),
        (QSet<QString> { in("before.mp3"), in("asleep.mp3"), in("sub/deeper.mp3") }));

    // Watching goes on after the wake.
    write(in("sub/awake.mp3"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().size() == 4; }, generous));
    EXPECT_EQ(heard.ready().last(), in("sub/awake.mp3"));
}

TEST_F(FolderWatcherTest, ReleasingTheWatcherWhileAFileIsMeasuredEndsItsEventsWithoutALateOne)
{
    write(in("half.mp3"));
    auto watcher = std::make_unique<FolderWatcher>(folder);
    Heard heard(*watcher);
    bool ended = false;
    QObject::connect(watcher.get(), &QObject::destroyed, [&] { ended = true; });
    // The start-up scan has read the file once; the poll is pending.
    write(markerFolder + QStringLiteral("/same-time.mp3"));
    // The destroyed signal is emitted inside the destructor, so the flag is set by the time reset
    // returns. The recorder outlives the watcher and would still show an event sent on the way
    // out.
    watcher.reset();
    EXPECT_TRUE(ended);
    // The marker file was written just before the release and needs the same readings as half.mp3,
    // so its announcement marks the time by which a late event would have come.
    ASSERT_TRUE(spinUntil([&] { return markerHeard->ready().size() == 1; }, generous));
    waitForMarker();
    EXPECT_TRUE(heard.events.isEmpty());
}

TEST_F(FolderWatcherTest, AtItsFolderLimitTheWatcherSaysSoOnceAndWatchesTheFoldersItHas)
{
    for (const char* name : { "a", "b", "c", "d", "e" })
        ASSERT_TRUE(QDir().mkpath(in(name)));
    // The watched folder and three of the five below it.
    FolderWatcher watcher(folder, { "mp3" }, 4);
    Heard heard(watcher);
    const auto limitMessages = [&] {
        QStringList messages;
        for (const FolderWatchEvent& event : heard.events)
            if (const auto* limit = std::get_if<FolderWatchEvent::FolderLimitReached>(&event.value))
                messages.append(limit->message);
        return messages;
    };
    // Which three subfolders found room is left open, so none of the five is checked by name.
    ASSERT_TRUE(spinUntil([&] { return !limitMessages().isEmpty(); }, generous));
    EXPECT_EQ(limitMessages(),
        QStringList { "Mivato watches only the first 4 folders inside “Inbox”. Files in the other folders aren’t "
                      "transcribed." });

    // A new folder finds no room either, and is not reported again; the
    // watched folder itself goes on being watched.
    ASSERT_TRUE(QDir().mkpath(in("f")));
    // The name is supported, so only the missing room can keep this file silent. It is written
    // before top.mp3, whose announcement and the marker then bound the wait.
    write(in("f/late.mp3"));
    write(in("top.mp3"));
    ASSERT_TRUE(spinUntil([&] { return heard.ready().contains(in("top.mp3")); }, generous));
    waitForMarker();
    EXPECT_EQ(limitMessages().size(), 1);
    EXPECT_FALSE(heard.ready().contains(in("f/late.mp3")));
    EXPECT_EQ(heard.unavailable(), 0);
}
