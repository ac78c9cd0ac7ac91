#pragma once
// What the vocabulary screen's tests share: the screen over a real store in
// a temporary home, answered file dialogs, and lookups of its controls.
#include "support/ScriptedFileDialogs.h"
#include "support/TempHome.h"
#include "text/vocabulary/VocabularyStore.h"
#include "ui/kit/FileDialogs.h"
#include "ui/library/VocabularyView.h"

#include <QAbstractButton>
#include <gmock/gmock.h>
#include <memory>

namespace mivato::test {
// File dialogs that answer at once with what the test put in.
using AnsweredFileDialogs = test::ScriptedFileDialogs;

class VocabularyScreenFixture : public ::testing::Test {
protected:
    VocabularyScreenFixture();
    ~VocabularyScreenFixture() override;

    // The screen over `store` (the fixture's own unless given), shown and active.
    VocabularyView& open(std::optional<std::shared_ptr<VocabularyStoring>> store = std::nullopt);
    VocabularyView& view() { return *view_; }

    QStringList storedWords() const;
    QByteArray fileBytes() const;
    // Writes entries for `words` (word=replacement pairs, "" for a term) as the store would.
    void storeRules(const QList<std::pair<QString, QString>>& rules);
    // The rules plus `count` elements that do not decode as an entry.
    void storeRulesWithUndecodable(const QList<std::pair<QString, QString>>& rules, int count);

    // The visible button under `root` with this text or accessible name.
    static QAbstractButton* button(QWidget* root, const QString& textOrName);
    void type(const QString& text);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TempHome home;
    QString path;
    std::shared_ptr<VocabularyStore> store;
    std::shared_ptr<AnsweredFileDialogs> dialogs = std::make_shared<AnsweredFileDialogs>();
    int changes = 0;
    std::unique_ptr<VocabularyView> view_;
};
} // namespace mivato::test
