// Identifiers: the stored text form, and new random identifiers that keep the
// form QUuid::createUuid() gives.
#include "base/CanonicalUuid.h"

#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;

TEST(CanonicalUuid, WritesUpperCaseAndReadsBothCasesButNothingElse)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{0fa3b2c1-d4e5-4f60-8a7b-9c0d1e2f3a4b}"));
    EXPECT_EQ(canonicalUuidString(id), QStringLiteral("0FA3B2C1-D4E5-4F60-8A7B-9C0D1E2F3A4B"));
    EXPECT_EQ(canonicalUuidString(QUuid()), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(parseCanonicalUuid(u"0fa3b2c1-d4e5-4f60-8a7b-9c0d1e2f3a4b"), id);
    EXPECT_EQ(parseCanonicalUuid(u"0FA3B2C1-D4E5-4F60-8A7B-9C0D1E2F3A4B"), id);
    // Braces, missing hyphens and a letter beyond F are refused. The last text has the 36
    // characters of an identifier and ends in hyphenated groups, so a check of the length alone
    // would let it through.
    for (const char16_t* text : { u"{0FA3B2C1-D4E5-4F60-8A7B-9C0D1E2F3A4B}", u"0FA3B2C1D4E54F608A7B9C0D1E2F3A4B",
             u"0FA3B2C1-D4E5-4F60-8A7B-9C0D1E2F3A4G", u"../../etc/passwd-aaaa-bbbb-cccc-dddd" })
        EXPECT_FALSE(parseCanonicalUuid(text)) << QString::fromUtf16(text).toStdString();
}

TEST(CanonicalUuid, NewIdentifiersAreDistinctRandomVersionFourAndRoundTrip)
{
    QSet<QUuid> seen;
    // More than one block of random bytes, so a refill is crossed.
    for (int i = 0; i < 3000; ++i) {
        const QUuid id = randomUuid();
        ASSERT_EQ(id.version(), QUuid::Random);
        ASSERT_EQ(id.variant(), QUuid::DCE);
        const QString text = canonicalUuidString(id);
        // Qt's own text serves as the reference, so the project's writer has to agree with it for
        // random values as well.
        ASSERT_EQ(text, id.toString(QUuid::WithoutBraces).toUpper());
        ASSERT_EQ(parseCanonicalUuid(text), id);
        seen.insert(id);
    }
    // A set drops duplicates, so a full count means that no identifier came twice.
    EXPECT_EQ(seen.size(), 3000);
}

TEST(CanonicalUuid, ThreadsDrawTheirOwnIdentifiers)
{
    // Each thread fills a set of its own, so no lock is needed; this one is read here only after
    // wait() has returned.
    QSet<QUuid> fromWorker;
    QThread* worker = QThread::create([&] {
        for (int i = 0; i < 500; ++i)
            fromWorker.insert(randomUuid());
    });
    worker->start();
    QSet<QUuid> here;
    for (int i = 0; i < 500; ++i)
        here.insert(randomUuid());
    worker->wait();
    // QThread::create() leaves the object to the caller, and a QThread must not be destroyed while
    // it still runs, hence the wait first.
    delete worker;
    EXPECT_EQ(fromWorker.size(), 500);
    EXPECT_FALSE(here.intersects(fromWorker));
}
