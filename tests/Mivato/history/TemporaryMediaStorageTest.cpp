/*
 * Checks where TemporaryMediaStorage puts job folders, which permissions they get and which paths
 * its remove agrees to delete. Each test works in its own temporary home. Where remove refuses or
 * fails, it reports to the temporary-media log category instead of throwing, so the tests count
 * messages there; makeJobDirectory throws when its base folder is a link.
 */
#include "history/TemporaryMediaStorage.h"
#include "base/FileSystemError.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;
using test::writeFile;

TEST(TemporaryMediaStorage, JobFoldersArePrivateAndRemovedWithTheirContents)
{
    test::TempHome home;
    TemporaryMediaStorage storage;
    EXPECT_EQ(storage.baseDirectory(), home.cacheFolder() + "/tmp-media");
    const QUuid job = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
    const QString folder = storage.makeJobDirectory(job);
    EXPECT_EQ(folder, storage.baseDirectory() + "/0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    // Asking again for the same job returns the existing folder without an error.
    EXPECT_EQ(storage.makeJobDirectory(job), folder);
    EXPECT_EQ(test::fileMode(storage.baseDirectory()), 0700u);
    EXPECT_EQ(test::fileMode(folder), 0700u);
    writeFile(folder + "/audio.m4a", "aac");

    test::LogCapture log;
    storage.remove(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The folder is already gone; this must stay silent, as the empty log below confirms.
    storage.remove(folder);
    storage.remove(storage.baseDirectory());
    EXPECT_FALSE(QFileInfo::exists(storage.baseDirectory()));
    EXPECT_TRUE(log.messages("temporary-media").isEmpty());

    // The base folder was removed above, so this call has to create both levels again.
    EXPECT_TRUE(QFileInfo(storage.makeJobDirectory(job)).isDir());
}

TEST(TemporaryMediaStorage, RemovesNothingOutsideItsFolder)
{
    test::TempHome home;
    TemporaryMediaStorage storage;
    const QString folder = storage.makeJobDirectory(QUuid::createUuid());
    const QString outside = home.path() + "/keep";
    writeFile(outside + "/precious.txt", "x");
    ASSERT_TRUE(QFile::link(outside, folder + "/link"));

    test::LogCapture log;
    storage.remove(outside);
    // The text begins with the job folder's own path and then climbs out of it, so comparing
    // prefixes alone would accept it.
    storage.remove(folder + "/../../../../keep");
    // This one has no dots, but its last step passes through the link and ends at the file
    // outside.
    storage.remove(folder + "/link/precious.txt");
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious.txt"));
    // One message for each of the three refused paths.
    EXPECT_EQ(log.messages("temporary-media").size(), 3);

    // The link itself is removed, not what it points at.
    storage.remove(storage.baseDirectory());
    EXPECT_TRUE(QFileInfo::exists(outside + "/precious.txt"));
    EXPECT_FALSE(QFileInfo::exists(storage.baseDirectory()));
}

TEST(TemporaryMediaStorage, RefusesABaseFolderThatIsASymlink)
{
    test::TempHome home;
    TemporaryMediaStorage storage;
    QDir().mkpath(home.path() + "/elsewhere");
    QDir().mkpath(home.cacheFolder());
    ASSERT_TRUE(QFile::link(home.path() + "/elsewhere", storage.baseDirectory()));
    EXPECT_THROW(storage.makeJobDirectory(QUuid::createUuid()), FileSystemError);
    // Nothing may be created through the link before the call throws.
    EXPECT_TRUE(QDir(home.path() + "/elsewhere").isEmpty());
}

TEST(TemporaryMediaStorage, ARemovalFailureIsLoggedNotThrown)
{
    // Root removes read-only folders' contents.
    if (test::rerunUnprivileged())
        return;
    test::TempHome home;
    TemporaryMediaStorage storage;
    const QString folder = storage.makeJobDirectory(QUuid::createUuid());
    // The file gives the removal something to fail on: at mode 0500 the folder's entries cannot be
    // unlinked. The mode is put back afterwards so that the folder can be cleaned up.
    writeFile(folder + "/audio.m4a", "aac");
    ::chmod(QFile::encodeName(folder).constData(), 0500);
    test::LogCapture log;
    storage.remove(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    ASSERT_EQ(log.messages("temporary-media").size(), 1);
    EXPECT_TRUE(log.messages("temporary-media")[0].startsWith("failed to remove temporary media at " + folder + ": "));
}
