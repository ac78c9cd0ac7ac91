/*
 * Checks that network access is open only while a body passed to withNetworkAccess runs, whether
 * that body returns or throws. An observer records each offline switch as a bool, false for open
 * and true for closed, so a test can compare the whole order of switches. The gate is reached
 * through static calls, so the observer must be in place before the access under test.
 */
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"
#include "support/AwaitTask.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;

namespace {
struct SwitchLog {
    QList<bool> switches;
    SwitchLog()
    {
        ModelNetworkGate::setOfflineSwitchObserver([this](bool offline) { switches.append(offline); });
    }
    // The observer holds this log's address, so it is replaced by an empty one before the log goes
    // away.
    ~SwitchLog() { ModelNetworkGate::setOfflineSwitchObserver({}); }
};
} // namespace

TEST(ModelNetworkGate, PassesTheBodysResultThroughAndClosesAfterIt)
{
    SwitchLog log;
    const int answer = test::run(ModelNetworkGate::withNetworkAccess([]() -> QCoro::Task<int> {
        EXPECT_FALSE(ModelNetworkGate::isOffline());
        co_return 42;
    }));
    EXPECT_EQ(answer, 42);

    // A value that can only be moved comes through as well.
    auto owned = test::run(ModelNetworkGate::withNetworkAccess(
        []() -> QCoro::Task<std::unique_ptr<QString>> { co_return std::make_unique<QString>("files"); }));
    ASSERT_TRUE(owned);
    EXPECT_EQ(*owned, "files");

    EXPECT_EQ(log.switches, (QList<bool> { false, true, false, true }));
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    EXPECT_TRUE(ModelNetworkGate::isOffline());
}

TEST(ModelNetworkGate, AFailingBodyLeavesTheGateAndItsFailurePassesOnUnchanged)
{
    SwitchLog log;
    const auto failure = test::failureOf<ModelStoreError>(ModelNetworkGate::withNetworkAccess(
        []() -> QCoro::Task<int> { throw ModelStoreError::sizeMismatch("a.bin", 3, 4); }));
    EXPECT_EQ(failure, ModelStoreError::sizeMismatch("a.bin", 3, 4));
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    EXPECT_EQ(log.switches, (QList<bool> { false, true }));

    // closeIfIdle turns the switch on again when nothing runs.
    ModelNetworkGate::closeIfIdle();
    // The last true repeats the state already set: closeIfIdle reports the switch even without a
    // change.
    EXPECT_EQ(log.switches, (QList<bool> { false, true, true }));
}
