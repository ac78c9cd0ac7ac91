// The vocabulary screen's pure rules and every text its notices build.
#include "ui/library/VocabularyViewLogic.h"
#include "text/vocabulary/VocabularyStoreError.h"
#include "ui/library/VocabularyDeletionMessage.h"
#include "ui/library/VocabularyFileNotices.h"
#include "ui/library/VocabularyUnreadableNotice.h"

#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::VocabularyViewLogic;

namespace {
// Nothing is created under /drop, so the cases rest on the file names alone.
QList<QUrl> files(const QStringList& names)
{
    QList<QUrl> urls;
    for (const QString& name : names)
        urls << QUrl::fromLocalFile("/drop/" + name);
    return urls;
}

// One drop and what must come of it. `accepted` and `message` are independent: a drop can yield a
// file and still explain what was left out.
struct DropCase {
    const char* label;
    QStringList dropped;
    std::optional<QString> accepted;
    std::optional<QString> message;
};

TEST(VocabularyViewLogicTest, dropOutcomeAcceptsTheFirstSupportedFileAndExplainsTheRest)
{
    // Refused files are explained before skipped ones, even when the drop mixes them: "a.csv,
    // b.doc, c.txt" speaks of b.doc first and then of c.txt. One file is quoted by name in its
    // sentence, while two share a count and a list in brackets. An unsupported file in front does
    // not use up the single place, so b.csv is still accepted after a.pdf.
    const std::vector<DropCase> cases {
        { "one csv", { "words.csv" }, "words.csv", std::nullopt },
        { "csv in capitals", { "WORDS.CSV" }, "WORDS.CSV", std::nullopt },
        { "csv and txt", { "a.csv", "b.txt" }, "a.csv", "“b.txt” was skipped: Mivato imports one file at a time." },
        { "a pdf", { "list.pdf" }, std::nullopt, "“list.pdf” was not imported. Mivato reads: csv, txt." },
        { "two unsupported, one supported", { "a.pdf", "b.csv", "c.tsv" }, "b.csv",
            "2 files were not imported (a.pdf, c.tsv). Mivato reads: csv, txt." },
        { "one unsupported, two supported", { "a.csv", "b.doc", "c.txt" }, "a.csv",
            "“b.doc” was not imported. Mivato reads: csv, txt. “c.txt” was skipped: Mivato imports one file at a "
            "time." },
        { "three supported", { "a.csv", "b.csv", "c.txt" }, "a.csv",
            "2 files were skipped (b.csv, c.txt): Mivato imports one file at a time." },
        { "nothing", {}, std::nullopt, "Nothing to import. Drop a file Mivato reads: csv, txt." },
        { "no extension", { "words" }, std::nullopt, "“words” was not imported. Mivato reads: csv, txt." },
    };
    for (const DropCase& c : cases) {
        // Names the case in a failure, which would otherwise show only the line inside the loop.
        SCOPED_TRACE(c.label);
        const DropOutcome outcome = dropOutcome(files(c.dropped), supportedExtensions());
        // Reduced to an optional name, so that "no file" and "the wrong file" are caught by the
        // same comparison.
        EXPECT_EQ(outcome.accepted ? std::optional(outcome.accepted->fileName()) : std::nullopt, c.accepted);
        EXPECT_EQ(outcome.rejectionMessage, c.message);
    }
}

TEST(VocabularyViewLogicTest, submissionNormalisesTheTypedWord)
{
    // Text with nothing but whitespace gives no submission, whichever way the flag is set.
    EXPECT_EQ(submission("   \t ", false), std::nullopt);
    EXPECT_EQ(submission("", true), std::nullopt);
    // The ends are trimmed and each inner run of whitespace becomes one space; a line break counts
    // as whitespace too. The flag is passed through unchanged.
    EXPECT_EQ(submission("  git   hub ", false), (Submission { "git hub", false }));
    EXPECT_EQ(submission("git\nhub", true), (Submission { "git hub", true }));
    // Canonical composition: "e" + combining acute becomes "é".
    EXPECT_EQ(
        submission(QString::fromUtf8("cafe\xCC\x81"), false), (Submission { QString::fromUtf8("caf\xC3\xA9"), false }));
}

TEST(VocabularyViewLogicTest, additionResultReportsTheFirstCountThatApplies)
{
    using VocabularyLogic::MergeOutcome;
    // The same list goes into each outcome, since the result has to hand it back whatever the
    // counts say.
    const QList<VocabularyEntry> entries { { QUuid::createUuid(), "GitHub", "", {}, {} } };
    struct Case {
        MergeOutcome outcome;
        AdditionKind kind;
        QString message;
    };
    // The three counts are tried in the order added, updated, unchanged, and the first that is not
    // zero decides: 1, 1, 1 is "added" and 0, 1, 1 is "updated". With all three at zero the entry
    // is rejected, with the reason of the skipped line if there is one and a general request
    // otherwise.
    const std::vector<Case> cases {
        { { entries, 1, 1, 1, {} }, AdditionKind::added, "“git hub” added." },
        { { entries, 0, 1, 1, {} }, AdditionKind::updated, "“git hub” updated." },
        { { entries, 0, 0, 1, {} }, AdditionKind::unchanged, "“git hub” is already in your vocabulary." },
        { { entries, 0, 0, 0, { { 1, "The word column has no usable text." } } }, AdditionKind::rejected,
            "The word column has no usable text." },
        { { entries, 0, 0, 0, {} }, AdditionKind::rejected, "Type a word first." },
    };
    for (const Case& c : cases) {
        // The raw text has extra spaces, yet the messages quote “git hub”, so the word is
        // normalised before it is shown.
        const AdditionResult result = additionResult(c.outcome, "  git  hub");
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.entries, entries);
    }
}

TEST(VocabularyViewLogicTest, examplesComeInOrderAndTheFirstIsATerm)
{
    // The order is part of the contract, because the examples are checked by position. An empty
    // replacement is what makes the first one a term.
    const QList<Example> all = examples();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].title, "Fix the spelling");
    EXPECT_EQ(all[0].word, "OpenAI");
    EXPECT_TRUE(all[0].replacement.isEmpty());
    EXPECT_EQ(all[1].title, "Replace a word");
    EXPECT_EQ(all[1].word, "git hub");
    EXPECT_EQ(all[1].replacement, "GitHub");
}

TEST(VocabularyNoticeTextsTest, countsChooseTheSingularOrThePluralSentence)
{
    // One and two sit on either side of the switch. The opening sentence changes its noun and its
    // pronoun, while the advice after it is the same for both counts.
    EXPECT_EQ(VocabularyFileNotices::skippedMessage(1),
        "1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below. The file itself is "
        "untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and "
        "drops them for good.");
    EXPECT_EQ(VocabularyFileNotices::skippedMessage(2),
        "2 entries in vocabulary.json couldn’t be read, so they’re missing from the list below. The file itself is "
        "untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and "
        "drops them for good.");
    // More words depend on the count here: "repeated a word" becomes "repeated words", and "it was
    // merged" becomes "they were merged".
    EXPECT_EQ(VocabularyFileNotices::collapsedMessage(1),
        "1 entry in vocabulary.json repeated a word already in the list, so it was merged. Mivato keeps the last "
        "version of each word — the one dictation applies, merged or not. The file is untouched until you save; "
        "saving rewrites it without the repeats.");
    EXPECT_EQ(VocabularyFileNotices::collapsedMessage(2),
        "2 entries in vocabulary.json repeated words already in the list, so they were merged. Mivato keeps the last "
        "version of each word — the one dictation applies, merged or not. The file is untouched until you save; "
        "saving rewrites it without the repeats.");
}

TEST(VocabularyNoticeTextsTest, deletionMessageTellsATermFromAPair)
{
    // Terms and pairs end alike, so only the first sentence is spelled out in each case below.
    const QString tail = " Mivato keeps no copy of the original audio or wording, so this can’t be undone, and "
                         "transcripts it already fixed stay as they are. You can always type the word in again.";
    EXPECT_EQ(vocabularyDeletionMessage({ QUuid::createUuid(), "OpenAI", "", {}, {} }),
        "“OpenAI” will no longer be spelled your way in new transcripts." + tail);
    // A replacement of spaces alone counts as none, so the entry is described as a term and no
    // blank replacement is quoted.
    EXPECT_EQ(vocabularyDeletionMessage({ QUuid::createUuid(), "OpenAI", "   ", {}, {} }),
        "“OpenAI” will no longer be spelled your way in new transcripts." + tail);
    EXPECT_EQ(vocabularyDeletionMessage({ QUuid::createUuid(), "git hub", "GitHub", {}, {} }),
        "“git hub” will no longer be replaced with “GitHub” in new transcripts." + tail);
}

TEST(VocabularyNoticeTextsTest, unreadableNoticeNamesEachCause)
{
    // The two store errors need different texts: a damaged file can still be rescued by hand,
    // whereas a folder that does not open leaves nothing to edit.
    EXPECT_EQ(VocabularyUnreadableNotice::message(VocabularyStoreError(VocabularyStoreError::Kind::fileCorrupted)),
        "Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you "
        "can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file "
        "can be read again.");
    EXPECT_EQ(
        VocabularyUnreadableNotice::message(VocabularyStoreError(VocabularyStoreError::Kind::baseDirectoryUnavailable)),
        "Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right "
        "now. Dictation keeps working — just without your vocabulary.");
    // Any other exception has its own text put into the sentence. That text already ends in a full
    // stop, and the expected message shows that no second one is added.
    EXPECT_EQ(VocabularyUnreadableNotice::message(std::runtime_error("disk on fire.")),
        "Mivato couldn’t open your vocabulary: disk on fire. Nothing was changed.");
}
} // namespace
