// The key store against the real Secret Service of the test environment, and
// against an absent one.
#include "text/translation/KeychainAPIKeyStore.h"
#include "platform/desktop/SystemKeychainBacking.h"
#include "support/AwaitTask.h"
#include "text/translation/APIKeyFormatError.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/StoredAPIKey.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;

namespace {
// Set in the child process that runs without a reachable keyring.
const char* const probeVariable = "MIVATO_KEYRING_PROBE";

// True in the test environment, but not in the child process started below, which inherits that
// variable and is told apart by the probe variable.
bool hasKeyring()
{
    return qEnvironmentVariableIsSet("MIVATO_TEST_ENV") && !qEnvironmentVariableIsSet(probeVariable);
}

// The real keyring, except that every write fails the way a locked keyring does.
class FailingWrites : public KeychainBacking {
public:
    QCoro::Task<ReadResult> read(QString service, QString account) const override
    {
        return real.read(std::move(service), std::move(account));
    }
    // The status 7 must come back unchanged in the store's error, which shows that the failure
    // came from here.
    QCoro::Task<qint32> write(QString, QString, QByteArray) override { co_return 7; }
    QCoro::Task<qint32> remove(QString service, QString account) override
    {
        return real.remove(std::move(service), std::move(account));
    }
    mutable SystemKeychainBacking real;
};

// The keyring items of the key, as the desktop's own tool lists them.
int storedItems()
{
    // Asks a separate program, so the count does not depend on the code under test.
    QProcess tool;
    tool.start("secret-tool",
        { "search", "--all", "server", KeychainAPIKeyStore::service, "user", KeychainAPIKeyStore::account });
    tool.waitForFinished(30'000);
    int items = 0;
    // Each item found opens with a line holding its object path in brackets, so these lines count
    // the items. No output, as when the tool cannot start, gives zero.
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        items += line.startsWith("[/") ? 1 : 0;
    return items;
}

} // namespace

// One test, so that parallel test runs never share the single keyring item.
TEST(KeychainAPIKeyStore, TheRealKeyringHoldsOneItem)
{
    if (!hasKeyring())
        GTEST_SKIP() << "needs the test environment's keyring (scripts/test-env.sh)";
    auto backing = std::make_shared<SystemKeychainBacking>();
    KeychainAPIKeyStore store(backing);
    // Clears whatever an earlier run left behind, since the item outlives the process.
    run(store.deleteKey());
    {
        SCOPED_TRACE("no key is no error, and deleting nothing succeeds");
        EXPECT_EQ(run(store.readKey()), std::nullopt);
        EXPECT_NO_THROW(run(store.deleteKey()));
        EXPECT_EQ(run(readStoredAPIKey(store)).state, StoredAPIKey::State::absent);
    }
    {
        SCOPED_TRACE("saving twice keeps one item with the second key");
        run(store.saveKey("sk-first"));
        run(store.saveKey("sk-second"));
        EXPECT_EQ(run(store.readKey()), QString("sk-second"));
        EXPECT_EQ(storedItems(), 1);
    }
    {
        SCOPED_TRACE("a failed save keeps the old key");
        // Both stores reach the same keyring item, so the first one can show that the failed save
        // left it as it was.
        KeychainAPIKeyStore failing(std::make_shared<FailingWrites>());
        EXPECT_EQ(failureOf<APIKeyStoreError>(failing.saveKey("sk-new")), APIKeyStoreError::unhandledStatus(7));
        EXPECT_EQ(run(store.readKey()), QString("sk-second"));
    }
    {
        SCOPED_TRACE("a key not of the key form is refused before the keyring is touched");
        // Empty, padded with white space, holding a line break, and one character longer than the
        // 512 a key may have.
        for (const QString& malformed :
            { QString(), QString("  sk-spaced \n"), QString("sk\r\nX-Injected: yes"), QString(513, 'k') })
            EXPECT_TRUE(failureOf<APIKeyFormatError>(store.saveKey(malformed)));
        EXPECT_EQ(run(store.readKey()), QString("sk-second"));
    }
    {
        SCOPED_TRACE("one put there by other means is read as it is, and counts as no key");
        // Written through the backing, which goes past the form check in saveKey(). Both items
        // count as absent, but the last field of the result tells them apart: false for the empty
        // item, true for the one with a line break.
        for (const QByteArray& written : { QByteArray(), QByteArray("sk-or\r\nX-Injected: yes") }) {
            ASSERT_EQ(run(backing->write(KeychainAPIKeyStore::service, KeychainAPIKeyStore::account, written)),
                KeychainBacking::success);
            EXPECT_EQ(run(store.readKey()), QString::fromLatin1(written));
            // Nothing stored and an empty item are simply no key; anything else says why.
            EXPECT_EQ(
                run(readStoredAPIKey(store)), (StoredAPIKey { StoredAPIKey::State::absent, {}, !written.isEmpty() }));
        }
    }
    {
        SCOPED_TRACE("data that is not text is invalid");
        // These bytes cannot be UTF-8: 0xFF and 0xFE never occur in it, and 0x80 needs a lead byte
        // before it.
        ASSERT_EQ(
            run(backing->write(KeychainAPIKeyStore::service, KeychainAPIKeyStore::account, QByteArray("\xff\xfe\x80"))),
            KeychainBacking::success);
        EXPECT_EQ(failureOf<APIKeyStoreError>(store.readKey()), APIKeyStoreError::invalidStoredData());
        EXPECT_EQ(run(readStoredAPIKey(store)).state, StoredAPIKey::State::unreadable);
    }
    // Leaves the keyring without the item, so that nothing from this test meets a later run.
    run(store.deleteKey());
    EXPECT_EQ(run(store.readKey()), std::nullopt);
    EXPECT_EQ(storedItems(), 0);
}

TEST(KeychainAPIKeyStore, AnAbsentKeyringIsUnavailable)
{
    // The keyring library keeps its bus connection for the life of the process,
    // so the absent keyring is met in a child process of this same test program.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes hasKeyring() false in the child and lets the probe test run there instead of being
    // skipped.
    environment.insert(probeVariable, "1");
    // Names a socket that does not exist, so the child cannot fall back on the session bus it
    // would otherwise inherit.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mivato-test-bus");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), { "--gtest_filter=KeychainAPIKeyStore.ProbeWithoutKeyring" });
    ASSERT_TRUE(child.waitForFinished(120'000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough: a skipped test, or a filter that matches nothing, also
    // ends with 0.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(KeychainAPIKeyStore, ProbeWithoutKeyring)
{
    if (!qEnvironmentVariableIsSet(probeVariable))
        GTEST_SKIP() << "run by AnAbsentKeyringIsUnavailable";
    KeychainAPIKeyStore store(std::make_shared<SystemKeychainBacking>());
    const auto read = failureOf<APIKeyStoreError>(store.readKey());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind(), APIKeyStoreError::Kind::unhandledStatus);
    // Must differ from item-not-found, or an unreachable keyring would pass for one that holds no
    // key.
    EXPECT_NE(read->status, KeychainBacking::itemNotFound);
    EXPECT_EQ(run(readStoredAPIKey(store)).state, StoredAPIKey::State::unreadable);
    // "sk" is of the key form, so this failure comes from the keyring and not from the form check.
    EXPECT_TRUE(failureOf<APIKeyStoreError>(store.saveKey("sk")));
}

TEST(MemoryAPIKeyStore, HoldsOneKey)
{
    MemoryAPIKeyStore store;
    EXPECT_EQ(run(store.readKey()), std::nullopt);
    run(store.saveKey("a"));
    run(store.saveKey("b"));
    // The store in memory applies the form check too, and the refused key leaves "b" in place.
    EXPECT_TRUE(failureOf<APIKeyFormatError>(store.saveKey("c\nd")));
    EXPECT_EQ(run(store.readKey()), QString("b"));
    run(store.deleteKey());
    EXPECT_EQ(run(store.readKey()), std::nullopt);
}
