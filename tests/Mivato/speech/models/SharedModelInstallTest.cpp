// Several callers installing the same model share one transfer: one set of
// file requests, one outcome, and a stop only once every caller asked.
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelStore.h"
#include "speech/models/ModelStoreError.h"
#include "support/FakeModelHub.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
// The model's revision and the files registered at the fake hub both use this value, so the
// requests find them.
const QString commit = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// One caller's install, run to its end on its own.
struct Caller {
    bool done = false;
    // Stays empty on success, so a test can tell a finished install from a failed one once done is
    // set.
    std::optional<ModelStoreErrorKind> failure;
    int reports = 0;
    // Each caller has its own source, which lets a test stop one while another keeps waiting.
    std::stop_source stop;
};

// The store and the caller are held by reference across suspensions, so both must outlive the
// returned task. The task starts at once, without being awaited, and runs to its first suspension;
// tests keep it in a variable and watch the caller instead.
QCoro::Task<void> install(CompositeModelStore& store, ModelDescriptor model, Caller& caller)
{
    try {
        auto installing = store.install(
            std::move(model), [&caller](DownloadPhase, double) { ++caller.reports; }, caller.stop.get_token());
        co_await installing;
    } catch (const ModelStoreError& error) {
        caller.failure = error.kind();
    }
    // Reached after success and after a ModelStoreError. An exception of another type skips it,
    // and a test waiting on done then runs into its time limit.
    caller.done = true;
}

class SharedModelInstallTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::FakeModelHub hub;
    ModelStorage storage { home.path() + QStringLiteral("/Models.noindex") };
    ModelDescriptor model;
    // Built in SetUp because it needs the hub's address and the finished model. Declared last, it
    // is destroyed first, while the hub and the temporary home still exist.
    std::unique_ptr<CompositeModelStore> store;

    void SetUp() override
    {
        // Fields not overwritten below keep the values of the first catalogue entry.
        model = ModelDescriptor::catalogue().first();
        model.identifier = QStringLiteral("shared-test");
        model.directoryName = QStringLiteral("shared-test");
        model.repoRemotePath = QStringLiteral("org/shared");
        model.repoRevision = commit;
        model.components = { { "encoder.int8.onnx", std::nullopt, std::nullopt },
            { "decoder.int8.onnx", std::nullopt, std::nullopt }, { "joiner.int8.onnx", std::nullopt, std::nullopt },
            { "tokens.txt", std::nullopt, std::nullopt } };
        model.approximateTotalSizeBytes = 1000;
        for (const ModelComponent& component : model.components)
            hub.addFile("org/shared", commit, component.path, QByteArray(600, 'm'));
        // tokens.txt trickles in (one byte per 50 ms), so callers can come and go meanwhile.
        hub.addFile("org/shared", commit, "tokens.txt", QByteArray("a 0\n").repeated(15));
        // The text is 4 × 15 = 60 bytes, so at that rate it takes about 3 seconds: long enough for
        // a second caller to arrive, and well inside the 30 second waits.
        hub.configure({ .throttled = { "tokens.txt" } });
        store = std::make_unique<CompositeModelStore>(
            storage, std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), 5000 }), QList { model });
    }

    // Counts requests since the hub was created, repeats included. The slash before the name keeps
    // a file whose name merely ends the same way from matching.
    qsizetype fileRequests(const char* path) const
    {
        qsizetype count = 0;
        for (const auto& request : hub.requests())
            count += request.path.endsWith(QByteArray("/") + path) ? 1 : 0;
        return count;
    }
    // Once the slow file has been asked for, the transfer is known to be under way, so the tests
    // wait for this before adding a second caller.
    bool tokensRequested() const { return fileRequests("tokens.txt") > 0; }
};
} // namespace

TEST_F(SharedModelInstallTest, ASecondCallerJoinsTheRunningInstallAndBothGetItsOutcome)
{
    Caller first;
    Caller second;
    auto one = install(*store, model, first);
    ASSERT_TRUE(test::spinUntil([&] { return tokensRequested(); }, 20s));
    auto two = install(*store, model, second);
    ASSERT_TRUE(test::spinUntil([&] { return first.done && second.done; }, 30s));

    EXPECT_FALSE(first.failure);
    EXPECT_FALSE(second.failure);
    EXPECT_GT(second.reports, 0); // the joiner sees the shared progress
    // Two separate transfers would have asked for a file twice, so a count of one shows that the
    // callers shared it.
    for (const char* path : { "encoder.int8.onnx", "decoder.int8.onnx", "joiner.int8.onnx", "tokens.txt" })
        EXPECT_EQ(fileRequests(path), 1) << path;
    EXPECT_NO_THROW(store->verify(model));
}

TEST_F(SharedModelInstallTest, OneCallerStoppingLeavesTheTransferToTheOthers)
{
    Caller leaving;
    Caller staying;
    auto one = install(*store, model, leaving);
    ASSERT_TRUE(test::spinUntil([&] { return tokensRequested(); }, 20s));
    auto two = install(*store, model, staying);
    leaving.stop.request_stop();

    // The caller that asked stops waiting at once; the transfer goes on.
    ASSERT_TRUE(test::spinUntil([&] { return leaving.done; }, 5s));
    EXPECT_EQ(leaving.failure, ModelStoreErrorKind::cancelled);
    // Relies on tokens.txt still trickling in: with a faster file the remaining caller could be
    // done already, and this check would fail.
    EXPECT_FALSE(staying.done);
    ASSERT_TRUE(test::spinUntil([&] { return staying.done; }, 30s));
    EXPECT_FALSE(staying.failure);
    // A transfer restarted for the remaining caller would have requested the file a second time.
    EXPECT_EQ(fileRequests("tokens.txt"), 1);
    EXPECT_NO_THROW(store->verify(model));
}

TEST_F(SharedModelInstallTest, TheTransferStopsOnceEveryCallerAskedAndANewCallerStartsAfresh)
{
    Caller first;
    Caller second;
    auto one = install(*store, model, first);
    ASSERT_TRUE(test::spinUntil([&] { return tokensRequested(); }, 20s));
    auto two = install(*store, model, second);
    first.stop.request_stop();
    second.stop.request_stop();
    ASSERT_TRUE(test::spinUntil([&] { return first.done && second.done; }, 5s));
    EXPECT_EQ(first.failure, ModelStoreErrorKind::cancelled);
    EXPECT_EQ(second.failure, ModelStoreErrorKind::cancelled);
    // Both callers are done, yet what the stopped transfer left on disk must not pass as an
    // installed model.
    EXPECT_ANY_THROW(store->verify(model));

    // Asked again while that transfer is still winding down, the store waits
    // for its end and fetches again instead of joining a cancelled transfer.
    hub.configure({});
    // A stop source cannot be reset once a stop is requested, so the retry needs a new caller; an
    // earlier one would pass in a token that is already stopped.
    Caller again;
    auto three = install(*store, model, again);
    ASSERT_TRUE(test::spinUntil([&] { return again.done; }, 30s));
    EXPECT_FALSE(again.failure);
    EXPECT_NO_THROW(store->verify(model));
}
