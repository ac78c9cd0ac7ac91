// Typing into the translation screen's prompt editor, each keystroke stored in
// the real preferences file as the screen does, against typing into a plain
// editor of the same kind. Reports the time per character of each and their
// ratio; the screen's editor should stay close to the plain one.
#include "settings/JsonFilePreferenceStore.h"
#include "ui/settings/TranslationView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int characters = 400;

double microsecondsPerCharacter(QPlainTextEdit* editor)
{
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < characters; ++i) {
        const QString letter(QChar(u'a' + i % 26));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QApplication::sendEvent(editor, &press);
        QApplication::sendEvent(editor, &release);
        QCoreApplication::processEvents();
    }
    return double(clock.nsecsElapsed()) / 1e3 / characters;
}

void BM_PromptTyping(benchmark::State& state)
{
    using namespace mivato;
    for (auto _ : state) {
        QTemporaryDir folder;
        JsonFilePreferenceStore store(folder.filePath("preferences.json"));
        TranslationSections::TranslationActions actions;
        actions.settingsChanged = [] {};
        TranslationView screen(actions, store);
        screen.resize(700, 900);
        screen.show();
        QPlainTextEdit plain;
        plain.resize(600, 300);
        plain.setPlainText(screen.findChild<QPlainTextEdit*>()->toPlainText());
        plain.show();
        QCoreApplication::processEvents();

        const double screenTime = microsecondsPerCharacter(screen.findChild<QPlainTextEdit*>());
        const double plainTime = microsecondsPerCharacter(&plain);
        state.counters["screen_us_per_char"] = screenTime;
        state.counters["plain_us_per_char"] = plainTime;
        state.counters["ratio"] = screenTime / plainTime;
    }
}
BENCHMARK(BM_PromptTyping)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
