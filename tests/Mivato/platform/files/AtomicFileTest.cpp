/*
 * Pins down what AtomicFile::write does to the target, its mode and its folder, on success and on
 * refusal. Options can force a mode, name the temporary file and limit the size. Many checks list
 * the folder afterwards, because a leftover temporary file is as much a failure as wrong content.
 * Refusals come back in the result, with the old content still in place.
 */
#include "platform/files/AtomicFile.h"
#include "support/ForeignFile.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace mivato;
using test::fileMode;
using test::readFile;
using test::writeFile;

TEST(AtomicFileTest, AForcedModeAndANamedTemporaryFileReplaceTheTargetThroughItsLink)
{
    test::TempHome home;
    const QString target = home.path() + "/real/config.json";
    const QString link = home.path() + "/config.json";
    writeFile(target, "old");
    // This gives 0604, which differs from the forced 0600, so the later mode check cannot pass by
    // the old mode being kept.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QFile::link(target, link);

    AtomicFile::Options options;
    options.temporaryName = ".config.json.1.tmp";
    options.mode = 0600;
    EXPECT_TRUE(AtomicFile::write(link, "new", options).ok);
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_EQ(fileMode(target), 0600u);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Hidden files are listed because the temporary name starts with a dot. The link must still be
    // a link, and its target's folder must hold the target alone.
    EXPECT_EQ(QDir(home.path() + "/real").entryList(QDir::Files | QDir::Hidden), QStringList { "config.json" });

    // A file already sitting under the temporary name is never written through.
    writeFile(home.path() + "/real/.config.json.1.tmp", "planted");
    // The planted file lies beside the target, not beside the link, which is where the temporary
    // file goes. The write must fail and leave both files as they were.
    const AtomicFile::Result refused = AtomicFile::write(link, "newer", options);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_EQ(readFile(home.path() + "/real/.config.json.1.tmp"), QByteArray("planted"));
}

TEST(AtomicFileTest, WithoutAForcedModeAnExistingFileKeepsItsMode)
{
    test::TempHome home;
    const QString path = home.path() + "/shared.txt";
    writeFile(path, "a");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_TRUE(AtomicFile::write(path, "b").ok);
    EXPECT_EQ(fileMode(path), 0640u);
    EXPECT_TRUE(AtomicFile::write(home.path() + "/fresh.txt", "c").ok);
    EXPECT_EQ(fileMode(home.path() + "/fresh.txt"), 0600u);
}

TEST(AtomicFileTest, NothingButARegularFileOrALinkToOneIsReplacedOrWrittenThrough)
{
    test::TempHome home;
    const QString path = home.path() + "/store.json";
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        SCOPED_TRACE(foreign.name);
        ASSERT_TRUE(foreign.place(path));
        const AtomicFile::Result result = AtomicFile::write(path, "data");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.refusal, AtomicFile::Result::Refusal::notRegular);
        EXPECT_TRUE(foreign.isIntact(path));
        foreign.remove(path);
        // The System filter makes QDir count sockets, FIFOs and broken links too. An empty folder
        // shows that the refused write left nothing behind, and it readies the path for the next
        // kind.
        EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
}

TEST(AtomicFileTest, DataBeyondTheReadersLimitIsRefusedBeforeAnythingIsWritten)
{
    test::TempHome home;
    const QString path = home.path() + "/store.json";
    writeFile(path, "old");
    AtomicFile::Options options;
    // The limit is inclusive: the 4 bytes of "four" pass, the 5 bytes of "fives" are refused as
    // too large.
    options.maxBytes = 4;
    EXPECT_TRUE(AtomicFile::write(path, "four", options).ok);
    const AtomicFile::Result refused = AtomicFile::write(path, "fives", options);
    EXPECT_EQ(refused.refusal, AtomicFile::Result::Refusal::tooLarge);
    EXPECT_EQ(readFile(path), QByteArray("four"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "store.json" });
}
