#include "base/LocalFileName.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace mivato;

// Every byte string comes back as it went in, including the bytes that are
// no UTF-8 and the UTF-8 of the characters that stand in for such bytes.
TEST(LocalFileName, CarriesEveryNameThroughAStringUnchanged)
{
    const std::vector<QByteArray> names {
        "/home/user/talk.wav",
        "/home/user/Gr\xc3\xbc\xc3\x9f"
        "e \xf0\x9f\x98\x80.mp3", // valid UTF-8: ü, ß and an emoji
        "/tmp/caf\xe9.wav", // Latin-1 é
        "/tmp/\xff\xfe\x80.flac", // bytes that start no character
        "/tmp/\xc3.wav", // a character cut short
        "/tmp/\xe0\x80\xaf.wav", // an overlong slash
        "/tmp/\xed\xa0\x80.wav", // a surrogate in UTF-8
        "/tmp/\xef\x9e\x80\xef\x9f\xbf.wav", // U+F780 and U+F7FF themselves
        "/tmp/\xf4\x90\x80\x80.wav", // past U+10FFFF
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(LocalFileName::encode(LocalFileName::decode(name)), name);
    }
    // Distinct names stay distinct as strings.
    EXPECT_NE(LocalFileName::decode("/tmp/\xff.wav"), LocalFileName::decode("/tmp/\xfe.wav"));
    EXPECT_NE(LocalFileName::decode("/tmp/\xef\x9f\xbf.wav"), LocalFileName::decode("/tmp/\xff.wav"));
}

TEST(LocalFileName, ReadsUTF8NamesAsQtDoes)
{
    for (const QByteArray& name : { QByteArray("/home/user/notes.m4a"), QByteArray("/tmp/\xd0\xbf\xd1\x80\xd0\xb8.wav"),
             QByteArray("/tmp/\xf0\x9f\x8e\xa4 take 2.ogg") }) {
        EXPECT_EQ(LocalFileName::decode(name), QFile::decodeName(name));
        EXPECT_EQ(LocalFileName::encode(QFile::decodeName(name)), name);
    }
}
