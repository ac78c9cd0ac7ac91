// The Vocabulary section of the real program, worked from the keyboard as a
// person would: a word list in Windows-1251 imported through "Choose File…",
// a pair typed into the field, and a dictation that comes out with the rules
// applied.
#include "support/HistoryRecords.h"
#include "support/MivatoDesktop.h"

#include <QStringEncoder>
#include <QThread>
#include <map>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace std::chrono_literals;
using test::lookEvery;

namespace {
class VocabularyEndToEndTest : public test::MivatoDesktopTest {
protected:
    bool withTray() const override { return false; }
    // The stored rules, word to replacement; empty while the file is missing or half written.
    std::map<QString, QString> storedRules()
    {
        QFile file(dataFolder() + QStringLiteral("/vocabulary.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        std::map<QString, QString> rules;
        if (!json.is_array())
            return rules;
        for (const auto& entry : json)
            if (entry.is_object())
                rules[QString::fromStdString(entry.value("word", ""))]
                    = QString::fromStdString(entry.value("replacement", ""));
        return rules;
    }
};
} // namespace

TEST_F(VocabularyEndToEndTest, AnImportedListAndATypedPairChangeWhatIsDictated)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": false})");
    installEmitModel();
    const QString speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world, this is a dictation test." });
    ASSERT_TRUE(QFile::exists(speech));
    // The test model only ever hears "hello": the list's first rule is the one dictation shows.
    QStringEncoder toCp1251("windows-1251");
    ASSERT_TRUE(toCp1251.isValid());
    const QByteArray list = toCp1251.encode(
        QStringLiteral("hello,GitHub\nмивато,Mivato\nнейронка,нейросеть\nпривет,Привет\nсинтезатор речи,синтезатор\n"));
    const QString csv = home.filePath(QStringLiteral("words.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(list);
    }
    const std::map<QString, QString> imported { { "hello", "GitHub" }, { "мивато", "Mivato" },
        { "нейронка", "нейросеть" }, { "привет", "Привет" }, { "синтезатор речи", "синтезатор" } };

    auto app = start(test::program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    QString window;
    ASSERT_TRUE(
        test::pollUntil([&] { return !(window = visibleWindow(QStringLiteral("Mivato"))).isEmpty(); }, 20s, lookEvery))
        << tree().toStdString();
    xdotool({ "windowfocus", "--sync", window });

    // The sidebar holds the focus: down to Vocabulary, into its empty field,
    // past the disabled "Add" to "Choose File…".
    key("Down", 3);
    key("Tab", 2);
    key("space");
    QString dialog;
    ASSERT_TRUE(
        test::pollUntil([&] { return !(dialog = visibleWindow(QStringLiteral("Import"))).isEmpty(); }, 20s, lookEvery))
        << tree().toStdString() << app->output.constData();
    // Qt's own file dialog starts in its file name field.
    xdotool({ "windowfocus", "--sync", dialog });
    xdotool({ "type", "--delay", "20", csv });
    key("Return");
    ASSERT_TRUE(test::pollUntil([&] { return storedRules() == imported; }, 20s, lookEvery)) << app->output.constData();
    // No question about the encoding was asked.
    EXPECT_TRUE(visibleWindow(QStringLiteral("Couldn’t detect the file’s encoding")).isEmpty());

    // From "Choose File…" back past each row's two buttons to the field, then
    // the word, Ctrl+Return, its replacement and Return.
    ASSERT_TRUE(test::pollUntil([&] { return visibleWindow(QStringLiteral("Import")).isEmpty(); }, 20s, lookEvery));
    // With no window manager the closed dialog takes the keyboard with it; the
    // main window gives it back to "Choose File…".
    xdotool({ "windowfocus", "--sync", window });
    key("shift+Tab", int(imported.size()) * 2 + 1);
    xdotool({ "type", "--delay", "20", "git hub" });
    key("ctrl+Return");
    xdotool({ "type", "--delay", "20", "GitHub" });
    key("Return");
    std::map<QString, QString> all = imported;
    all.emplace(QStringLiteral("git hub"), QStringLiteral("GitHub"));
    ASSERT_TRUE(test::pollUntil([&] { return storedRules() == all; }, 20s, lookEvery)) << app->output.constData();

    // A dictation into a text field of its own comes out with the rule applied.
    auto target = start(test::pasteTarget);
    ASSERT_TRUE(target->waitFor("ready"));
    key("Super_R");
    ASSERT_TRUE(app->waitFor("capture started", 20s)) << app->output.constData();
    pulse.play(QStringLiteral("micfeed"), speech);
    key("Super_R");
    const QString history = dataFolder() + QStringLiteral("/history.jsonl");
    ASSERT_TRUE(test::pollUntil(
        [&] {
            const auto records = test::historyRecords(history);
            return records.size() == 1 && records[0].dump().find("pending") == std::string::npos;
        },
        30s, lookEvery))
        << app->output.constData();
    const nlohmann::json record = test::historyRecords(history)[0];
    const QString text = QString::fromStdString(record.value("text", ""));
    EXPECT_TRUE(text.contains(QStringLiteral("GitHub"))) << record.dump();
    EXPECT_FALSE(text.contains(QStringLiteral("hello"), Qt::CaseInsensitive)) << record.dump();
    EXPECT_TRUE(target->waitFor("GitHub", 10s)) << target->output.constData();
    EXPECT_EQ(stop(*app), 0);
}
