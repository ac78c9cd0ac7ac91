// How a model install reads on the screens: failure texts with their retry
// flag, phase lines, the state's equality and which progress reports count.
#include "base/Cancellation.h"
#include "support/LanguageGuard.h"
#include "ui/library/DownloadPhaseCaption.h"
#include "ui/library/ModelDownloadGeneration.h"
#include "ui/library/ModelDownloadState.h"
#include "ui/library/ModelStoreErrorMessage.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(ModelDownloadPresentation, EveryStoreErrorHasItsTextAndOnlyABlockedNetworkOffersNoRetry)
{
    // Shared by two errors each: a missing file and a missing manifest read as an incomplete
    // model, a wrong size and a wrong checksum as a damaged download.
    const QString incomplete
        = QStringLiteral("The installed model is incomplete. Downloading it again will repair it.");
    const QString checksum = QStringLiteral("The downloaded model didn’t match its checksum, so Mivato removed it. A "
                                            "broken model is worse than none. Try downloading again.");
    // The sizes are given in bytes, needed first and free second, and shown in decimal units:
    // 1'500'000'000 becomes 1.5 GB. For a status code the number reaches the user, while the file
    // name does not.
    const struct {
        ModelStoreError error;
        QString message;
        bool canRetry;
    } cases[] = {
        { ModelStoreError::insufficientDiskSpace(1'500'000'000, 200'000'000),
            "The model needs 1.5 GB, but only 200 MB is free. Free up some space and try again.", true },
        { ModelStoreError::interrupted("reset"),
            "The download was interrupted. Retrying picks up where it stopped — you won’t start over.", true },
        { ModelStoreError::networkBlocked("refused"),
            "Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. "
            "Retrying won’t help until that changes — you can also install the model manually.",
            false },
        { ModelStoreError::unexpectedStatusCode(503, "tokens.txt"),
            "The model host answered with an unexpected error (503). Try again in a moment.", true },
        { ModelStoreError::sizeMismatch("a", 1, 2), checksum, true },
        { ModelStoreError::checksumMismatch("a"), checksum, true },
        { ModelStoreError::fileMissing("/models/x"), incomplete, true },
        { ModelStoreError::manifestMissing(), incomplete, true },
        { ModelStoreError::cancelled(), "The download was cancelled.", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(userMessage(c.error), (ModelStoreErrorMessage { c.message, c.canRetry })) << c.error.what();
}

TEST(ModelDownloadPresentation, OtherFailuresBecomeStoreErrorsFirst)
{
    // An error that is already a store error comes through whole, payload included, which is why
    // the objects are compared and not just their kinds.
    EXPECT_EQ(asModelStoreError(std::make_exception_ptr(ModelStoreError::checksumMismatch("a"))),
        ModelStoreError::checksumMismatch("a"));
    // A cancellation has to be told apart from a failure. An exception of a foreign type counts as
    // an interruption, which by the table above offers a retry.
    EXPECT_EQ(asModelStoreError(std::make_exception_ptr(CancellationError())).kind(), ModelStoreErrorKind::cancelled);
    EXPECT_EQ(asModelStoreError(std::make_exception_ptr(std::runtime_error("disk on fire"))).kind(),
        ModelStoreErrorKind::interrupted);
}

TEST(ModelDownloadPresentation, TheSpaceMessageFollowsTheInterfaceLanguage)
{
    // Lives until the end of the test. The captions test below expects English, so the German set
    // here must not outlast it.
    test::LanguageGuard guard;
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    const QString german = userMessage(ModelStoreError::insufficientDiskSpace(1'500'000'000, 200'000'000)).message;
    // The decimal comma shows that the number itself is formatted for the language, and not just
    // the sentence around it.
    EXPECT_TRUE(german.contains(QStringLiteral("1,5 GB"))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("200 MB"))) << german.toStdString();
    // Asks merely that the caption is no longer the English one, so the translation can be
    // reworded freely.
    EXPECT_NE(downloadPhaseCaption(DownloadPhase::listing()), QStringLiteral("Looking up the model files…"));
}

TEST(ModelDownloadPresentation, PhaseCaptions)
{
    // The counts are put in as they come, with no clamping or swapping: 0 of 7 stays 0, and even 9
    // of 2 is shown as reported.
    EXPECT_EQ(downloadPhaseCaption(DownloadPhase::downloading(0, 7)), QStringLiteral("Downloading — file 0 of 7"));
    EXPECT_EQ(downloadPhaseCaption(DownloadPhase::downloading(9, 2)), QStringLiteral("Downloading — file 9 of 2"));
    EXPECT_EQ(downloadPhaseCaption(DownloadPhase::listing()), QStringLiteral("Looking up the model files…"));
    EXPECT_EQ(downloadPhaseCaption(DownloadPhase::compiling()), QStringLiteral("Preparing the model…"));
}

TEST(ModelDownloadPresentation, StatesCompareByCaseAndThatCasesPayload)
{
    using State = ModelDownloadState;
    // A running state is equal when phase and fraction both match. The pairs that follow change
    // one part at a time: the file number, the fraction, then the retry flag of a failure with the
    // same text.
    EXPECT_EQ(
        State::running(DownloadPhase::downloading(2, 9), 0.4), State::running(DownloadPhase::downloading(2, 9), 0.4));
    EXPECT_NE(
        State::running(DownloadPhase::downloading(2, 9), 0.4), State::running(DownloadPhase::downloading(3, 9), 0.4));
    EXPECT_NE(State::running(DownloadPhase::listing(), 0.4), State::running(DownloadPhase::listing(), 0.5));
    EXPECT_NE(State::failed("a", true), State::failed("a", false));
    // Neither case carries a payload, so the kind alone has to separate them.
    EXPECT_NE(State::idle(), State::ready());
    EXPECT_EQ(State::ready(), State::ready());
}

TEST(ModelDownloadPresentation, ReportsCountOnlyForTheLatestDownloadUntilItEnds)
{
    ModelDownloadGeneration generation;
    // begin() hands out a ticket and makes it the current one. Reports carry their ticket, so a
    // late one can be recognised without stopping its sender.
    const auto first = generation.begin();
    EXPECT_TRUE(generation.accepts(first));
    generation.end(first); // its outcome is set: a report arriving now is late
    EXPECT_FALSE(generation.accepts(first));

    // Starting again must not revive the ended ticket, or the first download's last reports would
    // be taken for the retry's.
    const auto retry = generation.begin();
    EXPECT_FALSE(generation.accepts(first));
    EXPECT_TRUE(generation.accepts(retry));
    // Ending has to compare tickets first. If it simply cleared the current one, the finish of an
    // old download would silence the retry.
    generation.end(first); // an old download ending changes nothing
    EXPECT_TRUE(generation.accepts(retry));
}
