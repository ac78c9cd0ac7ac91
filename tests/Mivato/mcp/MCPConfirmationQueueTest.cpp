// The confirmation queue on a fake clock, over the real vocabulary editor and a scripted model store.
#include "mcp/MCPConfirmationQueue.h"
#include "FakeModelStore.h"
#include "base/Localized.h"
#include "base/TestHost.h"
#include "support/LanguageGuard.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyEditor.h"
#include "text/vocabulary/VocabularyStore.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using Status = MCPConfirmationLogic::Status;
using Answer = MCPConfirmationQueue::Submission::Answer;
using namespace std::chrono_literals;

namespace {
// Starts from the first catalogue entry and overwrites three fields, so the rest of the descriptor
// keeps valid catalogue values. It needs a catalogue with at least one entry, since first() on an
// empty list is undefined.
ModelDescriptor model(const QString& identifier, const QString& name, std::int64_t bytes)
{
    ModelDescriptor descriptor = ModelDescriptor::catalogue().first();
    descriptor.identifier = identifier;
    descriptor.displayName = name;
    descriptor.approximateTotalSizeBytes = bytes;
    return descriptor;
}

// The real editor, with removals noted and one word made to fail.
struct NotedVocabulary : VocabularyEditing {
    std::shared_ptr<VocabularyEditor> editor;
    // Words as they were sent to remove(), in call order. A word is noted before the editor
    // handles it, so one without a rule is listed too, while the word in failOn never is.
    QStringList removed;
    // Compared exactly, case included, with the word passed to remove(): "three" fails here,
    // "THREE" would go through to the editor.
    QString failOn;
    // Makes reading throw while add() and remove() keep working, so a test can have the rules
    // become unreadable at a chosen moment, for example after a confirmation.
    bool entriesFail = false;

    QList<VocabularyEntry> entries() const override
    {
        if (entriesFail)
            throw VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted);
        return editor->entries();
    }
    VocabularyLogic::MergeOutcome add(
        const QString& word, const QString& replacement, VocabularyStoring::Undecodable undecodable) override
    {
        return editor->add(word, replacement, undecodable);
    }
    void remove(const QString& word, VocabularyStoring::Undecodable undecodable) override
    {
        // Thrown before the word is noted and before the editor is touched, so the failing word
        // keeps its rule, as it would after a real store error.
        if (word == failOn)
            throw VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable);
        removed << word;
        editor->remove(word, undecodable);
    }
};

// Member order matters: vocabulary, store and now are declared before the queue because its
// initialiser takes the first two and its clock reads the third. The clock captures this, so a
// test moves time by changing now, and a copied fixture would leave its queue reading the old
// object's time.
struct Fixture {
    TempHome home;
    std::shared_ptr<NotedVocabulary> vocabulary = std::make_shared<NotedVocabulary>();
    std::shared_ptr<FakeModelStore> store = std::make_shared<FakeModelStore>();
    MCPConfirmationLogic::Clock::time_point now { std::chrono::seconds(1'700'000'000) };
    // Requests live 300 seconds on this clock. The tests below rely on that number, and on a
    // request being dropped once it is twice that age.
    MCPConfirmationQueue queue { vocabulary, store, 300, [this] { return now; } };
    const ModelDescriptor tiny = model("tiny", "Tiny", 1'200'000'000);

    Fixture()
    {
        // The queue already holds the vocabulary wrapper at this point, with a null editor inside.
        // That works as long as constructing the queue reads no entries; everything after this
        // body can use them.
        vocabulary->editor = std::make_shared<VocabularyEditor>(
            std::make_shared<VocabularyStore>(home.dataFolder() + "/vocabulary.json"), [] {});
    }
    // Takes fractional seconds so that a test can stop a millisecond short of a limit. The cast
    // cuts off whatever is finer than one tick of the clock.
    void advance(std::chrono::duration<double> seconds)
    {
        now += std::chrono::duration_cast<MCPConfirmationLogic::Clock::duration>(seconds);
    }
};
} // namespace

// Words are matched as a set, trimmed and without regard to case: { "B", "a" }, { "A", "b " } and
// { " b", "a", "A" } all come down to a and b. Without this a client that rephrases its call would
// put the same question to the user twice.
TEST(MCPConfirmationQueue, sameWordsInAnyOrderCaseOrSpacingReachTheSameRequest)
{
    Fixture f;
    const auto first = f.queue.submitVocabularyRemoval({ "B", "a" });
    EXPECT_EQ(first.answer, Answer::pending);
    for (const QStringList& words : { QStringList { "A", "b " }, QStringList { " b", "a", "A" } })
        EXPECT_EQ(f.queue.submitVocabularyRemoval(words).id, first.id) << words.join('|').toStdString();
    // Sharing some words is not enough: a larger or smaller set is a different action and needs
    // its own consent.
    EXPECT_NE(f.queue.submitVocabularyRemoval({ "a", "b", "c" }).id, first.id);
    EXPECT_NE(f.queue.submitVocabularyRemoval({ "a" }).id, first.id);
    const auto modelRequest = f.queue.submitModelRemoval(f.tiny);
    EXPECT_EQ(f.queue.submitModelRemoval(f.tiny).id, modelRequest.id);
    // Four distinct requests remain from eight submissions: the words a+b, a+b+c and a alone, and
    // the model.
    EXPECT_EQ(f.queue.pendingConfirmations().size(), 4u);
}

// The limit itself counts as expired: at 299.999 s the request is pending, at exactly 300 s it is
// not. Reading a status works out expiry from the clock but drops nothing, so an interface can
// still show the expired row.
TEST(MCPConfirmationQueue, aRequestExpiresAtItsLifetimeAndIsPurgedOnlyBySubmitting)
{
    Fixture f;
    const auto request = f.queue.submitModelRemoval(f.tiny);
    f.advance(299.999s);
    EXPECT_EQ(f.queue.status(request.id), Status::pending);
    f.advance(0.001s);
    EXPECT_EQ(f.queue.status(request.id), Status::expired);
    EXPECT_TRUE(f.queue.pendingConfirmations().empty());
    f.queue.confirm(request.id); // too late: nothing happens
    EXPECT_EQ(f.queue.status(request.id), Status::expired);
    EXPECT_EQ(f.store->removals, 0);

    f.advance(400s); // 700 s old, but nobody submitted
    EXPECT_EQ(f.queue.status(request.id), Status::expired);
    // An unrelated submission is enough to drop the old request, because purging goes by age and
    // not by what is being asked.
    f.queue.submitVocabularyRemoval({ "other" });
    EXPECT_EQ(f.queue.status(request.id), Status::unknown);
}

// Repeating a denied call must not bring the question back to the user. While the denial is kept,
// each repeat gets the same id and the same refusal.
TEST(MCPConfirmationQueue, aDeniedRequestAnswersDeniedUntilPurged)
{
    Fixture f;
    const auto request = f.queue.submitModelRemoval(f.tiny);
    f.queue.deny(request.id);
    for (int call = 0; call < 3; ++call) {
        const auto repeat = f.queue.submitModelRemoval(f.tiny);
        EXPECT_EQ(repeat.id, request.id);
        EXPECT_EQ(repeat.answer, Answer::failed);
        EXPECT_EQ(repeat.text, "The user denied this action. It was not performed.");
    }
    f.advance(600s);
    // The purge comes before the lookup: this very submission, made when the denial is 600 s old,
    // no longer finds it and opens a new request.
    const auto fresh = f.queue.submitModelRemoval(f.tiny);
    EXPECT_NE(fresh.id, request.id);
    EXPECT_EQ(fresh.answer, Answer::pending);
}

// An expired request is told once; repeating the call is then how the client
// makes the new request the text asks for.
TEST(MCPConfirmationQueue, anExpiredRequestIsReportedOnceThenReplaced)
{
    Fixture f;
    const auto request = f.queue.submitVocabularyRemoval({ "teh" });
    f.advance(300s);
    const auto told = f.queue.submitVocabularyRemoval({ "teh" });
    EXPECT_EQ(told.id, request.id);
    EXPECT_EQ(told.answer, Answer::failed);
    EXPECT_THAT(told.text, testing::StartsWith("This confirmation request expired"));
    // The old request is 300 s old here, half the age at which the denial test sees one dropped.
    // The new id therefore comes from the expiry having been told, not from a purge.
    const auto next = f.queue.submitVocabularyRemoval({ "teh" });
    EXPECT_NE(next.id, request.id);
    EXPECT_EQ(next.answer, Answer::pending);
    // Further repeats must land on the new request and not on the expired one with the same words,
    // or the client would be told of an expiry again.
    EXPECT_EQ(f.queue.submitVocabularyRemoval({ "teh" }).id, next.id);
}

// A confirmed removal whose effect was undone leads to exactly one new
// request, however often the client repeats, even with the old one still kept.
TEST(MCPConfirmationQueue, aReinstalledModelMakesOneNewRequest)
{
    Fixture f;
    f.store->setInstalled({ f.tiny });
    const auto first = f.queue.submitModelRemoval(f.tiny);
    f.queue.confirm(first.id);
    EXPECT_TRUE(f.store->installedModels().isEmpty());
    // The client learns the result by repeating its call: the confirmed request is found again and
    // carries what the removal returned.
    const auto confirmed = f.queue.submitModelRemoval(f.tiny);
    EXPECT_EQ(confirmed.id, first.id);
    EXPECT_EQ(confirmed.answer, Answer::performed);
    EXPECT_EQ(confirmed.removed, MCPValue::object({ { "removed", true } }));

    // With the model back on disk the earlier confirmation no longer describes the present state,
    // so answering "performed" would be false and the user has to be asked anew.
    f.store->setInstalled({ f.tiny });
    std::set<std::string> ids;
    for (int call = 0; call < 3; ++call) {
        const auto repeat = f.queue.submitModelRemoval(f.tiny);
        EXPECT_EQ(repeat.answer, Answer::pending);
        ids.insert(repeat.id.uuidString());
    }
    // All three repeats share one id, and it differs from the confirmed one. A lookup that kept
    // finding the confirmed request first would open a new request on each call and give three
    // ids.
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_FALSE(ids.contains(first.id.uuidString()));
    EXPECT_EQ(f.queue.pendingConfirmations().size(), 1u);
}

// A removal that throws is never reported as performed: the client hears of
// the failure once, then a repeat makes a new request.
TEST(MCPConfirmationQueue, aFailedRemovalIsNeverReportedAsPerformed)
{
    Fixture f;
    f.store->setInstalled({ f.tiny });
    f.store->removeFailure = std::make_exception_ptr(std::runtime_error("permission denied"));
    const auto request = f.queue.submitModelRemoval(f.tiny);
    // The error reaches the caller of confirm(), here standing for the interface, and is also kept
    // with the request for the client's next call.
    EXPECT_THROW(f.queue.confirm(request.id), std::runtime_error);
    // The status records the user's decision, not its outcome, so it stays confirmed although
    // nothing was removed. Code that needs the outcome must look at the answer of a submission.
    EXPECT_EQ(f.queue.status(request.id), Status::confirmed);

    const auto told = f.queue.submitModelRemoval(f.tiny);
    EXPECT_EQ(told.id, request.id);
    EXPECT_EQ(told.answer, Answer::failed);
    EXPECT_EQ(told.text, "The user confirmed this action, but it could not be completed: permission denied.");
    const auto next = f.queue.submitModelRemoval(f.tiny);
    EXPECT_NE(next.id, request.id);
    EXPECT_EQ(next.answer, Answer::pending);

    // The same for words, even when the rules can no longer be read.
    f.vocabulary->editor->add("teh", "the");
    f.vocabulary->failOn = "teh";
    const auto words = f.queue.submitVocabularyRemoval({ "teh" });
    EXPECT_THROW(f.queue.confirm(words.id), VocabularyStoreError);
    // Set after the confirmation, so the following calls cannot check whether the rule is still
    // there. Being unable to read must not be taken for the rule being gone, which would turn the
    // failure into a success.
    f.vocabulary->entriesFail = true;
    for (int call = 0; call < 3; ++call)
        EXPECT_NE(f.queue.submitVocabularyRemoval({ "teh" }).answer, Answer::performed);
}

// The wanted state already holds, so confirming is no error and the store is not called. The
// answer is still "performed", and its false value tells the client that nothing was there to
// remove.
TEST(MCPConfirmationQueue, confirmingAModelNoLongerInstalledRemovesNothing)
{
    Fixture f;
    const auto request = f.queue.submitModelRemoval(f.tiny);
    EXPECT_NO_THROW(f.queue.confirm(request.id));
    EXPECT_EQ(f.store->removals, 0);
    const auto repeat = f.queue.submitModelRemoval(f.tiny);
    EXPECT_EQ(repeat.answer, Answer::performed);
    EXPECT_EQ(repeat.removed, MCPValue::object({ { "removed", false } }));
}

TEST(MCPConfirmationQueue, wordsAreRemovedInSentOrderUntilTheFirstError)
{
    Fixture f;
    for (const char* word : { "one", "two", "three" })
        f.vocabulary->editor->add(word, QString(word).toUpper());
    f.vocabulary->failOn = "three";
    // Sent with mixed case and a repeated word to show that removal follows the list as sent:
    // "two" and "ONE" go, "three" throws, and the final "one" is never reached. Only the rule for
    // "three" is left.
    const auto request = f.queue.submitVocabularyRemoval({ "two", "ONE", "three", "one" });
    EXPECT_THROW(f.queue.confirm(request.id), VocabularyStoreError);
    EXPECT_EQ(f.vocabulary->removed, (QStringList { "two", "ONE" }));
    ASSERT_EQ(f.vocabulary->editor->entries().size(), 1);
    EXPECT_EQ(f.queue.status(request.id), Status::confirmed);

    f.vocabulary->failOn.clear();
    // Goes straight to the editor, past the noting wrapper, and leaves the vocabulary empty for
    // the second half.
    f.vocabulary->editor->remove("three");
    const auto again = f.queue.submitVocabularyRemoval({ "four", "one", "One" });
    // The rule is added after the request but before the confirmation, and is still removed: words
    // are matched against the rules at the moment of confirming, not of asking.
    f.vocabulary->editor->add("one", "1");
    f.queue.confirm(again.id);
    const auto repeat = f.queue.submitVocabularyRemoval({ "four", "one" });
    EXPECT_EQ(repeat.answer, Answer::performed);
    // "four" had no rule and the second spelling of "one" removed nothing more.
    EXPECT_EQ(repeat.removed, MCPValue::object({ { "removed", MCPValue::array({ "one" }) } }));
}

TEST(MCPConfirmationQueue, unknownAndDecidedIdsChangeNothing)
{
    Fixture f;
    QSignalSpy changes(&f.queue, &MCPConfirmationQueue::changed);
    const auto stranger = MCPUUID::random();
    EXPECT_EQ(f.queue.status(stranger), Status::unknown);
    f.queue.confirm(stranger);
    f.queue.deny(stranger);
    EXPECT_EQ(changes.count(), 0);
    const auto request = f.queue.submitModelRemoval(f.tiny);
    f.queue.deny(request.id);
    f.queue.confirm(request.id);
    EXPECT_EQ(f.queue.status(request.id), Status::denied);
    // Two signals, one for the submission and one for the denial. The calls with an unknown id and
    // the confirmation after the denial must stay silent, since they alter nothing a view could
    // redraw.
    EXPECT_EQ(changes.count(), 2);
}

TEST(MCPConfirmationQueue, summariesSayWhatWillGoInTheInterfaceLanguage)
{
    Fixture f;
    f.vocabulary->editor->add("teh", "the");
    f.vocabulary->editor->add("Mivato", "");
    const ModelDescriptor empty = model("empty", "Empty", 0);
    // Each case holds a function and not a finished text, because the summary has to be built
    // again after every language switch.
    const struct {
        std::function<QString()> make;
        QString english;
        QString german;
    } cases[] = {
        { [&] { return f.queue.vocabularySummary({ "TEH" }); }, "Remove the vocabulary rule: \"teh\" \u2192 \"the\".",
            "Vokabelregel entfernen: \"teh\" \u2192 \"the\"." },
        { [&] { return f.queue.vocabularySummary({ "nothing" }); },
            "Remove the vocabulary rule: \"nothing\" \u2014 no rule currently matches this word.",
            "Vokabelregel entfernen: \"nothing\" \u2014 zu diesem Wort passt derzeit keine Regel." },
        { [&] {
             // One word for each kind of line: a rule with a replacement, a term without one, and
             // a word with no rule. The lookup ignores case but the text shows the stored
             // spelling, so "mivato" appears as "Mivato".
             return f.queue.vocabularySummary({ "teh", "mivato", "x" });
         },
            "Remove 3 vocabulary rules:\n\u2022 \"teh\" \u2192 \"the\"\n\u2022 \"Mivato\" \u2014 a term: "
            "spelling/casing "
            "fix only, no substitution\n\u2022 \"x\" \u2014 no rule currently matches this word",
            "3 Vokabelregeln entfernen:\n\u2022 \"teh\" \u2192 \"the\"\n\u2022 \"Mivato\" \u2014 ein Begriff: nur "
            "Korrektur von Schreibweise/Groß- und Kleinschreibung, keine Ersetzung\n\u2022 \"x\" \u2014 zu diesem Wort "
            "passt derzeit keine Regel" },
        { [&] { return MCPConfirmationQueue::modelSummary(f.tiny); }, "Remove \"Tiny\" from disk, freeing 1.2 GB.",
            "\"Tiny\" vom Datenträger entfernen und 1,2 GB freigeben." },
        { [&] { return MCPConfirmationQueue::modelSummary(empty); }, "Remove \"Empty\" from disk, freeing Zero KB.",
            "\"Empty\" vom Datenträger entfernen und Null KB freigeben." },
    };
    LanguageGuard guard;
    setTestHost(false);
    for (const auto& c : cases) {
        Localized::setInterfaceLanguageSource([] { return QStringLiteral("en"); });
        EXPECT_EQ(c.make(), c.english);
        Localized::setInterfaceLanguageSource([] { return QStringLiteral("de"); });
        EXPECT_EQ(c.make(), c.german);
    }
    // Rules that cannot be read leave every word without a match.
    f.vocabulary->entriesFail = true;
    // The interface language is still German from the last pass of the loop. The read error is
    // swallowed here, so a request can be shown even when the vocabulary file is damaged.
    EXPECT_EQ(f.queue.vocabularySummary({ "teh" }),
        "Vokabelregel entfernen: \"teh\" \u2014 zu diesem Wort passt derzeit keine Regel.");
}
