// The vocabulary screen with 5,000 rules against 10: the first paint (load,
// build and paint of the section), the frame time while scrolling the list,
// and the time from Return in the field to the repainted list when a word is
// added, with the store's own write of the same list reported apart. Peak
// memory is the process's high-water mark after each size, smaller first.
//
//     bench_vocabulary_screen
#include "text/vocabulary/VocabularyStore.h"
#include "ui/kit/FileDialogs.h"
#include "ui/library/VocabularyEntryList.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyScreenModel.h"
#include "ui/library/VocabularyTextField.h"
#include "ui/library/VocabularyView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace mivato;

namespace {
// Satisfies the view's need for dialogs without opening any. The callbacks are never called, so
// nothing can wait for a user during a measurement.
class NoDialogs : public FileDialogs {
public:
    void chooseFiles(QWidget*, const QString&, const QStringList&, bool, std::function<void(QList<QUrl>)>) override { }
    void chooseFolder(QWidget*, const QString&, std::function<void(std::optional<QUrl>)>) override { }
    void chooseSaveFile(
        QWidget*, const QString&, const QString&, const QStringList&, std::function<void(std::optional<QUrl>)>) override
    {
    }
};

// Reads the process's peak resident memory from Linux's status file. A line such as "VmHWM:
// 20480 kB" loses its six-character label and the blanks around it, and the first part, 20480, is
// returned. The result is -1 if the file cannot be opened or has no such line.
long highWaterKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Takes the list by value so that sorting leaves the caller's order alone. The list must not be
// empty. For an even count it returns the upper of the two middle values: index 60 of the 120
// scroll frames.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Handling one event can post others, so a few passes let such follow-up work run before the next
// step.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Figures {
    double firstPaintMs = 0;
    double scrollFrameMs = 0;
    double returnToPaintMs = 0;
    double storeWriteMs = 0;
    long highWaterKiB = 0;
};

// Fills a new store with `count` rules, then measures in a fixed order: first paint, scrolling,
// adding, writing. The later steps use the view and store as the earlier ones left them, so moving
// a step changes what it measures.
Figures measure(int count)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vocabulary.json"));
    auto store = std::make_shared<VocabularyStore>(path);
    QList<VocabularyEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries << VocabularyEntry { QUuid::createUuid(), QStringLiteral("word number %1").arg(i),
            i % 3 == 0 ? QString() : QStringLiteral("Replacement %1").arg(i), VocabularyEntry::now(),
            VocabularyEntry::Source::imported };
    }
    store->save(entries);

    Figures figures;
    QElapsedTimer clock;
    // Started before the view is constructed, so the constructor's work counts towards the first
    // paint.
    clock.start();
    VocabularyView view(
        store, [] {}, std::make_shared<NoDialogs>());
    view.resize(820, 900);
    view.show();
    settle();
    view.repaint();
    figures.firstPaintMs = double(clock.nsecsElapsed()) / 1e6;

    QScrollBar* bar = view.scrollArea()->verticalScrollBar();
    std::vector<double> frames;
    for (int step = 0; step < 120; ++step) {
        clock.restart();
        // Moves 90 down and wraps round at the end: with a maximum of 1000, 990 goes to 80. The
        // lower bound of 1 avoids a division by zero when the whole list fits and there is nothing
        // to scroll.
        bar->setValue((bar->value() + 90) % std::max(bar->maximum(), 1));
        view.repaint();
        QCoreApplication::processEvents();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    figures.scrollFrameMs = median(frames);
    bar->setValue(0);
    settle();

    std::vector<double> adds;
    VocabularyTextField* field = view.inputField()->textField();
    for (int i = 0; i < 7; ++i) {
        field->setFocus();
        field->setText(QStringLiteral("added word %1").arg(i));
        // Qt line edits do not emit textEdited when code sets their text, so the signal that
        // typing would cause is sent by hand. This happens before the clock restarts and is not
        // timed.
        emit field->textEdited(field->text());
        clock.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent() returns only after the key press has been handled, so that work falls inside
        // the timing, and the event can live on the stack.
        QCoreApplication::sendEvent(field, &press);
        view.repaint();
        adds.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    figures.returnToPaintMs = median(adds);

    std::vector<double> writes;
    // Loaded once outside the timing, so the loop below times only save().
    const QList<VocabularyEntry> current = store->load().entries;
    for (int i = 0; i < 7; ++i) {
        clock.restart();
        store->save(current);
        writes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    figures.storeWriteMs = median(writes);
    figures.highWaterKiB = highWaterKiB();
    return figures;
}
} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fonts, symbols and styles load with the first screen; a warm-up pays for them.
    (void)measure(10);
    // The high-water mark never falls while the process lives. Measured after the large list, the
    // small one would report the large one's peak.
    const Figures small = measure(10);
    const Figures large = measure(5000);
    std::printf("%-34s %12s %12s %8s\n", "", "10 rules", "5000 rules", "ratio");
    // A first value of zero or less gives the ratio 0.00 instead of a division by zero; this also
    // covers a memory reading of -1.
    const auto row = [](const char* name, double a, double b) {
        std::printf("%-34s %12.2f %12.2f %8.2f\n", name, a, b, a > 0 ? b / a : 0.0);
    };
    row("first paint (ms)", small.firstPaintMs, large.firstPaintMs);
    row("scroll frame, median (ms)", small.scrollFrameMs, large.scrollFrameMs);
    row("Return to repainted list (ms)", small.returnToPaintMs, large.returnToPaintMs);
    row("  of which the store's write (ms)", small.storeWriteMs, large.storeWriteMs);
    row("peak memory, high-water (MiB)", double(small.highWaterKiB) / 1024, double(large.highWaterKiB) / 1024);
    return 0;
}
