/*
 * Runs the vocabulary screen for tests over a real store file in a temporary home. A test seeds
 * the file first, then opens the screen, drives it through its buttons and the focused widget, and
 * reads the result back from disk. The fixture's store and the raw file access share one path, so
 * a test can check both the decoded entries and the exact bytes. The screen's callback adds to
 * `changes`, which tests compare with the saves they expect.
 */
#include "VocabularyTestSupport.h"

#include "text/vocabulary/VocabularyRules.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyTextField.h"

#include <QApplication>
#include <QTest>
#include <nlohmann/json.hpp>

namespace mivato::test {
VocabularyScreenFixture::VocabularyScreenFixture()
    : path(home.dataFolder() + "/vocabulary.json")
    , store(std::make_shared<VocabularyStore>(path, [](const QString&) {}))
{
}

VocabularyScreenFixture::~VocabularyScreenFixture()
{
    // Destroys the screen while the store, the dialogs and the counter it uses are still alive.
    view_.reset();
}

VocabularyView& VocabularyScreenFixture::open(std::optional<std::shared_ptr<VocabularyStoring>> given)
{
    view_ = std::make_unique<VocabularyView>(
        given ? *given : std::shared_ptr<VocabularyStoring>(store), [this] { ++changes; }, dialogs);
    view_->resize(820, 900);
    view_->show();
    view_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    return *view_;
}

QStringList VocabularyScreenFixture::storedWords() const
{
    QStringList words;
    for (const VocabularyEntry& entry : store->load().entries)
        words << entry.word;
    return words;
}

QByteArray VocabularyScreenFixture::fileBytes() const
{
    return readFile(path);
}

void VocabularyScreenFixture::storeRules(const QList<std::pair<QString, QString>>& rules)
{
    QList<VocabularyEntry> entries;
    // Each rule is stamped one second after the one before, 1'700'000'000 and then 1'700'000'001,
    // so no two share a creation time.
    double created = 1'700'000'000;
    for (const auto& [word, replacement] : rules) {
        entries << VocabularyEntry { QUuid::createUuid(), word, replacement,
            VocabularyEntry::Timestamp(std::chrono::duration<double>(created++)), VocabularyEntry::Source::manual };
    }
    store->save(entries);
}

void VocabularyScreenFixture::storeRulesWithUndecodable(const QList<std::pair<QString, QString>>& rules, int count)
{
    storeRules(rules);
    nlohmann::json file = nlohmann::json::parse(readFile(path).toStdString());
    // A number where the word's text belongs keeps the element from decoding, while the file
    // remains valid JSON.
    for (int i = 0; i < count; ++i)
        file.push_back({ { "word", i } });
    writeFile(path, QByteArray::fromStdString(file.dump()));
}

QAbstractButton* VocabularyScreenFixture::button(QWidget* root, const QString& textOrName)
{
    for (QAbstractButton* candidate : root->findChildren<QAbstractButton*>()) {
        // isVisibleTo asks only about the widgets below `root`, so the lookup also works while
        // `root` itself is not shown.
        if ((candidate->text() == textOrName || candidate->accessibleName() == textOrName)
            && candidate->isVisibleTo(root))
            return candidate;
    }
    return nullptr;
}

void VocabularyScreenFixture::type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    EXPECT_NE(target, nullptr);
    if (target)
        QTest::keyClicks(target, text);
}

void VocabularyScreenFixture::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    EXPECT_NE(target, nullptr);
    if (target)
        QTest::keyClick(target, Qt::Key(key), modifiers);
}
} // namespace mivato::test
