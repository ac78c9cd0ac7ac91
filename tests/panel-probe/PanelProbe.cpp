// Shows the recording panel in the recording phase with the style named by
// the first argument and prints, one line each and flushed at once:
//     shown <mapped 0|1> <stop x> <stop y> <cancel x> <cancel y>   global centres of the buttons
//     stop                                                       the Stop closure ran
//     cancel                                                     the Cancel closure ran
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/panel/RecordingPanel.h"
#include "ui/panel/RecordingPanelModel.h"
#include "ui/panel/RecordingPanelView.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {
void emitLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QPoint centreOf(QWidget* widget)
{
    return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint(-1, -1);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace mivato;
    MemoryPreferenceStore store;
    AppPreferences prefs(store);
    const QString style = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("classic");
    prefs.setRecordingWindow(recordingWindowStyleFromRawValue(style).value_or(RecordingWindowStyle::classic));
    RecordingPanelModel model([] { return 0.2f; }, store);
    RecordingPanel panel(model);
    panel.window()->setWindowTitle(QStringLiteral("Mivato recording panel"));
    model.onStop = [] { emitLine(QStringLiteral("stop")); };
    model.onCancel = [] { emitLine(QStringLiteral("cancel")); };
    panel.show(RecordingPanelPhase::recording, RecordingPanelSource::dictation);
    // Once the window is mapped and laid out, say where the buttons are.
    QTimer::singleShot(300, [&] {
        const QPoint stop = centreOf(panel.view()->stopButton());
        const QPoint cancel = centreOf(panel.view()->cancelButton());
        emitLine(QStringLiteral("shown %1 %2 %3 %4 %5")
                     .arg(int(panel.window()->isVisible()))
                     .arg(stop.x())
                     .arg(stop.y())
                     .arg(cancel.x())
                     .arg(cancel.y()));
    });
    return app.exec();
}
