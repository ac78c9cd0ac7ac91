// The model step against a store that a test steers, for what the real hub
// cannot stage: progress arriving late, reports in the preparing phase; and
// the ring's three arcs.
#include "speech/models/ModelStore.h"
#include "speech/models/ModelStoreError.h"
#include "support/SpinUntil.h"
#include "ui/onboarding/ModelDownloadRing.h"
#include "ui/onboarding/ModelDownloadStepView.h"

#include <QAbstractButton>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;

namespace {
using Kind = ModelDownloadState::Kind;

// A store whose install waits until the test lets it end, keeping the
// progress callback so the test can report whenever it likes.
class SteeredStore : public QObject, public ModelStore {
    Q_OBJECT
public:
    bool installed = false;
    // Read only after `release`, so a test may set or clear it at any time before it emits that
    // signal. While it is set, an install that ends throws a copy of it and leaves `installed` as
    // it was.
    std::optional<ModelStoreError> failure;
    // Holds the callback of the latest install. Nothing is stored before the first install begins,
    // so tests wait for `installs` to reach 1 before they call it.
    DownloadProgress progress;
    int installs = 0;

    QList<ModelDescriptor> installedModels() const override { return {}; }
    QCoro::Task<void> install(ModelDescriptor, DownloadProgress report, std::stop_token) override
    {
        ++installs;
        progress = std::move(report);
        // The coroutine stays suspended here until the test emits `release`. An emission made
        // before the install has reached this point wakes nobody, which is why every test waits on
        // `installs` first.
        auto ending = qCoro(this, &SteeredStore::release);
        co_await ending;
        if (failure)
            throw *failure;
        installed = true;
    }
    void verify(const ModelDescriptor&) const override
    {
        if (!installed)
            throw ModelStoreError::fileMissing(QStringLiteral("/models"));
    }
    void remove(const ModelDescriptor&) const override { }

signals:
    void release();
};

// The order of the members matters: the view takes the store in its constructor and its callback
// writes to `readiness`, so both must be built before the view and outlive it. The callback
// captures `this`, so a Page must stay where it was created.
struct Page {
    std::shared_ptr<SteeredStore> store = std::make_shared<SteeredStore>();
    std::vector<bool> readiness;
    ModelDownloadStepView view { store, ModelDescriptor::defaultDescriptor(),
        [this](bool ready) { readiness.push_back(ready); } };
};
} // namespace

TEST(ModelDownloadStep, ReportsShowOnTheRingAndAReportAfterTheOutcomeIsDropped)
{
    Page page;
    page.view.show();
    ASSERT_TRUE(test::spinUntil([&] { return page.store->installs == 1; }, 5s));
    EXPECT_EQ(page.view.state(), ModelDownloadState::running(DownloadPhase::listing(), 0));
    EXPECT_EQ(page.view.ring()->arc().kind, ModelDownloadRing::ArcKind::waiting);

    page.store->progress(DownloadPhase::downloading(2, 9), 0.4);
    // The report is waited for, not read at once, because the page may take it over only in a
    // later turn of the event loop.
    ASSERT_TRUE(test::spinUntil([&] { return page.view.state().fraction == 0.4; }, 5s));
    EXPECT_EQ(page.view.ring()->arc(), (ModelDownloadRing::Arc { ModelDownloadRing::ArcKind::share, 0.4 }));
    EXPECT_TRUE(page.view.caption().isEmpty());
    page.store->progress(DownloadPhase::compiling(), 0.9);
    ASSERT_TRUE(test::spinUntil([&] { return page.view.state().phase == DownloadPhase::compiling(); }, 5s));
    EXPECT_EQ(page.view.caption(), QStringLiteral("Preparing the model…"));

    emit page.store->release();
    ASSERT_TRUE(test::spinUntil([&] { return page.view.state().kind == Kind::ready; }, 5s));
    // A report the store sends after it returned stays behind.
    page.store->progress(DownloadPhase::downloading(9, 9), 1.0);
    // The condition never holds, so this waits the full 200 ms on purpose and its result is
    // ignored. It gives the late report time to arrive; without the wait the checks below could
    // pass before a wrongly accepted report had any effect.
    test::spinUntil([] { return false; }, 200ms);
    EXPECT_EQ(page.view.state().kind, Kind::ready);
    EXPECT_EQ(page.readiness.back(), true);
    EXPECT_TRUE(page.view.ring()->isComplete());
}

TEST(ModelDownloadStep, AFailureWithRetryStartsOverAndEveryChangeReportsReadiness)
{
    Page page;
    page.store->failure = ModelStoreError::interrupted(QStringLiteral("reset"));
    page.view.show();
    ASSERT_TRUE(test::spinUntil([&] { return page.store->installs == 1; }, 5s));
    emit page.store->release();
    ASSERT_TRUE(test::spinUntil([&] { return page.view.state().kind == Kind::failed; }, 5s));
    ASSERT_NE(page.view.retryButton(), nullptr);

    // Cleared before the click, so that the second install finds no failure when it is released
    // and can end in success.
    page.store->failure.reset();
    page.view.retryButton()->click();
    // Checked with no wait after the click: retry has to leave the failed state at once and begin
    // again at listing with share 0.
    EXPECT_EQ(page.view.state(), ModelDownloadState::running(DownloadPhase::listing(), 0));
    ASSERT_TRUE(test::spinUntil([&] { return page.store->installs == 2; }, 5s));
    emit page.store->release();
    ASSERT_TRUE(test::spinUntil([&] { return page.view.state().kind == Kind::ready; }, 5s));
    // running, failed, running, ready
    EXPECT_EQ(page.readiness, (std::vector<bool> { false, false, false, true }));
}

TEST(ModelDownloadRing, DrawsTheWholeCircleAShareOrTheWaitingFifth)
{
    using Arc = ModelDownloadRing::Arc;
    using ArcKind = ModelDownloadRing::ArcKind;
    // Shares above 1 are cut to the whole circle, so 1.4 gives 1. Zero, negative and NaN shares
    // all count as unknown and give the waiting arc of 0.2; NaN has its own row because it
    // compares false with every number, so a plain range check can easily let it through.
    const struct {
        double fraction;
        bool complete;
        Arc arc;
    } cases[] = {
        { 0, true, { ArcKind::full, 1 } }, // complete wins over an unknown share
        { 1.4, false, { ArcKind::share, 1 } },
        { 0.4, false, { ArcKind::share, 0.4 } },
        { 0, false, { ArcKind::waiting, 0.2 } },
        { -1, false, { ArcKind::waiting, 0.2 } },
        { std::nan(""), false, { ArcKind::waiting, 0.2 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelDownloadRing::arcFor(c.fraction, c.complete), c.arc) << c.fraction << " " << c.complete;

    ModelDownloadRing ring;
    EXPECT_FALSE(ring.spins());
    ring.show();
    EXPECT_TRUE(ring.spins()); // the waiting arc turns from its first appearance
    ring.setProgress(0.5, false);
    ring.setShownShare(0.5);
    EXPECT_EQ(ring.size(), QSize(136, 136));
}

#include "ModelDownloadStepTest.moc"
