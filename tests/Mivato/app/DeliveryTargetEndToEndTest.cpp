// Where a person's dictation lands, with the real program on a desktop of its
// own: a field of Mivato's own window, a Qt field of another program and a
// terminal, each for the first dictation after the onboarding try-out and for
// a later one. Runs only inside scripts/test-env.sh.
#include "support/HistoryRecords.h"
#include "support/MivatoDesktop.h"

#include <QFile>
#include <QThread>
#include <nlohmann/json.hpp>

using namespace mivato;
using namespace std::chrono_literals;
using test::Child;
using test::lookEvery;

namespace {
enum class Field { mivatoVocabulary, qtProgram, terminal };

struct DeliveryTarget {
    const char* name;
    Field field;
};

void PrintTo(const DeliveryTarget& target, std::ostream* out)
{
    *out << target.name;
}

class DeliveryTargetEndToEndTest : public test::MivatoDesktopTest,
                                   public ::testing::WithParamInterface<DeliveryTarget> {
protected:
    bool withTray() const override { return false; }

    void focus(const QString& title)
    {
        QString found;
        ASSERT_TRUE(test::pollUntil([&] { return !(found = visibleWindow(title)).isEmpty(); }, 20s, lookEvery))
            << title.toStdString() << "\n"
            << tree().toStdString();
        xdotool({ "windowactivate", "--sync", found });
        xdotool({ "windowfocus", "--sync", found });
    }
    static int count(Child& child, const QByteArray& needle)
    {
        child.process->waitForReadyRead(0);
        child.output += child.process->readAll();
        return int(child.output.count(needle));
    }
    std::vector<nlohmann::json> records()
    {
        return test::historyRecords(dataFolder() + QStringLiteral("/history.jsonl"));
    }
    nlohmann::json preferences()
    {
        QFile file(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
        if (!file.open(QIODevice::ReadOnly))
            return nlohmann::json::object();
        return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    }
    // The default shortcut tapped, speech once the capture has started, and
    // the shortcut tapped again.
    void dictate(Child& app)
    {
        const int started = count(app, "capture started");
        key("Super_R");
        ASSERT_TRUE(test::pollUntil([&] { return count(app, "capture started") > started; }, 20s, 20ms))
            << app.output.constData();
        pulse.play(QStringLiteral("micfeed"), speech);
        key("Super_R");
    }
    // The dictation's record once its outcome is written.
    nlohmann::json settledRecord(Child& app, std::size_t number)
    {
        EXPECT_TRUE(test::pollUntil(
            [&] {
                const auto all = records();
                return all.size() == number && all.back().dump().find("pending") == std::string::npos;
            },
            30s, lookEvery))
            << app.output.constData();
        const auto all = records();
        return all.size() == number ? all.back() : nlohmann::json();
    }

    QString speech;
};
} // namespace

TEST_P(DeliveryTargetEndToEndTest, TheFirstDictationAfterTheTryOutAndALaterOneLandInTheFocusedField)
{
    const Field field = GetParam().field;
    writePreferences(R"({"onboardingStage": "shortcut", "soundEffects": false})");
    installEmitModel();
    speech = home.filePath(QStringLiteral("speech.wav"));
    run(QStringLiteral("espeak-ng"), { "-w", speech, "Hello world." });
    ASSERT_TRUE(QFile::exists(speech));

    auto app = start(test::program);
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();

    // The try-out: its words go to the page; "Start using Mivato" is taken
    // once they are there, and the main window comes.
    focus(QStringLiteral("Welcome to Mivato"));
    dictate(*app);
    ASSERT_TRUE(test::pollUntil(
        [&] {
            focus(QStringLiteral("Welcome to Mivato"));
            key("Return");
            return test::pollUntil([&] { return preferences().value("onboardingCompleted", false); }, 2s, lookEvery);
        },
        40s, lookEvery))
        << app->output.constData();
    EXPECT_TRUE(records().empty());

    // What the person puts in front, and what it holds after a paste.
    std::unique_ptr<Child> other;
    const QString lines = home.filePath(QStringLiteral("lines"));
    std::function<QString()> received;
    switch (field) {
    case Field::mivatoVocabulary:
        // The sidebar holds the focus: down to Vocabulary and into its field.
        // The field's text is copied and read back from the clipboard, then
        // cleared for the next dictation.
        focus(QStringLiteral("Mivato"));
        QThread::msleep(500);
        key("Down", 3);
        key("Tab");
        received = [&] {
            key("ctrl+a");
            key("ctrl+c");
            const QString text = run(QStringLiteral("xclip"), { "-selection", "clipboard", "-t", "UTF8_STRING", "-o" });
            key("BackSpace");
            return text;
        };
        break;
    case Field::qtProgram:
        other = start(test::pasteTarget);
        ASSERT_TRUE(other->waitFor("ready"));
        // The field prints each change; it is cleared for the next dictation.
        received = [&] {
            QString text;
            test::pollUntil(
                [&] {
                    count(*other, {});
                    const QList<QByteArray> printed = other->output.split('\n');
                    for (auto line = printed.rbegin(); line != printed.rend(); ++line)
                        if (line->startsWith("text "))
                            return !(text = QString::fromUtf8(*line).section(u' ', 2)).isEmpty();
                    return false;
                },
                10s, lookEvery);
            key("ctrl+a");
            key("BackSpace");
            return text;
        };
        break;
    case Field::terminal:
        // The shell writes each line it reads to a file: what reached the prompt.
        other = start(QStringLiteral("xterm"),
            { "-e", "bash", "-c",
                QStringLiteral("while IFS= read -r l; do printf '%s\\n' \"$l\" > %1.new; mv %1.new %1; done")
                    .arg(lines) });
        ASSERT_TRUE(test::pollUntil(
            [&] {
                return !run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--class", "XTerm" }).isEmpty();
            },
            20s, lookEvery));
        xdotool({ "windowfocus", "--sync",
            run(QStringLiteral("xdotool"), { "search", "--onlyvisible", "--class", "XTerm" }).section(u'\n', 0, 0) });
        received = [&] {
            key("Return");
            QString line;
            test::pollUntil(
                [&] {
                    QFile file(lines);
                    line = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
                    return !line.isEmpty();
                },
                10s, lookEvery);
            QFile::remove(lines);
            return line;
        };
        break;
    }

    for (const char* dictation : { "first after the try-out", "later" }) {
        SCOPED_TRACE(dictation);
        const std::size_t number = records().size() + 1;
        dictate(*app);
        const nlohmann::json record = settledRecord(*app, number);
        ASSERT_TRUE(record.is_object());
        EXPECT_TRUE(record.at("outcome").contains("delivered")) << record.dump() << "\n" << app->output.constData();
        const QString text = QString::fromStdString(record.value("text", "")).trimmed();
        ASSERT_FALSE(text.isEmpty()) << record.dump();
        EXPECT_EQ(received().trimmed(), text);
    }
    EXPECT_EQ(stop(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, DeliveryTargetEndToEndTest,
    ::testing::Values(DeliveryTarget { "MivatoVocabularyField", Field::mivatoVocabulary },
        DeliveryTarget { "QtFieldOfAnotherProgram", Field::qtProgram }, DeliveryTarget { "Terminal", Field::terminal }),
    [](const ::testing::TestParamInfo<DeliveryTarget>& info) { return std::string(info.param.name); });
