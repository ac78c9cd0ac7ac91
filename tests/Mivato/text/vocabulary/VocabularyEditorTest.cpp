/*
 * Runs the vocabulary editor against a real JSON file in a temporary home and checks what reaches
 * the disk. Adding and removing go from the editor through the shared store to the file, and a
 * callback counts the reported changes. The tests read the file back through the store, or compare
 * its raw bytes where nothing may be written. Rows that cannot be decoded, missing storage and
 * unwritable paths are covered as well, since an edit must not lose data or report a change that
 * failed.
 */
#include "text/vocabulary/VocabularyEditor.h"
#include "base/FileSystemError.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyStore.h"
#include "text/vocabulary/VocabularyStoreError.h"

#include <gmock/gmock.h>

// Defined in the global namespace beside QString, because the test library finds printers through
// the namespace of the argument's type.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace mivato;
using namespace mivato::VocabularyLogic;

namespace {
class VocabularyEditorTest : public ::testing::Test {
protected:
    // The callback captures the fixture, so an editor made here must not outlive it. A null store
    // is accepted, which the failure test relies on.
    VocabularyEditor editorOf(std::shared_ptr<VocabularyStoring> s)
    {
        return VocabularyEditor(std::move(s), [this] { ++changes; });
    }

    // Loads from disk at each call, so the result shows what was saved and not what an editor
    // remembers.
    QStringList storedWords() const
    {
        QStringList words;
        for (const VocabularyEntry& e : store->load().entries)
            words.append(e.word);
        return words;
    }

    // The order of these members matters: the path needs the home, the store needs the path, and
    // the editor needs the store. Initialisers run in declaration order.
    test::TempHome home;
    QString path = home.path() + "/vocabulary.json";
    std::shared_ptr<VocabularyStore> store = std::make_shared<VocabularyStore>(path, [](const QString&) {});
    int changes = 0;
    VocabularyEditor editor = editorOf(store);
};

TEST_F(VocabularyEditorTest, addSavesAndReportsEveryUsableWord)
{
    MergeOutcome outcome = editor.add("Foo", "");
    EXPECT_EQ(outcome.added, 1);
    ASSERT_EQ(store->load().entries.size(), 1);
    const VocabularyEntry stored = store->load().entries[0];
    EXPECT_EQ(stored.word, "Foo");
    EXPECT_EQ(stored.source, VocabularyEntry::Source::manual);
    EXPECT_EQ(changes, 1);

    // Surrounding spaces do not make a new word, so the entry is unchanged. The callback still
    // fires, which takes the count to 2.
    outcome = editor.add(" Foo ", "");
    EXPECT_EQ(outcome.unchanged, 1);
    EXPECT_EQ(changes, 2);

    // Another letter case has the same key, so the stored rule is respelled in place and keeps its
    // id, creation time and source.
    outcome = editor.add("FOO", "");
    EXPECT_EQ(outcome.updated, 1);
    EXPECT_EQ(
        store->load().entries, QList<VocabularyEntry>({ { stored.id, "FOO", "", stored.createdAt, stored.source } }));
    EXPECT_EQ(changes, 3);

    // A word of mere whitespace is skipped as row 1 of the single-row input. With nothing usable
    // the file keeps its bytes and the callback stays silent.
    const QByteArray before = test::readFile(path);
    outcome = editor.add("  \n ", "x");
    EXPECT_EQ(outcome.skipped, QList<SkippedRow>({ { 1, "The word column has no usable text." } }));
    EXPECT_EQ(outcome.added + outcome.updated + outcome.unchanged, 0);
    EXPECT_EQ(test::readFile(path), before);
    EXPECT_EQ(changes, 3);
}

TEST_F(VocabularyEditorTest, removeIgnoresCaseAndSpacingOnly)
{
    editor.add("Foo", "");
    editor.add("New York", "");
    editor.add("don't", "do not");
    // The three additions have already raised the counter, so it restarts here to count removals
    // alone.
    changes = 0;

    editor.remove("foo");
    editor.remove("new  york");
    EXPECT_EQ(storedWords(), QStringList({ "don't" }));
    EXPECT_EQ(changes, 2);

    // A curly apostrophe is a different key for removal, though dictation treats both alike. A
    // removal that finds nothing neither writes nor reports.
    const QByteArray before = test::readFile(path);
    editor.remove("don\u2019t");
    editor.remove("absent");
    EXPECT_EQ(test::readFile(path), before);
    EXPECT_EQ(changes, 2);
}

TEST_F(VocabularyEditorTest, duplicatesCollapseOnlyWhenSomethingIsWritten)
{
    const auto now = VocabularyEntry::now();
    // Saving through the store goes round the editor, which would have merged these two spellings
    // into one entry.
    store->save({ { QUuid::createUuid(), "Foo", "a", now, std::nullopt },
        { QUuid::createUuid(), "foo", "b", now, std::nullopt } });
    const QByteArray before = test::readFile(path);
    // Reading shows the collapsed view, with the later replacement, but leaves both rows in the
    // file.
    ASSERT_EQ(editor.entries().size(), 1);
    EXPECT_EQ(editor.entries()[0].replacement, "b");
    EXPECT_EQ(test::readFile(path), before);

    // The first write saves the collapsed list, so the later spelling remains, in the place of the
    // earlier one.
    editor.add("other", "");
    EXPECT_EQ(storedWords(), QStringList({ "foo", "other" }));
}

TEST_F(VocabularyEditorTest, keepsRulesTheStoreCannotDecode)
{
    // The source value is one the decoder does not accept, so the row counts as skipped although
    // its other fields are well formed.
    test::writeFile(path,
        R"([{"id":"1A2B3C4D-5E6F-4A0B-8C1D-2E3F4A5B6C7D","word":"later","replacement":"",)"
        R"("createdAt":3,"source":"synced"}])");
    // Both calls rewrite the file, and both must carry the undecoded row along.
    editor.add("new", "");
    editor.remove("new");
    const VocabularyLoad load = store->load();
    EXPECT_TRUE(load.entries.isEmpty());
    EXPECT_EQ(load.skippedCount, 1);
    EXPECT_TRUE(test::readFile(path).contains("\"synced\""));
    EXPECT_EQ(changes, 2);
}

TEST_F(VocabularyEditorTest, failuresReachTheCallerAndReportNoChange)
{
    // Returns the kind of a store error, or no value when nothing is thrown. Other exception types
    // pass through and fail the test.
    auto kindOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const VocabularyStoreError& error) {
            return std::optional(error.kind());
        }
        return std::optional<VocabularyStoreError::Kind>();
    };
    // Without a store even a read throws, so the caller cannot mistake missing storage for an
    // empty vocabulary.
    VocabularyEditor homeless = editorOf(nullptr);
    for (const auto& action : std::initializer_list<std::function<void()>> {
             [&] { homeless.entries(); }, [&] { homeless.add("a", ""); }, [&] { homeless.remove("a"); } })
        EXPECT_EQ(kindOf(action), VocabularyStoreError::Kind::baseDirectoryUnavailable);

    // This is valid JSON but an object instead of a list. The edit must stop before writing, or
    // the user's content would be replaced.
    test::writeFile(path, "{}");
    EXPECT_EQ(kindOf([&] { editor.add("a", ""); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_EQ(kindOf([&] { editor.remove("a"); }), VocabularyStoreError::Kind::fileCorrupted);
    EXPECT_EQ(test::readFile(path), "{}");

    // A regular file stands where the folder should be, so nothing can be created below it and the
    // write fails with a file system error.
    test::writeFile(home.path() + "/blocked", "not a folder");
    VocabularyEditor unwritable = editorOf(std::make_shared<VocabularyStore>(home.path() + "/blocked/vocabulary.json"));
    EXPECT_THROW(unwritable.add("a", ""), FileSystemError);
    EXPECT_EQ(changes, 0);
}
} // namespace

TEST_F(VocabularyEditorTest, unreadableElementsAreKeptUnlessTheCallerDropsThem)
{
    editor.add("Foo", "");
    editor.add("Bar", "");
    // Drops the closing bracket and appends an element whose word is a number. This works because
    // the saved file ends exactly with that bracket.
    test::writeFile(path, test::readFile(path).chopped(1) + ",{\"word\":1}]");
    ASSERT_EQ(store->load().skippedCount, 1);

    editor.add("kept", "");
    EXPECT_EQ(store->load().skippedCount, 1);
    // The drop option takes effect on this write, so the unreadable element disappears together
    // with the removed word.
    editor.remove("kept", VocabularyStoring::Undecodable::drop);
    EXPECT_EQ(store->load().skippedCount, 0);

    // The broken element is planted again to show that adding honours the drop option too, while
    // the readable words survive.
    test::writeFile(path, test::readFile(path).chopped(1) + ",{\"word\":1}]");
    editor.add("dropped", "", VocabularyStoring::Undecodable::drop);
    EXPECT_EQ(store->load().skippedCount, 0);
    EXPECT_EQ(storedWords(), QStringList({ "Foo", "Bar", "dropped" }));
}
