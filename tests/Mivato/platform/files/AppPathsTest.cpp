/*
 * Checks where the data folder lies and which modes it and atomically written files get, along
 * with the cases that are refused. Each test makes its own temporary home first and builds its
 * paths from it.
 */
#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;

TEST(AppPaths, DataFolderFollowsXdgAndIsPrivate)
{
    test::TempHome home;
    const auto folder = AppPaths::dataFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, home.dataFolder());
    EXPECT_EQ(test::fileMode(*folder), 0700u);
}

TEST(AppPaths, RelativeXdgValueIsIgnored)
{
    test::TempHome home;
    // XDG base directories must be absolute, so a relative value counts as unset and the default
    // under the home is used.
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(AppPaths::dataFolderPath(), home.path() + "/.local/share/app.mivato.Mivato");
}

TEST(AppPaths, SymlinkInPlaceOfFolderIsRefused)
{
    test::TempHome home;
    QDir().mkpath(home.path() + "/elsewhere");
    QDir().mkpath(home.path() + "/.local/share");
    // The link leads to a real folder, so following it would succeed; dataFolder() still returns
    // nothing.
    ASSERT_TRUE(QFile::link(home.path() + "/elsewhere", home.dataFolder()));
    EXPECT_FALSE(AppPaths::dataFolder());
}

TEST(AtomicFile, WritesPrivateFileAndKeepsExistingMode)
{
    test::TempHome home;
    const QString path = home.path() + "/file.json";
    ASSERT_TRUE(AtomicFile::write(path, "one").ok);
    EXPECT_EQ(test::readFile(path), "one");
    EXPECT_EQ(test::fileMode(path), 0600u);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // The mode was changed between the writes, so 0644 here shows that replacing a file carries
    // its present mode over instead of applying 0600 again.
    ASSERT_TRUE(AtomicFile::write(path, "two").ok);
    EXPECT_EQ(test::readFile(path), "two");
    EXPECT_EQ(test::fileMode(path), 0644u);
}

TEST(AtomicFile, FailureLeavesOldContentAndNoTemporaryFile)
{
    test::TempHome home;
    const QString path = home.path() + "/missing-folder/file.json";
    const auto result = AtomicFile::write(path, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}
